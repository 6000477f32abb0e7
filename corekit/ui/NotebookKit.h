#pragma once
#include <wx/aui/auibook.h>

// The tab kit under the view notebook, on the toolkit's AUI notebook. It offers the operations
// the view notebook relies on: pages with texts and icons, the selection with its changing and
// changed notifications, deleting every page, the tab colours, and the vetoable page-closing
// notification (then page-closed) when the user closes a tab (a middle click on it).
class NotebookKit : public wxAuiNotebook {
public:
    // Style bits: tabs in the plain look, tabs that cannot be dragged, no navigation buttons,
    // no close button.
    enum : long { kPlainTabs = 256, kNoDrag = 128, kNoNavigation = 16, kNoCloseButton = 8 };

    NotebookKit() = default;
    bool Create(wxWindow* parent, int id, long kitStyle, const wxString& name);

    // Selects by index, sending the page-changing and page-changed notifications.
    int SelectPage(size_t index) { return SetSelection(index); }
    // The user's close of a tab: page-closing (vetoable), then the page goes and page-closed
    // follows. True when the page went.
    bool CloseByUser(size_t index);

    void SetTabAreaColour(const wxColour& colour);
    void SetActiveTabColour(const wxColour& colour);
    void SetGradientColours(const wxColour& start, const wxColour& end, const wxColour& border);
    void SetActiveTabTextColour(const wxColour& colour);
    void SetNonActiveTabTextColour(const wxColour& colour);

    long GetKitStyle() const { return m_kitStyle; }
    const wxColour& GetTabAreaColour() const { return m_tabArea; }
    const wxColour& GetActiveTabColour() const { return m_activeTab; }
    const wxColour& GetGradientStart() const { return m_gradientStart; }
    const wxColour& GetGradientEnd() const { return m_gradientEnd; }
    const wxColour& GetGradientBorder() const { return m_gradientBorder; }
    const wxColour& GetActiveTabTextColour() const { return m_activeText; }
    const wxColour& GetNonActiveTabTextColour() const { return m_nonActiveText; }

private:
    void OnMiddleUp(wxAuiNotebookEvent& event);

    long m_kitStyle = 0;
    wxColour m_tabArea, m_activeTab, m_gradientStart, m_gradientEnd, m_gradientBorder, m_activeText, m_nonActiveText;
};
