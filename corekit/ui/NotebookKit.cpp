/*
 * Adapts the AUI notebook to the kit's style bits, closing events and tab colours. A middle click
 * goes through CloseByUser, which asks, deletes the page and then reports it gone.
 */
#include "corekit/ui/NotebookKit.h"

#include <wx/aui/tabart.h>

namespace {
// Three of the kit's bits switch something off, so a missing bit adds the AUI style: 24 (16 + 8)
// leaves tabs on top that can be dragged.
long AuiStyle(long kitStyle) {
    long style = wxAUI_NB_TOP;
    if (!(kitStyle & NotebookKit::kNoDrag)) style |= wxAUI_NB_TAB_MOVE;
    if (!(kitStyle & NotebookKit::kNoNavigation)) style |= wxAUI_NB_SCROLL_BUTTONS | wxAUI_NB_WINDOWLIST_BUTTON;
    if (!(kitStyle & NotebookKit::kNoCloseButton)) style |= wxAUI_NB_CLOSE_ON_ACTIVE_TAB;
    return style;
}
}  // namespace

bool NotebookKit::Create(wxWindow* parent, int id, long kitStyle, const wxString& name) {
    m_kitStyle = kitStyle;
    if (!wxAuiNotebook::Create(parent, id, wxDefaultPosition, wxDefaultSize, AuiStyle(kitStyle))) return false;
    SetName(name);
    // The notebook takes ownership of the art provider.
    if (kitStyle & kPlainTabs) SetArtProvider(new wxAuiGenericTabArt);
    Bind(wxEVT_AUINOTEBOOK_TAB_MIDDLE_UP, &NotebookKit::OnMiddleUp, this);
    return true;
}

bool NotebookKit::CloseByUser(size_t index) {
    if (index >= GetPageCount()) return false;
    wxAuiNotebookEvent closing(wxEVT_AUINOTEBOOK_PAGE_CLOSE, GetId());
    closing.SetSelection(static_cast<int>(index));
    closing.SetEventObject(this);
    // The event starts out allowed; a handler vetoes it to keep the page.
    GetEventHandler()->ProcessEvent(closing);
    if (!closing.IsAllowed()) return false;
    DeletePage(index);
    wxAuiNotebookEvent closed(wxEVT_AUINOTEBOOK_PAGE_CLOSED, GetId());
    // The index the page had; by now another page may stand there.
    closed.SetSelection(static_cast<int>(index));
    closed.SetEventObject(this);
    GetEventHandler()->ProcessEvent(closed);
    return true;
}

void NotebookKit::OnMiddleUp(wxAuiNotebookEvent& event) {
    if (event.GetSelection() >= 0) CloseByUser(static_cast<size_t>(event.GetSelection()));
}

void NotebookKit::SetTabAreaColour(const wxColour& colour) {
    m_tabArea = colour;
    GetArtProvider()->SetColour(colour);
}

void NotebookKit::SetActiveTabColour(const wxColour& colour) {
    m_activeTab = colour;
    GetArtProvider()->SetActiveColour(colour);
}

// Remembered for the getters, not passed to the art provider.
void NotebookKit::SetGradientColours(const wxColour& start, const wxColour& end, const wxColour& border) {
    m_gradientStart = start;
    m_gradientEnd = end;
    m_gradientBorder = border;
}

void NotebookKit::SetActiveTabTextColour(const wxColour& colour) {
    m_activeText = colour;
    SetForegroundColour(colour);
}

void NotebookKit::SetNonActiveTabTextColour(const wxColour& colour) { m_nonActiveText = colour; }
