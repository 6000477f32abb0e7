// The paged pane: pages with ids, their tab buttons, selection and the close veto.
#include "corekit/ui/SBook.h"

#include <algorithm>

#include "corekit/ui/SButton.h"
#include "corekit/ui/SGroup.h"
#include "corekit/ui/STheme.h"

// Known to the run-time class information by name; made only with its tab strip, never by name.
wxIMPLEMENT_CLASS(SBook, SPanel);

SBook::SBook(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : SPanel(parent, id, pos, size, style, "SPanel") {
    m_tabGroup = std::make_unique<SGroup>();
    m_tabGroup->orientation = wxHORIZONTAL;
    m_tabGroup->defaultItemFlags = SGroup::MediumIcon;
    // The strip exists from the start, but its buttons are only collected in m_tabGroup until
    // CreateTabs builds them.
    m_tabStrip = new SPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "SPanel");
    m_tabStrip->ForwardCommands(true);
    m_tabStrip->themeStyle = 2;
    Theme().SetStyle(m_tabStrip, 2);
    Bind(wxEVT_CLOSE_WINDOW, &SBook::OnClose, this);
}

// m_pages, m_pageIds and m_pageEnabled grow together and share one index. As m_current starts at
// 0, the first page added counts as current while still hidden; SelectPage is what shows it.
void SBook::AddPage(SPanel* page, int pageId) {
    if (!page) return;
    page->Hide();
    m_pages.push_back(page);
    if (m_pages.size() == 1) TakePageSize(page);
    const bool newId = std::find(m_pageIds.begin(), m_pageIds.end(), pageId) == m_pageIds.end();
    m_pageIds.push_back(pageId);
    m_pageEnabled.push_back(1);
    if (page->GetParent() != this) page->Reparent(this);
    // CreateTabs gives the group away, so a page added after it gets no tab button, though its
    // command still selects it.
    if (m_tabGroup) AddCommandItem(m_tabGroup.get(), pageId, 0);
    // One binding per id: the first page with the id answers.
    if (newId) Bind(wxEVT_MENU, &SBook::OnPageCommand, this, pageId);
}

void SBook::CreateTabs() {
    if (m_tabGroup) m_tabStrip->group = std::move(m_tabGroup);
    m_tabStrip->CreateControls();
    QueueSizeEvent(this);
}

SPanel* SBook::GetCurrentPage() const {
    // The upper bound matters for an empty book, where m_current is 0 but there is no page 0.
    return m_current >= 0 && m_current < GetPageCount() ? m_pages[m_current] : nullptr;
}

void SBook::TakePageSize(SPanel* page) {
    const wxSize best = page->GetBestSize();
    SetMinSize(best);
    if (auto* parentPane = dynamic_cast<SPanel*>(GetParent())) {
        // The parent's virtual size becomes the page's best size, so its scroll range fits the
        // page shown and not the one before.
        parentPane->bestSize = best;
        parentPane->SetVirtualSize(best);
    }
}

void SBook::SelectPage(int index, bool silent) {
    if (index < 0 || index >= GetPageCount()) return;
    SPanel* old = GetCurrentPage();
    SPanel* page = m_pages[index];
    // The old page is told and hidden before the new one shows, and m_current must not change
    // until its tab has been reset through it. Selecting the current page again skips this part
    // but still runs the rest.
    if (old && old != page) {
        old->OnActivate(false);
        old->Hide();
        SetTabState(m_pageIds[m_current], false);
    }
    page->Show();
    SetTabState(m_pageIds[index], true);
    m_current = index;
    // The scroll position belonged to the old page; the new one starts at its top left.
    if (auto* parentPane = dynamic_cast<SPanel*>(GetParent())) parentPane->Scroll(0, 0);
    // silent holds back only this call: the page being left is told in either case.
    if (!silent) page->OnActivate(true);
    page->Layout();
    TakePageSize(page);
    page->Refresh();
    page->Update();
    QueueSizeEvent(this);
}

bool SBook::SelectPageById(int pageId) {
    const auto found = std::find(m_pageIds.begin(), m_pageIds.end(), pageId);
    if (found == m_pageIds.end()) return false;
    const int index = static_cast<int>(found - m_pageIds.begin());
    // The page already shown is not activated a second time, yet the id counts as found.
    if (index != m_current) SelectPage(index, false);
    return true;
}

void SBook::OnPageCommand(wxCommandEvent& event) {
    // Skipping lets other handlers see a command that no page answers.
    if (!SelectPageById(event.GetId())) event.Skip();
}

void SBook::EnablePage(int pageId, bool enable) {
    if (auto* button = dynamic_cast<SButton*>(FindControl(m_tabStrip, pageId))) button->Enable(enable);
    // Pages that share the id all change. The flag is only recorded: SelectPage does not look at
    // it.
    for (size_t i = 0; i < m_pageIds.size(); ++i)
        if (m_pageIds[i] == pageId) m_pageEnabled[i] = enable ? 1 : 0;
}

bool SBook::IsPageEnabled(int pageId) const {
    const auto found = std::find(m_pageIds.begin(), m_pageIds.end(), pageId);
    return found == m_pageIds.end() || m_pageEnabled[found - m_pageIds.begin()] != 0;
}

void SBook::SetTabState(int pageId, bool selected) {
    auto* button = dynamic_cast<SButton*>(FindControl(m_tabStrip, pageId));
    if (!button) return;
    button->state = selected ? 1 : 0;
    if (!selected) button->hover = false;
    button->Refresh();
}

bool SBook::TransferData(bool fromWindow) {
    // A callback set on the book itself goes before the pages. With no page there is nothing to
    // transfer, which counts as success.
    if (transferCallback) return SPanel::TransferData(fromWindow);
    SPanel* page = GetCurrentPage();
    return page ? page->TransferData(fromWindow) : true;
}

void SBook::OnSize(wxSizeEvent& event) {
    const wxSize size = event.GetSize();
    // A book 34 pixels wide or high keeps its layout as it is; from 35 by 35 on, the strip is
    // hidden and the page fills the whole area.
    if (size.x < kMinUsableSize || size.y < kMinUsableSize) return;
    m_tabStrip->Hide();
    if (SPanel* page = GetCurrentPage()) page->SetSize(0, 0, size.x, std::max(size.y, 10), wxSIZE_AUTO);
}

void SBook::OnClose(wxCloseEvent& event) {
    SPanel* page = GetCurrentPage();
    // A close that cannot be vetoed goes through even when the page refuses to be left, and the
    // page is then told it is deactivated like any other.
    if (page && !page->CanLeave() && event.CanVeto()) {
        event.Veto();
        return;
    }
    if (page) page->OnActivate(false);
    event.Skip();
}
