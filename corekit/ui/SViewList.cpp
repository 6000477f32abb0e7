/*
 * Shows one page at a time out of two stacks of child windows, the last entry of m_back being the
 * visible one. Push, Back and Forward first move entries between the stacks and then hand the
 * leaving and the arriving page to ShowPage, which relies on the new page already being on top.
 * Closing asks a page's CanClose before it is taken off its stack, and when CloseView empties the
 * back stack the forward pages are asked too before the tab is deleted. Menu commands and their
 * enabling reach the same stacks through the two ids given to Create.
 */
#include "corekit/ui/SViewList.h"

#include <algorithm>
#include <wx/toplevel.h>

#include "corekit/services/Failure.h"
#include "corekit/ui/DeleteLater.h"
#include "corekit/ui/NotebookKit.h"
#include "corekit/ui/SDocument.h"
#include "corekit/ui/SNotebook.h"
#include "corekit/ui/SView.h"

namespace {
constexpr const char* kFile = "Corekit/SViewList.cpp";

// Searches from the top, so of a page held twice only the upper entry goes.
bool TakeOff(std::vector<wxWindow*>& stack, wxWindow* page) {
    auto it = std::find(stack.rbegin(), stack.rend(), page);
    if (it == stack.rend()) return false;
    // The base of a reverse iterator lies one element further on, hence the next: in [A, B, C]
    // with B found, it.base() is C and next(it).base() is B.
    stack.erase(std::next(it).base());
    return true;
}

bool RefusesToLeave(wxWindow* page) {
    auto* view = dynamic_cast<SView*>(page);
    return view && !view->CanLeave();
}

SNotebook* NotebookOf(wxWindow* stack) {
    wxWindow* parent = stack->GetParent();
    if (auto* notebook = dynamic_cast<SNotebook*>(parent)) return notebook;
    if (dynamic_cast<NotebookKit*>(parent) && parent->GetParent()) return dynamic_cast<SNotebook*>(parent->GetParent());
    return nullptr;
}
}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(SViewList, wxWindow);

wxBEGIN_EVENT_TABLE(SViewList, wxWindow)
    EVT_SIZE(SViewList::OnSize)
wxEND_EVENT_TABLE()

bool SViewList::Create(wxWindow* parent, int id, int backId, int forwardId) {
    if (!wxWindow::Create(parent, id, wxDefaultPosition, wxDefaultSize, 0, "SViewList")) return false;
    m_back.clear();
    m_forward.clear();
    m_backId = backId;
    m_forwardId = forwardId;
    for (int commandId : {backId, forwardId}) {
        if (commandId <= 0) continue;
        Bind(wxEVT_MENU, &SViewList::OnBackForward, this, commandId);
        Bind(wxEVT_UPDATE_UI, &SViewList::OnUpdateBackForward, this, commandId);
    }
    return true;
}

void SViewList::Push(SView* view) {
    if (!view) {
        SAssert(false, kFile, 120, __DATE__);
        return;
    }
    wxWindow* old = TopPage();
    m_back.push_back(view);
    ShowPage(old, view);
}

// Needs the shown page and one below it: with 2 entries the index is 0, with 1 the subtraction
// would wrap around, so the size is tested first.
bool SViewList::CanGoBack() const { return m_back.size() >= 2 && m_back[m_back.size() - 2]; }

bool SViewList::Back() {
    if (!CanGoBack() || RefusesToLeave(m_back.back())) return false;
    wxWindow* top = m_back.back();
    m_back.pop_back();
    m_forward.push_back(top);
    ShowPage(top, m_back.back());
    return true;
}

// With no page shown (the back stack emptied by closing) there is nobody to ask.
bool SViewList::Forward() {
    if (!CanGoForward()) return false;
    wxWindow* old = TopPage();
    if (old && RefusesToLeave(old)) return false;
    wxWindow* page = m_forward.back();
    m_forward.pop_back();
    m_back.push_back(page);
    ShowPage(old, page);
    return true;
}

bool SViewList::Remove(wxWindow* page) { return TakeOff(m_back, page) || TakeOff(m_forward, page); }

void SViewList::DisposePage(wxWindow* page) {
    Remove(page);
    if (auto* view = dynamic_cast<SView*>(page)) {
        view->Dispose();
        return;
    }
    DeleteLater(page);
}

bool SViewList::CloseView(SView* view) {
    if (!view->CanClose()) return false;
    // Read before Remove, after which TopPage is already the page below.
    const bool shown = TopPage() == view;
    if (!Remove(view)) return false;
    if (shown) {
        if (wxWindow* below = TopPage()) {
            ShowPage(view, below);
        } else {
            view->Activate(false);
            view->Hide();
        }
    }
    // It agreed and has stored or dropped its record: it goes, whatever happens to the tab.
    view->Dispose();
    // The forward pages do not keep a tab open unasked: if one refuses, CloseAll goes forward to a
    // page and the tab stays. The result is true either way because the view itself is gone.
    if (!m_back.empty()) return true;
    if (CloseAll())
        DeleteTab();
    return true;
}

