// The preferences dialog: the column of page buttons, the title bar, the page host and the
// pages, each built the first time it is shown.
#include <memory>
#include <wx/sizer.h>

#include "app/KWOptions.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BOpts.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Translate.h"
#include "corekit/ui/CommandButtons.h"
#include "corekit/ui/SButton.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SStaticLine.h"
#include "corekit/ui/STheme.h"
#include "corekit/ui/STitle.h"

namespace {
constexpr int kPaneStyle = 4;
constexpr int kTitleIconSize = 24;
constexpr int kMinHostedSide = 30;

SPanel* NewThemedPanel(wxWindow* parent) {
    auto* panel = new SPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "SPanel");
    panel->themeStyle = kPaneStyle;
    Theme().SetStyle(panel, kPaneStyle);
    return panel;
}
}  // namespace

// InitDialog calls this for a mode without a page of its own. Once m_pageHost is set, a later
// InitDialog returns at once, so the controls are not built twice.
void KWOptions::InitOptionsPages() {
    auto buttons = std::make_unique<SGroup>(0, L"", wxVERTICAL, 2, 0);
    for (const int* id = PageIds(); *id; ++id) AddToolButton(buttons.get(), *id, 0);
    m_pageButtons = NewThemedPanel(this);
    m_pageButtons->group = std::move(buttons);
    m_pageButtons->CreateControls();
    m_pageButtons->ForwardCommands(true);

    m_pageHost = NewThemedPanel(this);
    // SetSizeHints below derives the dialog's smallest size from this minimum.
    m_pageHost->SetMinClientSize(wxSize(kHostWidth, kHostHeight));

    m_title = new STitle(this, wxID_ANY, Translate("Options"), 7876, true, 2, kTitleIconSize, nullptr, -1);
    m_title->SetSubtitle(Translate("Brewing Options"));

    auto* titleAndPage = new wxBoxSizer(wxVERTICAL);
    titleAndPage->Add(m_title, 0, wxEXPAND);
    titleAndPage->Add(m_pageHost, 1, wxEXPAND, 0);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(m_pageButtons, 0, wxEXPAND, 0);
    row->Add(new SStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_VERTICAL), 0, wxEXPAND);
    row->Add(titleAndPage, 1, wxEXPAND, 0);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(row, 1, wxEXPAND | wxSHRINK, 0);
    column->Add(SPanel::CreateButtonBar(this, 0x1014, true), 0, wxEXPAND | wxALL, 2);
    SetSizer(column);
    column->SetSizeHints(this);
    Layout();  // the host has its size before the first page is fitted into it

    // ShowPage ignores ids without an entry, so the null entries must exist before the first call.
    // A mode that is no page id then shows no page.
    for (const int* id = PageIds(); *id; ++id) m_pages[*id] = nullptr;
    ShowPage(m_mode);
    Centre(wxBOTH);
}

void KWOptions::ShowPage(int pageId) {
    const auto entry = m_pages.find(pageId);
    if (entry == m_pages.end()) return;
    // A failed creation leaves the entry null: the page shown before stays, and the next click
    // tries again.
    if (!entry->second) entry->second = CreatePage(pageId);
    SPanel* page = entry->second;
    if (!page) return;
    // The old page must be read back before the new one loads, because both work on the same
    // record. Otherwise the new page could miss what was just typed.
    if (m_currentPage) {
        m_currentPage->TransferData(true);
        m_currentPage->Hide();
    }
    SetHostedPage(m_pageHost, page);

    wxString title, tip;
    GetResourceText(pageId, Fid::ResMenuName, title);
    if (BResource* resources = Corekit::GetResource()) resources->GetMenuTip(pageId, tip);
    m_title->SetTitle(title);
    m_title->SetSubtitle(tip);
    m_title->SetIcon(pageId);

    // Off comes before on, so a click on the button of the page already shown leaves it marked. Id
    // 0 means no page was shown yet.
    if (m_currentPageId != 0) MarkPageButton(m_currentPageId, false);
    m_currentPage = page;
    page->TransferData(false);
    page->Show();
    m_currentPageId = pageId;
    MarkPageButton(pageId, true);
    page->SetFocus();
}

SPanel* KWOptions::CreatePage(int pageId) {
    if (!m_pageHost) return nullptr;
    auto* page = new SPanel(m_pageHost, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "SPanel");
    // The snapshot is what the page shows as its record; every page edits the one working record.
    page->SetData(m_optsDb, m_data.SnapshotHandle(), pageId, nullptr, GetOpts().GetId());
    const wxSize room = m_pageHost->GetClientSize();
    const wxSize wanted = page->GetBestSize();
    // One short side is enough for both scroll styles: with 700 by 500 pixels of room, a page that
    // wants 720 by 400 gets them.
    if (room.x < wanted.x || room.y < wanted.y) {
        page->SetWindowStyleFlag(page->GetWindowStyleFlag() | wxHSCROLL | wxVSCROLL);
        page->SetScrollRate(10, 10);
    }
    return page;
}

void KWOptions::MarkPageButton(int pageId, bool on) {
    if (!m_pageButtons) return;
    auto* button = dynamic_cast<SButton*>(SPanel::FindControl(m_pageButtons, pageId));
    // Both sides are compared as booleans, so a button already in the wanted state is not drawn
    // again.
    if (!button || (button->state != 0) == on) return;
    button->state = on ? 1 : 0;
    button->Refresh();
}

void SetHostedPage(SPanel* host, SPanel* page) {
    if (!host || !page) return;
    host->embeddedWindow = page;
    wxSize size = host->GetClientSize();
    // IncTo raises each side on its own: a host of 700 by 10 gives the page 700 by 30.
    size.IncTo(wxSize(kMinHostedSide, kMinHostedSide));
    page->SetSize(0, 0, size.x, size.y);
}
