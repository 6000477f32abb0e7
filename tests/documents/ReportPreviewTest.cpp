// The shipped reports in the preview's web view: each classic page loads for a sample record,
// and pictures of the recipe page, a brew sheet and the Hops page in the light and dark schemes
// land in build/tests/screenshots/reports-<page>-scheme<n>.png.
#include <gtest/gtest.h>

#include <chrono>
#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/utils.h>
#include <wx/webview.h>

#include "corekit/services/BOpts.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/SPanelPreview.h"
#include "corekit/ui/STheme.h"
#include "support/Screenshot.h"
#include "tests/documents/DocumentFixture.h"
#include "tests/documents/ReportRecipes.h"

namespace report_preview_test {
class ReportPreviewTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        m_doc = MakeDocument();
        m_frame = new wxFrame(nullptr, wxID_ANY, "reports", wxDefaultPosition, wxSize(900, 700));
        m_frame->Show();
        MakePreview();
    }
    // A new preview pane, which takes the colours of the scheme in force.
    void MakePreview() {
        if (m_preview) m_preview->Destroy();
        m_preview = new SPanelPreview(nullptr, m_frame, m_work.Path(), true);
        m_preview->SetTemplateFolders(m_doc->reportFolders);
        m_preview->SetSize(m_frame->GetClientSize());
        m_preview->GetWebView()->Bind(wxEVT_WEBVIEW_LOADED, [this](wxWebViewEvent& event) { m_loaded = event.GetURL(); });
    }
    void TearDown() override {
        m_frame->Destroy();
        wxTheApp->ProcessIdle();
        Theme().SetTheme(0);
        DocumentTest::TearDown();
    }

    int IndexOf(const wxString& schemaName, const wxString& report) {
        std::vector<wxString> names;
        Corekit::Get().m_opts->GetReportNames(schemaName, names);
        return static_cast<int>(std::find(names.begin(), names.end(), report) - names.begin());
    }

    // Shows the report in a new preview and waits until its web view has loaded the generated
    // page and painted the style sheet's page colour; false when that does not happen within 30 s.
    bool ShowAndWait(const BData& record, int reportIndex) {
        MakePreview();  // a fresh web view paints nothing of the page before
        m_loaded.clear();
        m_preview->ShowItem(&record, reportIndex, true);
        const wxString generated = wxFileName(m_preview->GetTempFile()).GetFullName();
        const auto start = std::chrono::steady_clock::now();
        const wxColour page(0xfd, 0xfc, 0xf8);  // the style sheet's background
        bool painted = false;
        while (!painted && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
            wxTheApp->Yield(true);
            wxMilliSleep(20);
            if (generated.empty() || !m_loaded.Contains(generated)) continue;
            const wxImage picture = testsupport::CaptureWindow(m_preview->GetWebView());
            painted = picture.IsOk() && testsupport::PixelAt(picture, 5, picture.GetHeight() - 5) == page;
        }
        return painted;
    }

    std::unique_ptr<KWDocument> m_doc;
    testsupport::ScratchFolder m_work{"kwreportpreview"};
    wxFrame* m_frame = nullptr;
    SPanelPreview* m_preview = nullptr;
    wxString m_loaded;  // the address of the page the web view loaded last
};

TEST_F(ReportPreviewTest, EveryClassicPageShowsForASampleRecord) {
    for (const char* schemaName : {"Notes", "Hops", "Grain", "Misc", "Yeast", "Water", "Style", "Equipment", "Mash",
                                   "Carbonation", "Age", "Shop"}) {
        SCOPED_TRACE(schemaName);
        const BData record = reportsamples::Record(m_doc->GetDb(), m_doc->GetDb().FindSchemaByName(schemaName)->GetId());
        EXPECT_TRUE(ShowAndWait(record, 0));
        EXPECT_TRUE(wxFileName(m_preview->GetTempFile()).GetExt() == "htm") << m_preview->GetTempFile();
        EXPECT_TRUE(wxFileExists(m_work.Path() + "style.css"));
    }
}

TEST_F(ReportPreviewTest, PicturesOfTheRecipePageBrewSheetAndHopsInLightAndDarkSchemes) {
    const BData recipe = reportsamples::Recipe(m_doc->GetDb(), RecipeType::AllGrain);
    const BData hop = reportsamples::Record(m_doc->GetDb(), HopsField::TypeId);
    const struct {
        const char* picture;
        const BData* record;
        const char* schemaName;
        const char* report;
    } pages[] = {{"recipe", &recipe, "Recipe", "Recipe"},
                 {"brewsheet", &recipe, "Recipe", "Brew Steps"},
                 {"hops", &hop, "Hops", "Classic Hops"}};
    for (int scheme : {0, 3}) {
        Theme().SetTheme(scheme);
        for (const auto& p : pages) {
            SCOPED_TRACE(wxString::Format("%s scheme %d", p.picture, scheme));
            ASSERT_TRUE(ShowAndWait(*p.record, IndexOf(p.schemaName, p.report)));
            EXPECT_TRUE(testsupport::SaveScreenshot(
                m_frame, wxGetCwd() + wxString::Format("/screenshots/reports-%s-scheme%d.png", p.picture, scheme)));
        }
    }
}
}  // namespace
