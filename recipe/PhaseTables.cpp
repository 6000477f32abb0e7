/*
 * Sorts a recipe's ingredients into temporary tables, one per brewing phase or record type. For a
 * phase list, ListApplies first decides whether the recipe has that list at all, then each
 * ingredient is boiled down to a Placing and InList tests it. Both builders append the handles of
 * the recipe's own records, sort the table and release it to the caller. A change to where an
 * ingredient shows usually concerns both ListApplies and InList, because the single-stage rule is
 * split between them.
 */
#include "recipe/PhaseTables.h"

#include <vector>

#include "brewing/GenericFieldIds.h"
#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/WaterSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/data/BData.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"
#include "recipe/TemporaryTable.h"

namespace R = RecipeField;

namespace {
constexpr int kMiscBoil = 0, kMiscMash = 1, kMiscPrimary = 2, kMiscSecondary = 3, kMiscBottling = 4,
              kMiscSparge = 5;
constexpr int kWaterAgent = 5;

// What the lists read of one ingredient: its record type and the one code that places it.
struct Placing {
    int typeId = 0;
    // Stays -1 for record types that PlacingOf does not read, such as water, which InList places
    // by its type alone.
    int code = -1;  // hop use, grain phase, misc use; for a yeast 1 when added to secondary
    bool waterAgent = false;

    // The type must match along with the code, because the codes overlap: 1 is a mash use for a
    // misc and a secondary addition for a yeast.
    bool Is(int type, int value) const { return typeId == type && code == value; }
    bool Misc(int use) const { return Is(MiscField::Type, use); }
    bool Hop(int use) const { return Is(HopsField::TypeId, use); }
    bool Grain(int phase) const { return Is(GrainField::TypeId, phase); }
    bool Yeast(bool toSecondary) const { return Is(YeastField::TypeId, toSecondary ? 1 : 0); }
};

Placing PlacingOf(const BData& item) {
    Placing p;
    p.typeId = item.GetSchemaId();
    switch (p.typeId) {
        case HopsField::TypeId: p.code = item.GetInt(HopsField::Use); break;
        case GrainField::TypeId: p.code = item.GetInt(GrainField::GrainPhase); break;
        case MiscField::Type:
            p.code = item.GetInt(MiscField::Use);
            p.waterAgent = item.GetInt(MiscField::Kind) == kWaterAgent;
            break;
        case YeastField::TypeId: p.code = item.GetInt(YeastField::AddToSecondary) ? 1 : 0; break;
        default: break;
    }
    return p;
}

// Whether the recipe has any list of this id at all.
bool ListApplies(int list, int recipeType, bool singleStage) {
    switch (list) {
        case R::MashIngredients:
        case R::SpargeIngredients:
            // Names the types without these lists, so any other type gets them, whereas the first
            // wort list below is limited to the types with a mash.
            return recipeType != RecipeType::Extract && recipeType != RecipeType::Cider &&
                   recipeType != RecipeType::Mead && recipeType != RecipeType::Wine;
        // With a single stage the secondary's ingredients appear in the primary list instead, by
        // the matching rule in InList.
        case R::SecondaryIngredients: return !singleStage;
        case R::FirstWortHops: return RecipeTypeHasMash(recipeType);
        default: return true;
    }
}

bool InList(int list, const Placing& p, bool singleStage) {
    switch (list) {
        case R::MashIngredients:
            // Water agents for the mash are left to the water preparation list. Those for the
            // sparge stay here, since the sparge test does not look at the agent flag.
            return p.Hop(HopUse::Mash) || p.Grain(GrainPhase::Mash) || (p.Misc(kMiscMash) && !p.waterAgent) ||
                   p.Misc(kMiscSparge);
        case R::SpargeIngredients: return p.Grain(GrainPhase::Sparge);
        case R::SteepIngredients: return p.Grain(GrainPhase::Steep);
        case R::BoilIngredients: return p.Grain(GrainPhase::Boil) || p.Hop(HopUse::Boil) || p.Misc(kMiscBoil);
        case R::SteepHops: return p.Hop(HopUse::Whirlpool) || p.Grain(GrainPhase::AfterBoil);
        case R::PrimaryIngredients:
            // In a single-stage recipe these would otherwise appear nowhere, as ListApplies leaves
            // the secondary list empty.
            return p.Misc(kMiscPrimary) ||
                   (singleStage && (p.Misc(kMiscSecondary) || p.Yeast(true) || p.Grain(GrainPhase::Secondary)));
        case R::SecondaryIngredients:
            return p.Yeast(true) || p.Misc(kMiscSecondary) || p.Grain(GrainPhase::Secondary);
        // Every dry hop, whatever its dry-hop phase: the brew calendar places each by its phase.
        case R::BottlingIngredients:
            return p.Hop(HopUse::DryHop) || p.Misc(kMiscBottling) || p.Grain(GrainPhase::Bottling);
        // The counterpart of the mash rule above: a mash agent is listed here and not there, so it
        // shows once.
        case R::WaterPrep: return p.typeId == WaterField::Type || (p.Misc(kMiscMash) && p.waterAgent);
        // Yeast goes either here or to the secondary rules, depending on its add-to-secondary
        // flag.
        case R::FermentIngredients: return p.Grain(GrainPhase::Primary) || p.Yeast(false);
        case R::FirstWortHops: return p.Hop(HopUse::FirstWort);
        default: return false;
    }
}

const std::vector<int>& BrewingOrderKeys() {
    static const std::vector<int> keys = {GenericId::BrewOrder, GenericId::TypeText, -GenericId::Amount};
    return keys;
}

const std::vector<int>& BottlingKeys() {
    static const std::vector<int> keys = {GenericId::TypeText, GenericId::Name};
    return keys;
}

// One fermentation stage: the stage index of the recipe's own fermentation profile is 0 (the
// number of stages is that index + 1).
bool HasSingleStage(const BData& recipe) { return recipe.GetInt(R::FermentationType) == 0; }
}  // namespace

