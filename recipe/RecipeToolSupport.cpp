/*
 * Helpers for the recipe tools that classify grains, copy records and read the estimated figures.
 */
#include "recipe/RecipeToolSupport.h"

#include "brewing/GrainSchema.h"
#include "corekit/data/BDb.h"
#include "recipe/RecipeSchema.h"

bool IsMashedFermentable(int grainType) { return grainType == GrainType::Grain || grainType == GrainType::Adjunct; }

bool IsGrainRecord(const BData& record) { return record.IsValid() && record.GetSchemaId() == GrainField::TypeId; }

BData NewGrainCopy(BDb* db, const BData& source) {
    BData copy(db, db->NewRecordById(GrainField::TypeId));
    copy.CopyFromRecord(source);
    return copy;
}

// Overwrites the record behind the recipe's Equipment link and leaves the link itself as it was.
void TakeOverEquipment(BData& recipe, const BData& equipment) {
    BData own(recipe.GetDb(), recipe.GetLink(RecipeField::Equipment));
    own.CopyFromRecord(equipment);
}

// The values are matched by position, so their order must stay that of RecipeTargets' members.
RecipeTargets ReadRecipeTargets(const BData& recipe) {
    return {recipe.GetDouble(RecipeField::EstOg), recipe.GetDouble(RecipeField::EstColor),
            recipe.GetDouble(RecipeField::Ibu)};
}
