// The single-page modes of the options dialog: one page built from the template of the mode,
// with a row of standard buttons under it. The pages' layouts come with the pages themselves.
#include <wx/sizer.h>

#include "app/InformationPages.h"
#include "app/KWOptions.h"
#include "corekit/services/BOpts.h"
#include "corekit/ui/SPanel.h"

namespace {
// Button bars of SPanel::CreateButtonBar.
constexpr long kOkButton = 0x4;
constexpr long kCancelButton = 0x10;
constexpr long kHelpButton = 0x1000;
constexpr long kCloseButton = 0x40;
}  // namespace

void KWOptions::InitSinglePage(long buttons) {
    auto* page = new SPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "SPanel");
    page->SetData(m_optsDb, m_data.SnapshotHandle(), m_mode, nullptr, GetOpts().GetId());
    auto* box = new wxBoxSizer(wxVERTICAL);
    box->Add(page, 1, wxEXPAND | wxALL, 0);
    box->Add(SPanel::CreateButtonBar(this, buttons, true), 0, wxEXPAND | wxALL, 2);
    m_currentPage = page;
    m_currentPageId = m_mode;
    page->TransferData(false);
    SetSizerAndFit(box);
    Centre(wxBOTH);
}

void KWOptions::InitAboutPage() { InitSinglePage(kOkButton); }

void KWOptions::InitCloudLoginPage() { InitSinglePage(kOkButton | kCancelButton); }

void KWOptions::InitAddOnsPage() {
    InitSinglePage(kHelpButton | kCloseButton);
    PrepareAddOnsPage(m_currentPage);
}
