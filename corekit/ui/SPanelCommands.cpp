// Command-forwarding mode: a pane of command buttons (a book's tab strip, a title bar, a tool
// row) turns its clicks into menu commands of its parents and takes the enabled state of its
// buttons from their update-UI handlers.
#include <wx/srchctrl.h>
#include <wx/toplevel.h>

#include "corekit/ui/SDialogTemplate.h"
#include "corekit/ui/SPanel.h"

void SPanel::ForwardCommands(bool on) {
    if (on != m_forwarding) {
        m_forwarding = on;
        if (on) {
            Bind(wxEVT_BUTTON, &SPanel::OnForwardedCommand, this);
            Bind(wxEVT_MENU, &SPanel::OnForwardedCommand, this);
        } else {
            Unbind(wxEVT_BUTTON, &SPanel::OnForwardedCommand, this);
            Unbind(wxEVT_MENU, &SPanel::OnForwardedCommand, this);
        }
    }
    if (on) UpdateWindowUI(wxUPDATE_UI_RECURSE);
}

void SPanel::OnForwardedCommand(wxCommandEvent& event) {
    const int id = event.GetId();
    if (id == kClearSearchId) {
        wxWindow* field = FindControl(this, kSearchId);
        if (!field && GetParent()) field = FindControl(GetParent(), kSearchId);
        if (auto* search = dynamic_cast<wxSearchCtrl*>(field)) search->Clear();
        event.Skip();
        return;
    }
    if (id >= kFirstPathButtonId && id <= kLastPathButtonId) {
        event.Skip();  // a title bar's breadcrumb button: the title bar's own handler takes it
        return;
    }
    wxCommandEvent command(wxEVT_MENU, id);
    wxWindow* control = FindControl(this, id);
    command.SetEventObject(control ? static_cast<wxObject*>(control) : this);
    command.SetInt(event.GetInt());
    command.SetExtraLong(event.GetExtraLong());  // the click's modifier (Shift, Command)
    wxWindow* parent = GetParent();
    if (parent && parent->GetEventHandler()->ProcessEvent(command)) return;
    wxWindow* top = GetTopLevelParent(this);
    if (top && top != parent) top->GetEventHandler()->ProcessEvent(command);
}

void SPanel::UpdateWindowUI(long flags) {
    if (!m_forwarding) {
        SDialogTemplate* dialogTemplate = HasData() && !IsTransferring() ? GetTemplate() : nullptr;
        if (dialogTemplate && dialogTemplate->CallUIUpdate(this, &m_workingCopy)) return;
        wxScrolledWindow::UpdateWindowUI(flags);
        return;
    }
    wxScrolledWindow::UpdateWindowUI(flags);
    auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(this));
    if (!top || top->IsBeingDeleted() || !top->IsActive()) return;
    for (wxWindow* child : GetChildren()) {
        wxUpdateUIEvent update(child->GetId());
        update.SetEventObject(child);
        GetEventHandler()->ProcessEvent(update);
        if (update.GetSetEnabled() && update.GetEnabled() != child->IsEnabled()) {
            child->Enable(update.GetEnabled());
            child->Refresh();
        }
    }
}
