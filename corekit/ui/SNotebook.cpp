/*
 * Keeps a child tab kit filled with pages and matches its visibility to their number. Create makes
 * the kit and the page methods work through m_kit, so Create has to succeed first. Adding,
 * destroying and resizing meet in UpdateTabsShown, which either hides an empty kit and leaves the
 * painted background in view, or fits the kit to the client area. Kit events come back the other
 * way: a closing tab asks its view stack, and a change of tab deactivates one view and activates
 * the next.
 */
#include "corekit/ui/SNotebook.h"

#include <algorithm>
#include <wx/dcclient.h>
#include <wx/toplevel.h>

#include "corekit/services/Corekit.h"
#include "corekit/ui/BResourceIcons.h"
#include "corekit/ui/DeleteLater.h"
#include "corekit/ui/NotebookKit.h"
#include "corekit/ui/STheme.h"
#include "corekit/ui/SView.h"
#include "corekit/ui/SViewList.h"

namespace {
constexpr int kFormStyle = 4;

// Null when the page is null, is no view stack or has something other than a view on top; the tab
// handlers then skip activation.
SView* CurrentView(wxWindow* page) {
    auto* stack = dynamic_cast<SViewList*>(page);
    return stack ? dynamic_cast<SView*>(stack->TopPage()) : nullptr;
}
}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(SNotebook, wxWindow);

wxBEGIN_EVENT_TABLE(SNotebook, wxWindow)
    EVT_AUINOTEBOOK_PAGE_CLOSE(SNotebook::kKitId, SNotebook::OnPageClosing)
    EVT_AUINOTEBOOK_PAGE_CHANGING(SNotebook::kKitId, SNotebook::OnPageChanging)
    EVT_AUINOTEBOOK_PAGE_CHANGED(SNotebook::kKitId, SNotebook::OnPageChanged)
    EVT_AUINOTEBOOK_PAGE_CLOSED(SNotebook::kKitId, SNotebook::OnPageClosed)
    EVT_SIZE(SNotebook::OnSize)
    EVT_PAINT(SNotebook::OnPaint)
wxEND_EVENT_TABLE()

bool SNotebook::Create(wxWindow* parent, int id) {
    if (!wxWindow::Create(parent, id, wxDefaultPosition, wxDefaultSize, wxSUNKEN_BORDER, "SNotebook")) return false;
    m_kit = new NotebookKit;
    m_kit->Create(this, kKitId, kKitStyle, "Flat Notebook");
    m_kit->SetTabCtrlHeight(Corekit::Get().m_ypix + 10);
    m_kit->SetImageList(ResourceIcons().GetImageList());
    ApplyColours();
    m_kit->SetActiveTabTextColour(Theme().GetColour(STheme::TitleText));
    m_kit->SetNonActiveTabTextColour(Theme().GetColour(STheme::FormText));
    m_kit->Hide();
    return true;
}

void SNotebook::ApplyThemeColours(NotebookKit& kit) {
    const wxColour notebook = Theme().GetColour(STheme::TitleTop);
    const wxColour border = Theme().GetColour(STheme::TitleBottom);
    kit.SetTabAreaColour(notebook);
    kit.SetActiveTabColour(notebook);
    kit.SetBackgroundColour(notebook);
    kit.SetGradientColours(notebook, border, border);
}

void SNotebook::ApplyColours() { ApplyThemeColours(*m_kit); }

void SNotebook::ApplyTheme() {
    ApplyColours();
    m_kit->SetNonActiveTabTextColour(Theme().GetColour(STheme::GradientBottom));
    m_kit->Refresh();
    Refresh();
}

bool SNotebook::AddPage(wxWindow* page, const wchar_t* title, int iconRid, bool select, bool afterCurrent) {
    const int current = m_kit->GetSelection();
    // With three tabs and the second current, at is 2 and the page is inserted there; with the
    // third current, at is 3, not below the count, and it is appended. No selection (-1) gives 1.
    const size_t at = current < 0 ? 1 : static_cast<size_t>(current) + 1;
    const wxString text = title ? title : L"";
    const int image = ResourceIcons().GetIconIndex16(iconRid);
    if (afterCurrent && at < m_kit->GetPageCount())
        m_kit->InsertPage(at, page, text, select, image);
    else
        m_kit->AddPage(page, text, select, image);
    UpdateTabsShown();
    UpdateFrameUI();
    return true;
}