int MakePhaseIngredientTable(BData& recipe, int listFieldId) {
    const BData ingredients = RecipeIngredients(recipe);
    if (!ingredients.IsValid()) return 0;
    // Made before the check of the list, so that a list the recipe lacks comes back as an empty
    // table. A result of 0 is kept for a recipe without an ingredient table.
    TemporaryTable list(recipe.GetDb(), R::Ingredients, ingredients.GetInt(Fid::TableType), ingredients.TGetName());
    const bool singleStage = HasSingleStage(recipe);
    if (!ListApplies(listFieldId, recipe.GetInt(R::Type), singleStage)) return list.Release();
    const int size = ingredients.TableSize();
    for (int i = 0; i < size; ++i) {
        const int handle = ingredients.TableGetAt(i);
        // The handle itself is appended, so an edit made through the list changes the recipe's own
        // ingredient.
        if (InList(listFieldId, PlacingOf(BData(recipe.GetDb(), handle)), singleStage))
            list.Table().TableAppend(handle);
    }
    list.Table().SortTable(listFieldId == R::BottlingIngredients ? BottlingKeys() : BrewingOrderKeys());
    return list.Release();
}

// Selects by record type alone: the recipe type, the phase and the number of stages play no part,
// so a hop list holds mash, boil and dry hops together.
int MakeTypeIngredientTable(BData& recipe, int schemaId, int tableId) {
    const BData ingredients = RecipeIngredients(recipe);
    if (!ingredients.IsValid()) return 0;
    wxString name;
    GetResourceText(schemaId, Fid::ResShortName, name);
    TemporaryTable list(recipe.GetDb(), tableId, tableId, name);
    const int size = ingredients.TableSize();
    for (int i = 0; i < size; ++i) {
        const int handle = ingredients.TableGetAt(i);
        if (BData(recipe.GetDb(), handle).GetSchemaId() == schemaId) list.Table().TableAppend(handle);
    }
    list.Table().SortTable(BrewingOrderKeys());
    // Release ends the local object's hold on the table, and the handle becomes the caller's to
    // delete.
    return list.Release();
}
