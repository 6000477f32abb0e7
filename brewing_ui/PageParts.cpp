/*
 * Builds the shared pieces of record pages and connects them to dialog templates. A layout
 * callback gets a group from Grid or List, fills it with AddFields, and Place turns it into a
 * sizer inside the page's box. On the update side the record changes first and the controls are
 * filled from it afterwards. TransferData works in both directions here: false shows the record,
 * true reads the controls back into it.
 */
#include "brewing_ui/PageParts.h"

#include <utility>
#include <vector>
#include <wx/dialog.h>
#include <wx/sizer.h>

#include "brewing_ui/PickingRecipe.h"
#include "corekit/data/BData.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/data/BAttach.h"
#include "corekit/ui/BResourceIcons.h"
#include "corekit/ui/CommandButtons.h"
#include "corekit/ui/SDX.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SStaticBitmap.h"
#include "corekit/ui/STitle.h"

namespace pages {
namespace {
constexpr int kGap = 2;
constexpr int kTitleIconSize = 32;

std::unique_ptr<SGroup> NewGroup(int headingRid, int orientation, int style) {
    const wxString heading = headingRid ? ResourceText(headingRid) : wxString();
    return std::make_unique<SGroup>(0, heading.wc_str(), orientation, kGap, style);
}
}  // namespace

void AttachPage(int templateId, SDialogTemplate::LayoutCallback layout, SDialogTemplate::UpdateCallback update) {
    SDialogTemplate* page = FindDialogTemplate(templateId);
    // An unknown template id is passed over silently, so templates must be registered before their
    // pages are attached.
    if (!page) return;
    page->layoutCallback = layout;
    page->updateCallback = update;
}

void AttachHandler(int templateId, int commandId, SDialogTemplateFunc handler) {
    if (SDialogTemplate* page = FindDialogTemplate(templateId)) page->AddHandler(commandId, handler);
}

std::unique_ptr<SGroup> Grid(int headingRid, int orientation) {
    return NewGroup(headingRid, orientation, SGroup::TwoColumns);
}

std::unique_ptr<SGroup> List(int headingRid, int orientation) { return NewGroup(headingRid, orientation, 0); }

void AddFields(SGroup& group, std::initializer_list<int> fieldIds, int parameter) {
    // Items are added in list order, which makes the order of the ids the order on the page.
    for (int id : fieldIds) group.AddItem(id, L"", 0, SGroup::DataField, parameter, nullptr, 0, 0);
}

void AddLabel(SGroup& group, int textRid) {
    group.AddItem(0, ResourceText(textRid).wc_str(), 0, SGroup::Label, 0, nullptr, 0, 0);
}

void Place(wxSizer* box, const SGroup& group, SPanel* pane, BData* record, int proportion) {
    box->Add(group.CreateSizer(pane, record, 0), proportion, wxEXPAND | wxALL, kGap);
}

wxSizer* IconRow(SPanel* pane, int iconRid) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    wxBitmap icon;
    // Without an icon the row is still returned, only empty, so callers can add their groups to it
    // either way.
    if (ResourceIcons().GetLargeIcon(iconRid, icon)) {
        row->Add(new SStaticBitmap(pane, wxID_ANY, icon), 0, wxALL, kGap);
        row->AddSpacer(kGap);
    }
    return row;
}

void AddTitleBar(wxSizer* box, SPanel* pane, const wxString& title, int iconRid, const wxString& subtitle) {
    auto* bar = new STitle(pane, wxID_ANY, title, iconRid, true, 4, kTitleIconSize, nullptr, -1);
    if (!subtitle.empty()) bar->SetSubtitle(subtitle);
    box->Add(bar, 0, wxEXPAND, 0);
}

void AddPageButtonGroup(wxSizer* box, SPanel* pane, BData* record, int commandId, bool withLine) {
    std::unique_ptr<SGroup> group = List(0);
    if (withLine) group->AddItem(0, nullptr, 0, SGroup::VerticalLine, 0, nullptr, 0, 0);
    AddPageButton(group.get(), commandId, kStretch);
    Place(box, *group, pane, record);
}

