#pragma once
#include <vector>
#include <wx/window.h>

class SView;

// One tab of the view notebook: a stack of pages of which the top of the back stack is shown,
// with a browser-like history. Back moves the shown page onto the forward stack, Forward brings
// it back; pushing a page keeps the forward history. The pages are child windows of the stack.
class SViewList : public wxWindow {
public:
    SViewList() = default;
    // backId and forwardId above 0 bind those commands and their enabling.
    bool Create(wxWindow* parent, int id, int backId, int forwardId);

    void Push(SView* view);
    bool Back();
    bool Forward();
    // Closes one page with its questions; the last page that goes takes the tab with it.
    bool CloseView(SView* view);
    // Closes every page that agrees, from the shown one down, then the forward pages from the
    // top; stops at the first that refuses, which stays with the pages not asked yet. A stack
    // left without pages removes its tab.
    bool CloseAll();
    bool BringToFront(wxWindow* page);
    bool Remove(wxWindow* page);
    void ShowPage(wxWindow* old, wxWindow* page);
    void UpdateTabTitle(SView* view);
    void DeleteTab();

    const std::vector<wxWindow*>& BackStack() const { return m_back; }
    const std::vector<wxWindow*>& ForwardStack() const { return m_forward; }
    wxWindow* TopPage() const { return m_back.empty() ? nullptr : m_back.back(); }
    bool CanGoBack() const;
    bool CanGoForward() const { return !m_forward.empty() && m_forward.back(); }

private:
    void LayoutTop();
    // The page leaves both stacks and the window is deleted once the current event is over.
    void DisposePage(wxWindow* page);
    void OnBackForward(wxCommandEvent& event);
    void OnUpdateBackForward(wxUpdateUIEvent& event);
    void OnSize(wxSizeEvent& event);
    SView* CloudListOnTop() const;

    std::vector<wxWindow*> m_back;
    std::vector<wxWindow*> m_forward;
    int m_forwardId = 0;
    int m_backId = 0;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(SViewList);
    wxDECLARE_EVENT_TABLE();
};
