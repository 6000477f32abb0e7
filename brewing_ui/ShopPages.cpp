// The page of the Shop record type: one item of the shopping list.
#include <wx/sizer.h>

#include "brewing/OptionIds.h"
#include "brewing/ShopSchema.h"
#include "brewing_ui/PageParts.h"
#include "brewing_ui/RecordPages.h"
#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/SDX.h"
#include "corekit/ui/SPanel.h"

using namespace ShopField;

namespace {
constexpr int kItemHeading = 6740, kAmountHeading = 6741, kNotesHeading = 6742, kPriceHeading = 6743;
constexpr int kBorder = 8;

// A pane reads its texts only with the whole form, so an item renamed and confirmed would keep
// its old inventory key: the name is read as it is typed and the update runs on it.
void FollowTypedName(SPanel* pane) {
    wxWindow* name = pane->FindWindow(Name);
    if (!name) return;
    name->Bind(wxEVT_TEXT, [pane](wxCommandEvent& event) {
        event.Skip();
        if (SPanel::IsTransferring() || !pane->HasData()) return;
        SDX typed(pane);
        typed.fromWindow = true;
        pane->GetWorkingCopy().TransferFromWindow(&typed, Name);
        pane->UpdateControls(Name);
    });
}

wxSizer* ShopLayout(SPanel* pane, BData* item, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    wxSizer* top = pages::IconRow(pane, Type);
    auto name = pages::Grid(kItemHeading);
    pages::AddFields(*name, {Name, Kind});
    pages::Place(top, *name, pane, item);
    box->Add(top, 0, wxEXPAND, 0);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto amount = pages::Grid(kAmountHeading);
    pages::AddFields(*amount, {Amount, Inventory});
    pages::Place(row, *amount, pane, item);
    auto price = pages::Grid(kPriceHeading);
    pages::AddFields(*price, {UnitPrice, Price});
    pages::Place(row, *price, pane, item);
    box->Add(row, 0, wxEXPAND, 0);
    auto notes = pages::Grid(kNotesHeading);
    pages::AddFields(*notes, {Notes});
    pages::Place(box, *notes, pane, item);
    FollowTypedName(pane);
    auto* bordered = new wxBoxSizer(wxVERTICAL);
    bordered->Add(box, 1, wxEXPAND | wxALL, kBorder);
    return bordered;
}

// Hop prices may be kept per 100 g; every other item is priced per its own unit. The price
// unit is settled before the labels are written, so they never show the previous one.
void ShopUpdate(SPanel* pane, BData* item, int) {
    SyncShopShortName(*item);
    const bool hopsPer100g =
        item->GetInt(Kind) == ShopItemType::Hops && Corekit::GetOptions().GetInt(OptionId::HopPricePer100g) != 0;
    wxString priceUnit;
    if (hopsPer100g)
        priceUnit = "hg";
    else
        item->ToString(Units, priceUnit, 0);
    item->FromString(PriceUnits, priceUnit, 0);
    item->SetUnitsLabel(pane, UnitPrice);
    item->SetUnitsLabel(pane, Inventory);
}

}  // namespace

void AttachShopPages() { pages::AttachPage(Type, ShopLayout, ShopUpdate); }
