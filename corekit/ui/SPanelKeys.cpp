// The pane's keys and focus: Enter and Escape as Ok and Cancel, typing over an estimate, the
// template's key callback, Tab through the form's controls, and the focus remembered per pane
// and given back at idle time.
#include <algorithm>
#include <vector>
#include <wx/bookctrl.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/srchctrl.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "corekit/services/Corekit.h"
#include "corekit/ui/Appearance.h"
#include "corekit/ui/FieldControls.h"
#include "corekit/ui/PaneKeys.h"
#include "corekit/ui/SBook.h"
#include "corekit/ui/SDialogTemplate.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SView.h"
#include "corekit/ui/ToolkitFocus.h"

namespace {
bool IsEnter(int key) { return key == WXK_RETURN || key == WXK_NUMPAD_ENTER; }

bool IsMultiLineText(wxWindow* window) {
    auto* text = dynamic_cast<wxTextCtrl*>(window);
    return text && text->IsMultiLine();
}

// The pick list and the search field belong to the pane, or to the pane around a title bar.
wxWindow* FindHere(SPanel* pane, int id) {
    wxWindow* found = SPanel::FindControl(pane, id);
    return found || !pane->GetParent() ? found : SPanel::FindControl(pane->GetParent(), id);
}

// Ok or Cancel from a key. A view takes them as the menu commands its title bar's buttons send;
// a pane elsewhere (inside another pane) as the button of its parent.
void PostOkCancel(SPanel* pane, int id) {
    SView* view = SPanel::GetParentView(pane);
    wxWindow* target = view ? view : pane->GetParent();
    if (!target) return;
    auto* command = new wxCommandEvent(view ? wxEVT_MENU : wxEVT_BUTTON, id);
    command->SetEventObject(pane);
    target->GetEventHandler()->QueueEvent(command);
}

// A window that holds controls rather than being one: Tab passes through it, never stops on it.
bool IsContainer(wxWindow* window) {
    return !dynamic_cast<wxControl*>(window) || dynamic_cast<wxBookCtrlBase*>(window) ||
           dynamic_cast<wxStaticBox*>(window);
}

// The controls Tab stops at below a window, in the order of its windows.
void CollectTabStops(wxWindow* window, std::vector<wxWindow*>& stops) {
    for (wxWindow* child : window->GetChildren()) {
        if (child->IsTopLevel() || !child->IsShown() || !child->IsEnabled()) continue;
        if (IsContainer(child))
            CollectTabStops(child, stops);
        else if (child->AcceptsFocusFromKeyboard())
            stops.push_back(child);
    }
}

std::vector<wxWindow*> TabStops(wxWindow* window) {
    std::vector<wxWindow*> stops;
    CollectTabStops(window, stops);
    return stops;
}

// Whether a record is shown in the window or below it.
bool HoldsData(wxWindow* window) {
    if (auto* pane = dynamic_cast<SPanel*>(window); pane && pane->HasData()) return true;
    for (wxWindow* child : window->GetChildren())
        if (!child->IsTopLevel() && HoldsData(child)) return true;
    return false;
}

// The pane whose controls Tab goes through from the focused window: the outermost one around it
// within its view or its window, so that a page of a book, or a list with a search pane above
// it, is walked as one form. Null where that pane shows no record (tool bars, a plain list):
// there the toolkit's Tab stays.
SPanel* TabForm(wxWindow* focus) {
    SPanel* form = nullptr;
    for (wxWindow* up = focus; up && !up->IsTopLevel() && !dynamic_cast<SView*>(up); up = up->GetParent())
        if (auto* pane = dynamic_cast<SPanel*>(up)) form = pane;
    return form && HoldsData(form) ? form : nullptr;
}

// The scroll position along one direction that shows the span [low, high) of a window in a
// visible room of `room` pixels, low and high relative to the room; a span longer than the room
// shows its beginning.
int ShowingSpan(int start, int unit, int low, int high, int room) {
    if (unit <= 0) return start;
    if (low < 0) return start - (-low + unit - 1) / unit;
    if (high - low > room) return low < room ? start : start + low / unit;
    if (high > room) return start + (high - room + unit - 1) / unit;
    return start;
}

// Scrolls a pane so that a window below it shows whole.
void ScrollIntoView(SPanel* pane, wxWindow* window) {
    if (!window || !pane->IsShownOnScreen()) return;
    int unitX = 0, unitY = 0;
    pane->GetScrollPixelsPerUnit(&unitX, &unitY);
    if (!unitX && !unitY) return;
    const wxSize room = pane->GetClientSize();
    const wxRect shown(pane->ScreenToClient(window->GetScreenPosition()), window->GetSize());
    const wxPoint start = pane->GetViewStart();
    const wxPoint wanted(ShowingSpan(start.x, unitX, shown.GetLeft(), shown.GetRight() + 1, room.x),
                         ShowingSpan(start.y, unitY, shown.GetTop(), shown.GetBottom() + 1, room.y));
    if (wanted != start) pane->Scroll(wanted);
}

// Tab or Shift+Tab alone, not meant for a control that takes Tab as text.
bool IsTabMove(const wxKeyEvent& event) {
    if (event.GetKeyCode() != WXK_TAB) return false;
    const int modifiers = event.GetModifiers() & ~wxMOD_SHIFT;
    if (modifiers != wxMOD_NONE) return false;
    const wxWindow* focus = wxWindow::FindFocus();
    return !focus || !focus->HasFlag(wxTE_PROCESS_TAB) || !dynamic_cast<const wxTextCtrl*>(focus);
}
}  // namespace

