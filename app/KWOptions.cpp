#include "app/KWOptions.h"

#include <algorithm>
#include <iterator>

#include "corekit/services/BOpts.h"
#include "corekit/ui/BResourceIcons.h"
#include "corekit/ui/Browser.h"
#include "corekit/ui/SPanel.h"

namespace {
// The page buttons arrive as menu commands: their panel forwards its buttons' clicks.
constexpr int kPageIds[] = {7876, 7877, 7879, 7973, 7998, 7899, 8012, 8313, 8653, 0};
}  // namespace

wxBEGIN_EVENT_TABLE(KWOptions, wxDialog)
    EVT_BUTTON(SPanel::kOkId, KWOptions::OnOK)
    EVT_MENU(7899, KWOptions::OnPageButton)
    EVT_MENU(7879, KWOptions::OnPageButton)
    EVT_MENU(7877, KWOptions::OnPageButton)
    EVT_MENU(7876, KWOptions::OnPageButton)
    EVT_MENU(7973, KWOptions::OnPageButton)
    EVT_MENU(7998, KWOptions::OnPageButton)
    EVT_MENU(8012, KWOptions::OnPageButton)
    EVT_MENU(8313, KWOptions::OnPageButton)
    EVT_MENU(8653, KWOptions::OnPageButton)
    EVT_BUTTON(SPanel::kHelpId, KWOptions::OnHelp)
    EVT_BUTTON(SPanel::kCloseId, KWOptions::OnOK)
    EVT_CLOSE(KWOptions::OnClose)
wxEND_EVENT_TABLE()

KWOptions::KWOptions(wxWindow* parent, BOpts* optionsDb, BDb* documentDb, const wxString& title, int mode)
    : wxDialog(parent, kDialogId, title, wxDefaultPosition, wxDefaultSize, kDialogStyle, "dialog"),
      m_mode(mode),
      m_optsDb(optionsDb),
      m_data(documentDb, optionsDb) {
    if (std::unique_ptr<wxIconBundle> icons = ResourceIcons().GetIconBundle(kIconBundleRid)) SetIcons(*icons);
}

KWOptions::~KWOptions() {
    // The pages show the snapshot and edit the working record: they go before both records do.
    m_currentPage = nullptr;
    m_pages.clear();
    DestroyChildren();
}

const int* KWOptions::PageIds() { return kPageIds; }

bool KWOptions::IsPageId(int id) {
    return id != 0 && std::find(std::begin(kPageIds), std::end(kPageIds), id) != std::end(kPageIds);
}

SPanel* KWOptions::GetPage(int pageId) const {
    const auto it = m_pages.find(pageId);
    return it == m_pages.end() ? nullptr : it->second;
}

// The toolkit's own InitDialog would transfer data through validators, which no control here has.
void KWOptions::InitDialog() {
    if (m_currentPage || m_pageHost) return;  // built at the first showing only
    switch (m_mode) {
        case kAboutMode: InitAboutPage(); break;
        case kAddOnsMode: InitAddOnsPage(); break;
        case kCloudLoginMode: InitCloudLoginPage(); break;
        default: InitOptionsPages(); break;
    }
}

void KWOptions::ReadBackCurrentPage() {
    if (m_currentPage) m_currentPage->TransferData(true);
}

void KWOptions::OnOK(wxCommandEvent&) {
    ReadBackCurrentPage();
    m_data.TransferOptions(true);
    // A dialog driven without its modal loop ends with the same answer.
    SetReturnCode(SPanel::kOkId);
    EndDialog(SPanel::kOkId);
}

void KWOptions::OnPageButton(wxCommandEvent& event) { ShowPage(event.GetId()); }

void KWOptions::OnHelp(wxCommandEvent&) { ShowHelp(m_currentPageId); }

// The toolkit's own handling: a click on Cancel when there is one, else on OK, else 5101.
void KWOptions::OnClose(wxCloseEvent& event) { event.Skip(); }
