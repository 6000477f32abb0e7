#pragma once
#include <memory>
#include <vector>

#include "corekit/ui/SPanel.h"

class SGroup;

// A pane that holds other panes as pages and shows one at a time. Each page has an id, usually
// a command id: a menu, ribbon or tab-button command with that id selects the page. The tab
// strip (a forwarding pane of one command button per page) is hidden as soon as the book has a
// usable size, so pages are normally chosen by commands.
class SBook : public SPanel {
public:
    static constexpr int kMinUsableSize = 35;  // pixels each way before the strip hides

    SBook(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
          const wxSize& size = wxDefaultSize, long style = 0);

    // Appends a hidden page and its tab button; menu commands with the id select it.
    void AddPage(SPanel* page, int pageId);
    // Once, after the pages: the strip builds the tab buttons.
    void CreateTabs();
    SPanel* GetCurrentPage() const;
    int GetCurrentIndex() const { return m_current; }
    // The id of the page shown; 0 for a book without pages.
    int GetCurrentPageId() const { return m_current >= 0 && m_current < GetPageCount() ? m_pageIds[m_current] : 0; }
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    SPanel* GetTabStrip() const { return m_tabStrip; }
    // Not vetoed here: callers that must respect CanLeave ask the current page first.
    void SelectPage(int index, bool silent = false);
    // The first page with the id; true when a page has it.
    bool SelectPageById(int pageId);
    void EnablePage(int pageId, bool enable);
    // The first page with the id; true for an id that no page has.
    bool IsPageEnabled(int pageId) const;
    bool IsPageEnabledAt(int index) const { return index >= 0 && index < GetPageCount() && m_pageEnabled[index]; }
    void SetTabState(int pageId, bool selected);

    // The current page's values.
    bool TransferData(bool fromWindow) override;
    void OnSize(wxSizeEvent& event) override;

private:
    void OnClose(wxCloseEvent& event);
    void OnPageCommand(wxCommandEvent& event);
    // The book's parent when it is a pane: its stored and virtual sizes follow the page.
    void TakePageSize(SPanel* page);

    std::vector<int> m_pageIds;
    std::vector<int> m_pageEnabled;  // 1 enabled, 0 disabled
    std::vector<SPanel*> m_pages;    // child windows of the book
    SPanel* m_tabStrip = nullptr;
    std::unique_ptr<SGroup> m_tabGroup;  // the strip takes it in CreateTabs
    int m_current = 0;

    wxDECLARE_CLASS(SBook);
};