void SPanel::OnKeyDown(wxKeyEvent& event) {
    if (!HasData()) {
        event.Skip();
        return;
    }
    const int id = event.GetId();
    const int key = event.GetKeyCode();
    const bool plain = HasNoModifiers(event);
    if (id < 0) {
        // The pane's own keys: Enter in a search control runs its handler.
        auto* search = dynamic_cast<wxSearchCtrl*>(FindFocus());
        if (!search) search = FindFocus() ? dynamic_cast<wxSearchCtrl*>(FindFocus()->GetParent()) : nullptr;
        SDialogTemplate* dialogTemplate = GetTemplate();
        if (IsEnter(key) && search && dialogTemplate && dialogTemplate->HasHandler(search->GetId())) {
            TransferData(true);
            dialogTemplate->CallHandler(search->GetId(), this, &m_workingCopy);
        }
        event.Skip();
        return;
    }
    wxWindow* control = FindControl(this, id);
    if (IsEnter(key) && plain) {
        wxWindow* multi = id == 0 && IsMultiLineText(FindFocus()) ? FindFocus()
                          : IsMultiLineText(control)                ? control
                                                                    : nullptr;
        if (multi) {
            static_cast<wxTextCtrl*>(multi)->WriteText("\n");
            return;
        }
        if (dynamic_cast<wxListCtrl*>(control)) {
            event.Skip();
            return;
        }
        if (dynamic_cast<wxDialog*>(GetParent())) {
            TransferData(true);
            Finish(kOkId);
            return;
        }
        if (!IgnoresEnterEscape(this)) PostOkCancel(this, kOkId);
        return;
    }
    if (key != WXK_TAB && m_workingCopy.HasField(id)) {
        // The user types over a computed estimate: the field is overridden from now on.
        const int companion = m_workingCopy.GetOverrideFieldId(id);
        if (companion > 0 && m_workingCopy.GetInt(companion) == 0) {
            SetFieldOverride(&m_workingCopy, id, true);
            if (control) {
                control->SetBackgroundColour(OverrideBackground(true, IsDarkMode()));
                control->Refresh();
            }
        }
    }
    if (key == WXK_ESCAPE && plain) {
        if (!IgnoresEnterEscape(this)) PostOkCancel(this, kCancelId);
        return;
    }
    SDialogTemplate* dialogTemplate = GetTemplate();
    if (dialogTemplate && dialogTemplate->CallKeyHandler(id, this, &m_workingCopy, event)) return;
    event.Skip();
}

void SPanel::OnSearchKey(wxKeyEvent& event) {
    const int key = event.GetUnicodeKey() != WXK_NONE ? static_cast<int>(event.GetUnicodeKey()) : event.GetKeyCode();
    auto* search = dynamic_cast<wxSearchCtrl*>(FindHere(this, kSearchId));
    const bool up = key == WXK_UP || key == WXK_NUMPAD_UP;
    if (up || key == WXK_DOWN || key == WXK_NUMPAD_DOWN) {
        if (auto* list = dynamic_cast<wxListCtrl*>(FindHere(this, kPickListId))) {
            const long row = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) + (up ? -1 : 1);
            if (row >= 0 && row < list->GetItemCount()) {
                list->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                   wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
                list->EnsureVisible(row);
                // The toolkit's list reports no selection it did not make itself; the picker
                // copies the record it is told of.
                wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, list->GetId());
                selected.m_itemIndex = row;
                selected.SetEventObject(list);
                list->GetEventHandler()->ProcessEvent(selected);
            }
            pendingFocusId = kPickListId;
        }
        return;
    }
    if (IsEnter(key) && HasNoModifiers(event)) {
        // Enter chooses the row the search left selected, as a double click on it does; without
        // a selected row it does nothing.
        auto* list = dynamic_cast<wxListCtrl*>(FindHere(this, kPickListId));
        const long row = list ? list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) : -1;
        if (row >= 0) {
            wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
            activated.m_itemIndex = row;
            activated.SetEventObject(list);
            list->GetEventHandler()->ProcessEvent(activated);
        }
        return;
    }
    const int modifiers = event.GetModifiers();
    const bool undo = (key == 'Z' || key == 'z' || key == 0x1A) &&
                      (modifiers == wxMOD_CONTROL || modifiers == wxMOD_RAW_CONTROL);
    if (undo && search) {
        search->Undo();
        return;
    }
    if (key == WXK_ESCAPE && search) {
        search->Clear();
        return;
    }
    event.Skip();
}

