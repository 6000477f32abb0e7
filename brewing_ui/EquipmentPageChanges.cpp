// Walking the equipment set-up pages: one pane switches its template, inside a view (whose
// title shows the page's command group and whose frame fits the new page) or inside a dialog.
#include <wx/dialog.h>
#include <wx/sizer.h>

#include "brewing/EquipmentSchema.h"
#include "brewing_ui/EquipmentPages.h"
#include "brewing_ui/PageServices.h"
#include "corekit/data/BData.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/STitle.h"
#include "corekit/ui/SView.h"

namespace equipment {
namespace {
constexpr int kBoilGroup = 9035, kShortSetupGroup = 9828, kMashTunGroup = 9041, kMainPageGroup = 7393;

SView* HostView(SPanel* pane) { return dynamic_cast<SView*>(pane->GetParent()); }

// The dialog fits the page it now shows.
void FitDialog(wxDialog* dialog, SPanel* pane) {
    if (wxSizer* sizer = pane->GetSizer()) dialog->SetClientSize(sizer->GetMinSize());
    dialog->Layout();
}

void ChangePage(SPanel* pane, PageChange change) {
    if (SView* view = HostView(pane)) {
        view->ChangeTemplate(change.templateId);
        ShowGroupInViewTitle(pane, change.groupId);
        GetPageServices().RestoreFrameSize();
    } else {
        pane->ChangeTemplate(change.templateId);
        if (auto* dialog = dynamic_cast<wxDialog*>(pane->GetParent())) FitDialog(dialog, pane);
    }
    pane->relayoutRequested = true;
}
}  // namespace

int Page1Group(const BData& equipment) { return ShowsBoil(equipment) ? kBoilGroup : kShortSetupGroup; }

PageChange PageChangeFor(int controlId, const BData& equipment) {
    switch (controlId) {
        case kToPage1:
        case kBackToPage1: return {kSetupPage1, Page1Group(equipment)};
        case kNextToPage2:
        case kBackToPage2: return {kSetupPage2, HasMashTun(equipment) ? kBoilGroup : kMashTunGroup};
        case kNextToPage3: return {kSetupPage3, kMashTunGroup};
        case kToMainPage: return {kMainPage, kMainPageGroup};
        default: return {0, 0};
    }
}

void ShowGroupInViewTitle(SPanel* pane, int groupId) {
    SView* view = pane ? HostView(pane) : nullptr;
    STitle* title = view ? view->GetTitleBar() : nullptr;
    if (title) title->SetGroup(GetPageServices().GetGroup(groupId), false);
}

// The pressed button goes with the page it belongs to: the switch waits until its click is over.
bool OnPageButton(int controlId, SPanel* pane, BData* equipment) {
    if (!pane || !equipment) return false;
    const PageChange change = PageChangeFor(controlId, *equipment);
    if (!change.templateId) return false;
    pane->CallAfter([pane, change] { ChangePage(pane, change); });
    return true;
}

// A dialog ends with OK; a view commits as its OK command does.
bool OnFinish(int controlId, SPanel* pane, BData*) {
    if (!pane) return false;
    wxWindow* parent = pane->GetParent();
    if (!parent) return false;
    if (auto* dialog = dynamic_cast<wxDialog*>(parent)) {
        wxCommandEvent ok(wxEVT_BUTTON, SPanel::kOkId);
        ok.SetEventObject(dialog);
        wxPostEvent(dialog->GetEventHandler(), ok);
        return true;
    }
    wxWindow* pressed = SPanel::FindControl(pane, controlId);
    wxCommandEvent commit(wxEVT_MENU, SPanel::kOkId);
    commit.SetEventObject(pressed ? pressed : pane);
    wxPostEvent(parent->GetEventHandler(), commit);
    return true;
}

}  // namespace equipment