void SNotebook::SetPageTitle(wxWindow* page, const wxString& title, int iconRid) {
    const int index = m_kit->GetPageIndex(page);
    if (index < 0) return;
    m_kit->SetPageImage(index, ResourceIcons().GetIconIndex16(iconRid));
    m_kit->SetPageText(index, title);
}

wxWindow* SNotebook::GetCurrentPage() const {
    const int index = m_kit->GetSelection();
    return index < 0 ? nullptr : m_kit->GetPage(index);
}

bool SNotebook::SelectPage(wxWindow* page) {
    // Without the null test, a null page would match the null current page of an empty notebook
    // and count as selected.
    if (page && page == GetCurrentPage()) return true;
    const int index = m_kit->GetPageIndex(page);
    if (index < 0) return false;
    m_kit->SelectPage(index);
    return true;
}

bool SNotebook::CanCloseAll() {
    std::vector<wxWindow*> pages;
    // The pages are copied first because DestroyPage takes tabs off the kit, which would shift the
    // indices of a loop running over it. A refusal stops the loop, but tabs already agreed to stay
    // removed.
    for (size_t i = 0; i < m_kit->GetPageCount(); ++i) pages.push_back(m_kit->GetPage(i));
    for (wxWindow* page : pages) {
        auto* stack = dynamic_cast<SViewList*>(page);
        if (!stack) continue;
        if (!stack->CloseAll()) return false;
        // Its views have gone: the tab would show nothing.
        DestroyPage(stack);
    }
    return true;
}

bool SNotebook::DeleteAllPages(bool force) {
    if (!force && !CanCloseAll()) return false;
    m_kit->DeleteAllPages();
    UpdateTabsShown();
    return true;
}

void SNotebook::DestroyPage(wxWindow* page) {
    const int index = m_kit->GetPageIndex(page);
    // Off the tabs first, so that the kit no longer refers to the page when the delayed deletion
    // comes. A page without a tab is still deleted.
    if (index >= 0) m_kit->RemovePage(index);
    DeleteLater(page);
    UpdateTabsShown();
}

void SNotebook::UpdateTabsShown() {
    if (m_kit->GetPageCount() == 0) {
        m_kit->Hide();
        Refresh();
        return;
    }
    int width = GetClientSize().x;
    int height = GetClientSize().y;
    EnsureMinSize(width, height, 30);
    m_kit->SetSize(0, 0, width, height);
    m_kit->Show();
}

void SNotebook::UpdateFrameUI() {
    if (wxWindow* top = wxGetTopLevelParent(this)) top->UpdateWindowUI(wxUPDATE_UI_RECURSE);
}

// The tab the user closes (not necessarily the selected one) decides.
void SNotebook::OnPageClosing(wxAuiNotebookEvent& event) {
    const int index = event.GetSelection();
    // A page that is no view stack has nobody to ask, so it closes without a veto.
    auto* stack = index >= 0 ? dynamic_cast<SViewList*>(m_kit->GetPage(index)) : nullptr;
    if (stack && !stack->CloseAll()) event.Veto();
}

void SNotebook::OnPageChanging(wxAuiNotebookEvent& event) {
    // The selection has not moved yet, so the current page is still the one being left.
    if (SView* view = CurrentView(GetCurrentPage())) view->Activate(false);
    event.Skip();
}

void SNotebook::OnPageChanged(wxAuiNotebookEvent& event) {
    const int index = event.GetSelection();
    if (SView* view = CurrentView(index >= 0 ? m_kit->GetPage(index) : nullptr)) view->Activate(true);
    UpdateFrameUI();
    event.Skip();
}

void SNotebook::OnSize(wxSizeEvent&) { UpdateTabsShown(); }

void SNotebook::OnPaint(wxPaintEvent&) {
    // A paint handler must create this context even if it draws nothing, or some platforms keep
    // sending paint events.
    wxPaintDC dc(this);
    Theme().PaintBackground(this, dc, kFormStyle);
}
