/*
 * Writes the mead's nutrient amount into the recipe as dated ingredient additions. The button
 * handler reads the method and the amount that belongs to it, then calls AddMeadNutrient for each
 * day in kAdditionDays. That function takes a copy of the library's nutrient or builds a new
 * record, sets use, units, amount and day on it, and appends it to the recipe's ingredient table.
 */
#include "recipe_editor/MeadNutrients.h"

#include <wx/string.h>

#include "brewing/MiscSchema.h"
#include "corekit/data/BDb.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SPanel.h"
#include "corekit/services/MessageBox.h"
#include "corekit/services/NumberFormat.h"
#include "recipe/RecipeAccess.h"
#include "recipe/RecipeSchema.h"

namespace mead_nutrients {
namespace {
namespace R = RecipeField;
namespace M = MiscField;
constexpr int kAddedText = 9994, kCaption = 8246;
// Each day gets the full amount, not a share of it: with 5 g in the recipe field, four additions
// of 5 g make 20 g.
constexpr int kAdditionDays[] = {1, 2, 3, 7};
constexpr int kOtherKind = 4, kPrimaryUse = 2, kGrams = 1, kDays = 2;
constexpr double kNewNutrientPrice = 0.1;

wxString NutrientName(int method) { return method != 0 ? "Fermaid K" : "Fermaid O"; }

// The library's record of that name, else 0.
int LibraryNutrient(BDb* db, const wxString& name) {
    const BData library(db, db->GetTable(M::Type));
    const int found = library.IsTable() ? library.FindItemByName(name) : 0;
    // The id counts only when the found record really has the misc schema; otherwise the caller
    // gets 0 and builds a new record.
    return found && BData(db, found).GetSchemaId() == M::Type ? found : 0;
}

BData NewNutrient(BData& recipe, const wxString& name, int day) {
    BDb* db = recipe.GetDb();
    BData nutrient(db, db->NewRecordById(M::Type));
    nutrient.SetName(name);
    nutrient.SetInt(M::Kind, kOtherKind);
    nutrient.SetString(M::UseFor, "Yeast Nutrient");
    nutrient.SetInt(M::Units, kGrams);
    nutrient.SetDouble(M::BatchSize, recipe.GetDouble(R::BatchSize));
    nutrient.SetDouble(M::Price, kNewNutrientPrice);
    nutrient.SetInt(M::Use, kPrimaryUse);
    nutrient.SetDouble(M::Time, day);
    nutrient.SetInt(M::TimeUnits, kDays);
    nutrient.SetString(M::Notes, name);
    return nutrient;
}
}  // namespace

void AddMeadNutrient(BData& recipe, int method, double amount, int day) {
    // A plan for a must without sugar can come out a hair below zero: nothing to add either.
    if (IsZero(amount) || amount < 0) return;
    BDb* db = recipe.GetDb();
    const wxString name = NutrientName(method);
    const int fromLibrary = LibraryNutrient(db, name);
    BData addition = fromLibrary ? BData(db, BData(db, fromLibrary).Duplicate()) : NewNutrient(recipe, name, day);
    // A library copy arrives with its own use, units and time, so these are set for both sources;
    // without that, an amount in grams could stand beside another unit.
    addition.SetInt(M::Use, kPrimaryUse);
    addition.SetInt(M::Units, kGrams);
    addition.SetInt(M::TimeUnits, kDays);
    addition.SetDouble(M::Amount, amount);
    addition.SetDouble(M::Time, day);
    RecipeIngredients(recipe).TableAddItem(addition.GetId());
}

bool OnAddMeadNutrients(int, SPanel* pane, BData* recipe) {
    if (!recipe || !recipe->IsValid()) return true;
    const int method = recipe->GetInt(R::MeadMethod);
    // Must split the methods as NutrientName does: 0 takes FermO, any other value FermK, or the
    // amount would go to the wrong nutrient.
    const double amount = recipe->GetDouble(method == 0 ? R::FermO : R::FermK);
    for (int day : kAdditionDays) AddMeadNutrient(*recipe, method, amount, day);
    MessageBox(ResourceText(kAddedText), ResourceText(kCaption), MessageBoxStyle::Ok | MessageBoxStyle::IconInformation,
               pane);
    return true;
}

}  // namespace mead_nutrients
