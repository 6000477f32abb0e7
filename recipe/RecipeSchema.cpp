/*
 * Registers the Recipe type in a database and picks the icon for a recipe. CreateRecipeSchema
 * returns at once when the type is already there; otherwise it registers the companion types, sets
 * the hooks on a new schema and passes that one schema through the field, alias, matching,
 * template and figure steps, stored fields first.
 */
#include "recipe/RecipeSchema.h"

#include "brewing/ProfileTypeSupport.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/services/Corekit.h"
#include "recipe/RecipeFigures.h"
#include "recipe/RecipeRecalc.h"
#include "recipe/RecipeSchemaParts.h"

namespace {
namespace R = RecipeField;

constexpr int kLockedIcon = 9318;
constexpr int kFirstSwatchIcon = 9752;  // one per 100 of a swatch code
constexpr int kFirstSrmIcon = 9770;     // one per 2 SRM below 30
constexpr int kDarkestIcon = 9785;

void SetTypeSettings(BSchema& s) {
    s.iconId = R::TypeId;
    s.iconHook = RecipeIcon;
    s.xmlTagHook = ReadRecipeXmlTag;
    s.afterReadHook = FixRecipeAfterLoad;
    s.shownHook = RecalcAsShown;
    s.subtypeField = R::Type;
    s.tipField = R::TipText;
    // Saving a changed version asks for another name only when the brewer keeps versions.
    if (Corekit::GetOptions().GetInt(RecipeOption::RecipeVersions) != 0) s.versionField = R::Version;
}
}  // namespace

void CreateRecipeSchema(BDb& db) {
    if (db.HasSchema(R::TypeId)) return;
    CreateRecipeCompanionTypes(db);
    auto* recipe = new BSchema(&db, R::TypeId, "Recipe");
    AddForeignName(&db, recipe, "RECIPE");
    SetTypeSettings(*recipe);
    AddRecipeStoredFields(*recipe);
    AddRecipeIndirectFields(*recipe);
    AddRecipeComputedFields(*recipe);
    AddRecipeAliases(*recipe);
    AddRecipeXmlNames(*recipe);
    SetRecipeMatchAndCompare(*recipe);
    DeclareRecipeTemplates(*recipe);
    InstallRecipeFigures(*recipe);
}

int RecipeIcon(BData& r) {
    if (r.GetInt(R::EditLock)) return kLockedIcon;
    const int swatch = r.GetInt(R::ColorSwatch);
    // Code 0 counts as a chosen swatch, since only a negative code falls through to the colour;
    // code 250 gives 9752 + 2 = 9754.
    if (swatch >= 0) return kFirstSwatchIcon + swatch / 100;
    const double srm = r.GetDouble(R::EstColor);
    // The cast drops the fraction: 9.9 SRM gives 4.95 and so icon 9774, and a value just below 30
    // gives 9784, one short of kDarkestIcon.
    if (srm < 30) return kFirstSrmIcon + static_cast<int>(srm * 0.5);
    return kDarkestIcon;
}
