#pragma once
#include <wx/window.h>

class NotebookKit;
class wxAuiNotebookEvent;

// The tabbed area of the main frame: each tab holds one view stack (SViewList). It dresses the
// tab kit in the theme's colours and the resource icons, hides it while there is no tab, asks a
// tab's views before the tab closes, and deactivates and activates views as tabs change.
class SNotebook : public wxWindow {
public:
    static constexpr int kKitId = 3650;
    // Plain tabs, no dragging, no navigation buttons, no close button.
    static constexpr long kKitStyle = 408;

    SNotebook() = default;
    bool Create(wxWindow* parent, int id);

    // Inserted after the current tab when afterCurrent and that is not the end, else appended.
    bool AddPage(wxWindow* page, const wchar_t* title, int iconRid, bool select, bool afterCurrent);
    void SetPageTitle(wxWindow* page, const wxString& title, int iconRid);
    wxWindow* GetCurrentPage() const;
    bool SelectPage(wxWindow* page);
    // Asks every tab in order; a tab whose views all agreed is removed; false at the first refusal.
    bool CanCloseAll();
    bool DeleteAllPages(bool force);
    // Takes the page off the tabs and deletes it once the current event is over.
    void DestroyPage(wxWindow* page);
    void ApplyTheme();
    void UpdateTabsShown();

    NotebookKit* GetKit() const { return m_kit; }
    // The theme's tab-area, tab and gradient colours on any notebook of the kit.
    static void ApplyThemeColours(NotebookKit& kit);

private:
    void ApplyColours();
    void UpdateFrameUI();
    void OnPageClosing(wxAuiNotebookEvent& event);
    void OnPageChanging(wxAuiNotebookEvent& event);
    void OnPageChanged(wxAuiNotebookEvent& event);
    void OnPageClosed(wxAuiNotebookEvent&) {}
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);

    NotebookKit* m_kit = nullptr;  // a child window

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(SNotebook);
    wxDECLARE_EVENT_TABLE();
};
