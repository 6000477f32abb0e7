#include "recipe_editor/GrainPercentDialog.h"

#include "brewing/GrainSchema.h"
#include "brewing_ui/PageParts.h"
#include "corekit/data/BAttach.h"
#include "corekit/data/BDb.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Failure.h"
#include "corekit/ui/SPanel.h"
#include "recipe/RecipeSchema.h"
#include "recipe_editor/AmountShares.h"
#include "recipe_editor/EditorUndo.h"
#include "recipe_editor/RecipeWindow.h"

namespace grain_percent {
namespace {
namespace G = GrainAdjField;
constexpr int kButton = 8071, kNoGrainText = 8079;
constexpr amount_shares::GridTexts kTexts{8075, 8077, 8078, 8076};

// The percents of the rows in use added up.
double GrainAdjTotal(BData& record) { return amount_shares::ShareTotal(record, G::RowsInUse); }

// A row's weight: the total weight times the row's percent over the total percent. Shares
// adding up to 1 or less are fractions of the total weight.
double GrainAdjAmount(BData& record, int fieldId) {
    const double total = GrainAdjTotal(record);
    const double divisor = total > 1 ? total : 1;
    return record.GetDouble(G::TotalWeight) * record.GetDouble(fieldId - 1) / divisor;
}

wxSizer* GrainPercentLayout(SPanel* pane, BData* record, int) {
    return amount_shares::RowsLayout(pane, record, kTexts, G::RowsInUse, 0, {G::TotalPct, G::TotalWeight});
}

// Button 8071: says so when the recipe has no grain weight; else lists the first 40 grains.
bool OnGrainPercentages(int, SPanel* pane, BData* recipe) {
    if (!pane || !recipe) return true;
    const double weight = recipe->GetDouble(RecipeField::GrainWeight);
    if (weight <= 0) {
        CorekitError(ResourceText(kNoGrainText).wc_str(), nullptr);
        return true;
    }
    std::vector<BData> grains =
        amount_shares::ListedIngredients(*recipe, GrainField::TypeId, [](const BData&) { return true; });
    auto step = amount_shares::SavedAmountsStep(kButton, *recipe, grains, GrainField::Amount);
    BDb* db = recipe->GetDb();
    BData shares(db, db->NewRecordById(G::TypeId));
    for (int row = 0; row < static_cast<int>(grains.size()); ++row) {
        shares.SetString(G::Ing(row), grains[row].GetStringValue(GrainField::Name));
        shares.SetDouble(G::Pct(row), grains[row].GetDouble(GrainField::Amount) / weight * 100);
    }
    shares.SetInt(G::RowsInUse, static_cast<int>(grains.size()));
    shares.SetDouble(G::TotalWeight, weight);
    amount_shares::RunShareDialog(pane, recipe, shares, std::move(step), grains, GrainField::Amount);
    return true;
}
}  // namespace

void AttachGrainPercentDialog() {
    for (int row = 0; row < G::RowCount; ++row) AttachComputedGetter(G::TypeId, G::Amt(row), GrainAdjAmount);
    AttachComputedGetter(G::TypeId, G::TotalPct, GrainAdjTotal);
    pages::AttachPage(G::TypeId, GrainPercentLayout, nullptr);
    pages::AttachHandler(recipe_window::kDesignPage, kButton, OnGrainPercentages);
}

}  // namespace grain_percent