bool SViewList::CloseAll() {
    // A copy, since DisposePage changes both stacks during the loop. Back [A, B] with forward [C,
    // D] is asked in the order B, A, D, C.
    std::vector<wxWindow*> order(m_back.rbegin(), m_back.rend());
    order.insert(order.end(), m_forward.rbegin(), m_forward.rend());
    for (wxWindow* page : order) {
        auto* view = dynamic_cast<SView*>(page);
        if (!view || view->IsBeingDeleted()) continue;
        if (!view->CanClose()) {
            // The pages that agreed are gone; the tab keeps showing one of those that stay.
            if (m_back.empty())
                Forward();
            else if (!TopPage()->IsShown())
                ShowPage(nullptr, TopPage());
            return false;
        }
        DisposePage(view);
    }
    return true;
}

// A neighbour in the history is reached by Back or Forward, which may refuse; a page further away
// is taken out and pushed, so [A, B, C] with A wanted becomes [B, C, A].
bool SViewList::BringToFront(wxWindow* page) {
    if (TopPage() == page) return true;
    if (CanGoBack() && m_back[m_back.size() - 2] == page) return Back();
    if (CanGoForward() && m_forward.back() == page) return Forward();
    if (!Remove(page)) return false;
    auto* view = dynamic_cast<SView*>(page);
    if (!view) return false;
    Push(view);
    return true;
}

void SViewList::ShowPage(wxWindow* old, wxWindow* page) {
    if (!page) {
        SAssert(false, kFile, 300, __DATE__);
        return;
    }
    if (old && old != page) {
        if (auto* view = dynamic_cast<SView*>(old)) view->Activate(false);
        old->Hide();
    }
    if (page->GetParent() != this) page->Reparent(this);
    page->Show();
    if (auto* view = dynamic_cast<SView*>(page)) {
        view->Activate(true);
        UpdateTabTitle(view);
        view->Update(nullptr);
    }
    LayoutTop();
    // Enabling of the back and forward commands depends on the stacks, so it is brought up to date
    // at once.
    if (wxWindow* top = wxGetTopLevelParent(this)) top->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    page->Refresh();
    page->Update();
}

void SViewList::LayoutTop() {
    wxWindow* top = TopPage();
    if (!top) return;
    const wxSize size = GetClientSize();
    // The page gets at least 10 by 10 pixels, even while the stack has no size: 0 by 300 gives a
    // page of 10 by 300.
    top->SetSize(0, 0, std::max(size.x, 10), std::max(size.y, 10));
    top->Refresh();
    top->Update();
}

void SViewList::UpdateTabTitle(SView* view) {
    if (SNotebook* notebook = NotebookOf(this)) notebook->SetPageTitle(this, view->GetTitle(), view->GetViewType());
}

void SViewList::DeleteTab() {
    if (SNotebook* notebook = NotebookOf(this)) {
        notebook->DestroyPage(this);
        return;
    }
    // Deferred because methods of this object, such as CloseView, are still on the call stack.
    DeleteLater(this);
}

SView* SViewList::CloudListOnTop() const {
    auto* view = dynamic_cast<SView*>(TopPage());
    return view && view->resourceId == SView::kCloudList ? view : nullptr;
}

void SViewList::OnBackForward(wxCommandEvent& event) {
    const int id = event.GetId();
    if (id == m_backId) {
        // A cloud list on top may use the back command for itself; the stack then stays as it is.
        if (SView* cloud = CloudListOnTop()) {
            SDocument* document = cloud->GetDocument();
            if (document && document->HandlesBackInView(cloud)) {
                document->GoBackInView(cloud);
                return;
            }
        }
        if (CanGoBack()) {
            Back();
            return;
        }
    }
    if (id == m_forwardId && CanGoForward()) Forward();
}

void SViewList::OnUpdateBackForward(wxUpdateUIEvent& event) {
    const int id = event.GetId();
    if (id == m_backId) {
        if (m_back.empty()) {
            event.Enable(false);
        } else if (SView* cloud = CloudListOnTop()) {
            SDocument* document = cloud->GetDocument();
            event.Enable(document && document->HandlesBackInView(cloud));
        } else {
            event.Enable(CanGoBack());
        }
    } else if (id == m_forwardId) {
        event.Enable(CanGoForward());
    } else {
        event.Skip();
    }
}

void SViewList::OnSize(wxSizeEvent&) {
    LayoutTop();
    Refresh();
}