void SPanel::OnCharHook(wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    // The toolkit's own traversal stops on containers and leaves the form; the form's Tab goes
    // through its controls. An inner pane lets the key go on up to its form.
    if (IsTabMove(event) && TabForm(FindFocus()) == this) {
        MoveFocus(event.ShiftDown());
        return;
    }
    auto* text = dynamic_cast<wxTextCtrl*>(FindFocus());
    // Command+Z belongs to the document's undo; the field only forgets that it was edited.
    if ((key == 'Z' || key == 'z') && event.GetModifiers() == wxMOD_CMD && text) {
        text->DiscardEdits();
        return;
    }
    if (key == WXK_ESCAPE && HasNoModifiers(event) && !dynamic_cast<wxDialog*>(GetParent())) {
        OnKeyDown(event);
        return;
    }
    event.DoAllowNextEvent();
    event.Skip();
}

SPanel* SPanel::InnermostPane() {
    SPanel* pane = this;
    // Each step goes one window down, so the walk ends; the bound only guards against a cycle
    // of active-child links that the application set by mistake.
    for (int depth = 0; depth < 64; ++depth) {
        if (pane->activeChild && pane->activeChild != pane) {
            pane = pane->activeChild;
        } else if (auto* book = dynamic_cast<SBook*>(pane); book && book->GetCurrentPage()) {
            pane = book->GetCurrentPage();
        } else {
            break;
        }
    }
    return pane;
}

void SPanel::OnChildFocus(wxChildFocusEvent& event) {
    previousFocusId = lastFocusId;
    if (HasData()) RememberFocus();
    event.Skip();
}

bool SPanel::ShouldScrollToChildOnFocus(wxWindow* child) {
    const wxWindow* top = wxGetTopLevelParent(this);
    return top && top->IsShown() && wxScrolledWindow::ShouldScrollToChildOnFocus(child);
}

void SPanel::OnChosen(wxCommandEvent& event) {
    event.Skip();
    // GTK tells no pane when a drop-down takes the focus; choosing in it shows that it has it, so
    // that the frame's activation after the popup gives the focus back to it.
    auto* control = dynamic_cast<wxWindow*>(event.GetEventObject());
    if (HasData() && control && control->GetId() != InnermostPane()->lastFocusId) {
        previousFocusId = lastFocusId;
        RememberControl(control);
    }
}

void SPanel::RememberFocus() {
    if (wxWindow* focus = FindFocus()) RememberControl(focus);
}

void SPanel::RememberToolkitFocus() {
    if (!HasData()) return;
    if (wxWindow* control = ToolkitFocusBelow(this)) RememberControl(control);
}

void SPanel::RememberControl(wxWindow* control) { InnermostPane()->lastFocusId = control->GetId(); }

void SPanel::FocusDefault() {
    SPanel* pane = InnermostPane();
    if (pane->lastFocusId != 0 && FindControl(pane, pane->lastFocusId))
        pane->pendingFocusId = pane->lastFocusId;
    else
        pane->FocusFirst(false);
    pane->Refresh();
}

int SPanel::FocusedControlId() const {
    // A control made of several windows holds the focus in an inner one without an id of its own.
    for (wxWindow* window = FindFocus(); window && window != this; window = window->GetParent())
        if (window->GetId() > 0 && IsDescendant(window)) return window->GetId();
    return 0;
}

void SPanel::KeepFocus(int controlId) {
    if (FindControl(this, controlId))
        pendingFocusId = controlId;
    else
        FocusFirst(false);
}

bool SPanel::FocusFirst(bool last) {
    const std::vector<wxWindow*> stops = TabStops(this);
    if (stops.empty()) return false;
    wxWindow* chosen = last ? stops.back() : stops.front();
    pendingFocusId = chosen->GetId();
    if (auto* text = dynamic_cast<wxTextCtrl*>(chosen); text && !last) text->SelectAll();
    return true;
}

bool SPanel::MoveFocus(bool backward) {
    const std::vector<wxWindow*> stops = TabStops(this);
    if (stops.empty()) return false;
    wxWindow* focus = FindFocus();
    // A control made of several windows (a search field) holds the focus in one of its own.
    const auto at = std::find_if(stops.begin(), stops.end(), [focus](wxWindow* stop) {
        return focus && (stop == focus || stop->IsDescendant(focus));
    });
    const size_t count = stops.size();
    size_t next = backward ? count - 1 : 0;
    if (at != stops.end()) next = (static_cast<size_t>(at - stops.begin()) + (backward ? count - 1 : 1)) % count;
    wxWindow* chosen = stops[next];
    chosen->SetFocusFromKbd();
    // A drop-down tells no pane of the focus it took (GTK): the pane notes every stop it reaches.
    if (HasData()) RememberControl(chosen);
    if (auto* text = dynamic_cast<wxTextCtrl*>(chosen); text && !text->IsMultiLine()) text->SelectAll();
    // The toolkit scrolls at most the pane right around the control, and not at all for a list;
    // every pane around it (the recipe window around its pages) brings it into view.
    for (wxWindow* up = chosen->GetParent(); up && !up->IsTopLevel(); up = up->GetParent())
        if (auto* pane = dynamic_cast<SPanel*>(up)) ScrollIntoView(pane, chosen);
    return true;
}
