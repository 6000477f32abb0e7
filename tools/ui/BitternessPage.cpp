// The bitterness calculator's page: the wort beside the totals, and the tool's own hop list
// with its add, edit and delete buttons. The hops are picked from the Hops library and edited
// in the Hops dialog; a removed hop is released whole.
#include <wx/sizer.h>

#include "brewing/HopsSchema.h"
#include "brewing/Kettlewise.h"
#include "brewing_ui/PageParts.h"
#include "corekit/data/BData.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/CommandButtons.h"
#include "corekit/ui/SDX.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "documents/InventoryMatching.h"
#include "tools/BitternessCalculator.h"
#include "tools/ui/ToolPages.h"

using namespace BitternessField;

namespace {
// The ids serve as commands, and kAddHop also names the resource text used as the picker's title.
constexpr int kAddHop = 7735, kEditHop = 7736, kDeleteHop = 7737;
constexpr int kHopPicker = 7445;

// Null when the control is absent or not a list, so callers check it before use.
SListCtrl* HopList(wxWindow* pane) { return dynamic_cast<SListCtrl*>(SPanel::FindControl(pane, Hops)); }

// The Hops field holds the id of the record that is the hop table; this opens that record in the
// same database.
BData HopTable(BData* record) { return BData(record->GetDb(), record->GetInt(Hops)); }

wxSizer* BitternessLayout(SPanel* pane, BData* record, int) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* grid = new wxFlexGridSizer(2);
    auto wort = pages::Grid(0);
    pages::AddFields(*wort, {Volume, SecondVolume, Gravity});
    pages::Place(grid, *wort, pane, record);
    auto totals = pages::Grid(0);
    pages::AddFields(*totals, {Model, TotalIbu, TotalAlphaUnits});
    pages::Place(grid, *totals, pane, record);
    column->Add(grid, 0, wxEXPAND);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto list = pages::List(0);
    pages::AddFields(*list, {Hops}, pages::kStretch);
    pages::Place(row, *list, pane, record, 1);
    auto buttons = pages::List(0);
    for (int command : {kAddHop, kEditHop, kDeleteHop}) AddPageButton(buttons.get(), command, 0);
    pages::Place(row, *buttons, pane, record);
    // The list has the stretch in its row and the row has it in the column, so spare room goes to
    // the hops while the fields above keep their height.
    column->Add(row, 1, wxEXPAND);
    return column;
}

// The totals are shown again first: working them out writes each hop's IBU and share, which
// the reloaded list then shows.
void RefreshToolHopList(SPanel* pane, BData* record) {
    SDX to(pane);
    for (int total : {TotalIbu, TotalAlphaUnits}) record->TransferToWindow(&to, total);
    // Reloading after the transfer matters: done the other way round, the list would show the
    // shares from before the change.
    if (SListCtrl* list = HopList(pane)) list->ReloadKeepSelection();
    pane->UpdateControls(Hops);
}

void BitternessUpdate(SPanel* pane, BData*, int) {
    const SListCtrl* list = HopList(pane);
    // GetFirstSelected returns -1 when nothing is selected. Add is left out of the loop below
    // because it needs no selection.
    const bool selected = list && list->GetFirstSelected() >= 0;
    for (int command : {kEditHop, kDeleteHop})
        if (wxWindow* button = SPanel::FindControl(pane, command)) button->Enable(selected);
}

bool OnAddToolHop(int, SPanel* pane, BData* record) {
    BDb* db = record->GetDb();
    BData library = RootTableOf(db, HopsField::TypeId);
    BData hops = HopTable(record);
    if (!library.IsTable() || !hops.IsTable()) return true;
    const int picked =
        Kettlewise::AddIngredientDialog(pane, &library, HopsField::TypeId, kHopPicker,
                                        ResourceText(kAddHop, Fid::ResShortName),
                                        db->NewRecordById(HopsField::TypeId), 0, nullptr, true);
    // Zero means that no hop was picked, so the table and the totals stay as they are.
    if (!picked) return true;
    // The table must hold the hop before the refresh, so that the totals count it and the list has
    // a row to select.
    hops.TableAddItem(picked);
    RefreshToolHopList(pane, record);
    if (SListCtrl* list = HopList(pane)) list->SelectRecord(picked, true);
    // The refresh updated the controls before the new row was selected, so they are updated again.
    pane->UpdateControls(Hops);
    return true;
}

bool OnEditToolHop(int, SPanel* pane, BData* record) {
    SListCtrl* list = HopList(pane);
    const int selected = list ? list->GetSelectedRecord() : 0;
    // A missing list also gives 0, so past this check the list pointer is valid.
    if (!selected) return true;
    BData hop(record->GetDb(), selected);
    // The hop's schema id picks both the dialog and its title text.
    const int type = hop.GetSchemaId();
    if (hop.EditInDialog(pane, type, ResourceText(type, Fid::ResShortName), false)) {
        RefreshToolHopList(pane, record);
        list->SelectRecord(selected, true);
    }
    return true;
}

// The hop leaves the table first, then its record goes with everything it holds.
bool OnDeleteToolHop(int, SPanel* pane, BData* record) {
    SListCtrl* list = HopList(pane);
    const int selected = list ? list->GetSelectedRecord() : 0;
    if (!selected) return false;
    BData hops = HopTable(record);
    // The position has to be read while the hop is still in the table.
    const int index = hops.TableIndexOf(selected);
    hops.TableRemoveItem(selected);
    RefreshToolHopList(pane, record);
    // Selects the hop before the removed one: taking out position 2 selects position 1, and taking
    // out position 0 selects the new first hop. An emptied table leaves nothing to select.
    if (hops.TableSize() > 0) list->SelectRecord(hops.TableGetAt(index > 0 ? index - 1 : 0), true);
    // By now the totals and the list have been rebuilt without this hop, so neither still needs
    // the record.
    BData(record->GetDb(), selected).Delete();
    pane->UpdateControls(Hops);
    return true;
}
}  // namespace

void AttachBitternessPage() {
    pages::AttachPage(TypeId, BitternessLayout, BitternessUpdate);
    pages::AttachHandler(TypeId, kAddHop, OnAddToolHop);
    pages::AttachHandler(TypeId, kEditHop, OnEditToolHop);
    // The list's own id shares the edit handler, so a command raised by the list opens the same
    // dialog as the Edit button.
    pages::AttachHandler(TypeId, Hops, OnEditToolHop);
    pages::AttachHandler(TypeId, kDeleteHop, OnDeleteToolHop);
}