void AddPickerButtons(wxSizer* box, SPanel* pane, BData* record, std::initializer_list<int> commandIds,
                      bool afterSpacer) {
    // Leaves before the spacer too, so outside recipe picking the box is unchanged.
    if (!HasPickingRecipe()) return;
    // The group runs across the box: stacked, stretched buttons at the end of a horizontal box, or
    // a plain row of buttons in a vertical one.
    std::unique_ptr<SGroup> group = List(0, afterSpacer ? wxVERTICAL : wxHORIZONTAL);
    for (int command : commandIds) AddPageButton(group.get(), command, afterSpacer ? kStretch : 0);
    if (afterSpacer) box->AddStretchSpacer(1);
    Place(box, *group, pane, record);
}

void PresetOnFirstBuild(SPanel* pane, BData* record, int fieldId, double value) {
    // The first build finds the pane without a sizer; a rebuild clears the one it has.
    if (!pane->GetSizer()) record->SetDouble(fieldId, value);
}

// Kept values are saved, the whole record is overwritten, then they are written back. An empty
// list therefore takes over the picked record entirely, as the Misc picker does before restoring
// its water itself.
bool CopyPickKeeping(SPanel* pane, BData* record, std::initializer_list<int> keptFieldIds) {
    SListCtrl* list = pane->GetPickList();
    const int picked = list ? list->GetSelectedRecord() : 0;
    if (!picked) return false;
    std::vector<std::pair<int, double>> numbers;
    std::vector<std::pair<int, int>> ints;
    for (int id : keptFieldIds) {
        // Anything that is not a double goes through GetInt and SetInt, so list only numeric
        // fields; text would not survive the round trip.
        if (record->GetFieldType(id) == FieldDouble)
            numbers.emplace_back(id, record->GetDouble(id));
        else
            ints.emplace_back(id, record->GetInt(id));
    }
    record->CopyFrom(picked);
    for (const auto& [id, value] : numbers) record->SetDouble(id, value);
    for (const auto& [id, value] : ints) record->SetInt(id, value);
    return true;
}

void ShowValues(SPanel* pane) { pane->TransferData(false); }

void Enable(SPanel* pane, BData* record, int fieldId, bool enable) {
    // Pages share update rules but need not show the same fields; a field without a window on this
    // pane is skipped.
    if (pane->FindWindow(fieldId)) record->EnableFieldControls(pane, fieldId, enable);
}

void SetFieldLabel(SPanel* pane, int fieldId, const wxString& label) {
    if (wxWindow* window = pane->FindWindow(BData::GetLabelId(fieldId))) window->SetLabel(label);
}

bool OnEditWholeRecord(int, SPanel* pane, BData* record) {
    if (!pane || !record || !record->IsValid()) return false;
    // What was just typed belongs to the copy the full page starts from.
    pane->TransferData(true);
    // Null when the pane does not sit directly in a dialog. The full page then opens over the pane
    // itself, and there is nothing to hide or end.
    auto* compact = dynamic_cast<wxDialog*>(pane->GetParent());
    // The toolkit's dialog ends its modal run when hidden through its own Show: only the window
    // is hidden here, the run ends below with the full page's answer.
    if (compact) compact->wxTopLevelWindow::Show(false);
    // The compact dialog is hidden by now, so its own parent, when it has one, carries the full
    // page.
    wxWindow* parent = compact && compact->GetParent() ? compact->GetParent() : pane;
    const int typeId = record->GetSchemaId();
    wxString title;
    GetResourceText(typeId, Fid::ResShortName, title);
    auto* full = new SPanel(parent, wxID_ANY);
    // The page gets the same database and record id, so it works on this record and no values need
    // copying back.
    const int answer = full->ShowModal(parent, record->GetDb(), record->GetId(), typeId, title);
    full->Destroy();
    // Any answer other than OK counts as Cancel, so callers of the compact dialog meet just two
    // codes.
    const int code = answer == SPanel::kOkId ? SPanel::kOkId : SPanel::kCancelId;
    if (!compact) {
        ShowValues(pane);
        return true;
    }
    compact->SetReturnCode(code);
    // EndModal is valid only during a modal run; a modeless dialog just keeps the return code set
    // above.
    if (compact->IsModal()) compact->EndModal(code);
    return true;
}

}  // namespace pages
