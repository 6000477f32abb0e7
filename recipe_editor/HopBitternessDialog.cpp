#include "recipe_editor/HopBitternessDialog.h"

#include "brewing/GenericFieldIds.h"
#include "brewing/HopsSchema.h"
#include "brewing/OptionIds.h"
#include "brewing_ui/PageParts.h"
#include "corekit/data/BAttach.h"
#include "corekit/data/BDb.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Failure.h"
#include "corekit/services/Units.h"
#include "corekit/ui/SPanel.h"
#include "recipe/RecipeSchema.h"
#include "recipe_editor/AmountShares.h"
#include "recipe_editor/EditorUndo.h"
#include "recipe_editor/RecipeWindow.h"

namespace hop_bitterness {

std::vector<double>& HopAmountPerIbu() {
    static std::vector<double> factors;
    return factors;
}

namespace {
namespace H = HopAdjField;
constexpr int kButton = 9392, kNoBitternessText = 9388;
constexpr amount_shares::GridTexts kTexts{9396, 9397, 9398, 9399};

bool GivesBitterness(const BData& hop) { return hop.GetDouble(HopsField::Ibu) > 0; }

// Extracts are measured by volume; other hops by the hop weight unit the user chose. A unit
// option below the first option id is the unit itself.
int RowUnit(const BData& hop) {
    const int form = hop.GetInt(HopsField::Form);
    return form == HopForm::Co2Extract || form == HopForm::IsoExtract ? Unit::Ml : OptionId::HopWeightUnit;
}

// The IBUs of the rows in use added up.
double HopAdjTotal(BData& record) { return amount_shares::ShareTotal(record, H::RowsInUse); }

// A row's amount: its IBUs times its hop's amount per IBU.
double HopAdjAmount(BData& record, int fieldId) {
    const auto row = static_cast<size_t>((fieldId - H::Amt(0)) / 3);
    const std::vector<double>& factors = HopAmountPerIbu();
    return row < factors.size() ? record.GetDouble(fieldId - 1) * factors[row] : 0;
}

wxSizer* HopIbuLayout(SPanel* pane, BData* record, int) {
    return amount_shares::RowsLayout(pane, record, kTexts, H::RowsInUse, pages::kReadOnly, {H::TotalIbu});
}

// Button 9392: says so when the recipe has no bitterness; else lists the first 40 hops that
// give bitterness (the others keep their amounts).
bool OnHopBitterness(int, SPanel* pane, BData* recipe) {
    HopAmountPerIbu().clear();
    if (!pane || !recipe) return true;
    if (recipe->GetDouble(RecipeField::Ibu) <= 0) {
        CorekitError(ResourceText(kNoBitternessText).wc_str(), nullptr);
        return true;
    }
    std::vector<BData> hops = amount_shares::ListedIngredients(*recipe, HopsField::TypeId, GivesBitterness);
    auto step = amount_shares::SavedAmountsStep(kButton, *recipe, hops, HopsField::Amount);
    BDb* db = recipe->GetDb();
    BSchema* rowsType = db->FindSchema(H::TypeId);
    if (!rowsType) return true;
    BData shares(db, db->NewRecordById(H::TypeId));
    for (int row = 0; row < static_cast<int>(hops.size()); ++row) {
        const BData& hop = hops[row];
        rowsType->SetUnitOptions(H::Amt(row), 0, Unit::Oz, RowUnit(hop), 0);
        shares.SetString(H::Hop(row), hop.GetStringValue(GenericId::LongName));
        const double ibu = hop.GetDouble(HopsField::Ibu);
        shares.SetDouble(H::Ibu(row), ibu);
        HopAmountPerIbu().push_back(hop.GetDouble(HopsField::Amount) / ibu);
    }
    shares.SetInt(H::RowsInUse, static_cast<int>(hops.size()));
    amount_shares::RunShareDialog(pane, recipe, shares, std::move(step), hops, HopsField::Amount);
    return true;
}
}  // namespace

void AttachHopBitternessDialog() {
    for (int row = 0; row < H::RowCount; ++row) AttachComputedGetter(H::TypeId, H::Amt(row), HopAdjAmount);
    AttachComputedGetter(H::TypeId, H::TotalIbu, HopAdjTotal);
    pages::AttachPage(H::TypeId, HopIbuLayout, nullptr);
    pages::AttachHandler(recipe_window::kDesignPage, kButton, OnHopBitterness);
}

}  // namespace hop_bitterness
