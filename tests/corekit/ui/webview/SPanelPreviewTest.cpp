#include <gtest/gtest.h>

#include <chrono>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/dir.h>
#include <wx/evtloop.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/utils.h>
#include <wx/webview.h>

#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BOpts.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/MessageBoxHook.h"
#include "corekit/ui/Browser.h"
#include "corekit/ui/SDocument.h"
#include "corekit/ui/SPanelPreview.h"
#include "corekit/ui/SView.h"
#include "support/ScratchFolder.h"
#include "support/Screenshot.h"
#include "support/ShippedOptions.h"
#include "support/TestSupport.h"

namespace {
constexpr int kSample = 9400;
constexpr int kSampleName = 9401;
constexpr int kSampleNotes = 9402;
constexpr int kCloud = 9410;
constexpr int kZoom = 9459;
const wxString kFixtures = wxString(KW_TEST_SOURCE_DIR) + "/fixtures/preview/";

wxString Read(const wxString& path) {
    wxString text;
    wxFFile file(path, "r");
    if (file.IsOpened()) file.ReadAll(&text);
    return text;
}

std::vector<wxString> PagesIn(const wxString& folder) {
    std::vector<wxString> pages;
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files, "kwxtmp_*", wxDIR_FILES);
    for (const wxString& f : files) pages.push_back(wxFileName(f).GetFullName());
    return pages;
}

class CountingDocument : public SDocument {
public:
    bool SaveFile(BData&, const wxString&) override { return false; }
};

class CountingView : public SView {
public:
    CountingView(wxWindow* parent) : SView(parent, wxID_ANY, kSample) {}
    void Update(BCommand*) override { ++updates; }
    SPanelPreview* GetListPreview() const override { return listPreview; }
    int updates = 0;
    SPanelPreview* listPreview = nullptr;
};

// A record type with report formats of the three kinds over the fixture templates; the shipped
// options as Corekit::Init builds them; a shown frame with a view holding the preview.
class PreviewTest : public testsupport::ShippedOptionsTest {
protected:
    static void SetUpTestSuite() {
        ShippedOptionsTest::SetUpTestSuite();
        BOpts* opts = Corekit::Get().m_opts;
        opts->AddReportFormat("Sample page", "PreviewSample", 1, "sample.htm", 0, 0);
        opts->AddReportFormat("Sample text", "PreviewSample", 0, "sample.txt", 0, 0);
        opts->AddReportFormat("Sample xml", "PreviewSample", 2, "sample.xml", 0, 0);
        opts->AddReportFormat("Cloud sample", "Recipe", 1, "sample.htm", 0, 0);
    }
    void SetUp() override {
        ShippedOptionsTest::SetUp();
        auto* sample = new BSchema(&m_db, kSample, "PreviewSample");
        sample->AddString(kSampleName, "name", 32, "");
        sample->AddString(kSampleNotes, "notes", 64, "");
        auto* cloud = new BSchema(&m_db, kCloud, "Cloud");
        cloud->AddString(kSampleName, "name", 32, "");
        m_frame = new wxFrame(nullptr, wxID_ANY, "preview", wxDefaultPosition, wxSize(640, 480));
        m_view = new CountingView(m_frame);
        m_document.AddWindow(m_view);
        m_frame->Show();
    }
    void TearDown() override {
        m_frame->Destroy();
        wxTheApp->ProcessIdle();
        SetMessageBoxHook(nullptr);
        ShippedOptionsTest::TearDown();
    }
    SPanelPreview* Preview(const wxString& folder) {
        auto* preview = new SPanelPreview(m_view, m_view, folder, false);
        preview->SetTemplateFolders({kFixtures});
        preview->SetSize(m_view->GetClientSize());
        return preview;
    }
    BData Sample(const wxString& name, const wxString& notes = "Malt & <hops>") {
        BData record(&m_db, m_db.NewRecordById(kSample));
        record.SetString(kSampleName, name);
        record.SetString(kSampleNotes, notes);
        return record;
    }
    int IndexOf(const wxString& type, const wxString& report) {
        std::vector<wxString> names;
        Corekit::GetReportNames(type, names);
        return static_cast<int>(std::find(names.begin(), names.end(), report) - names.begin());
    }

    BDb m_db;
    CountingDocument m_document;
    wxFrame* m_frame = nullptr;
    CountingView* m_view = nullptr;
    testsupport::ScratchFolder m_work{"kwpreview"};
};

TEST_F(PreviewTest, TheSameRecordGeneratesOnceUnlessForcedAndEachPageGetsItsOwnName) {
    SPanelPreview* preview = Preview(m_work.Path());
    BData amber = Sample("Amber");
    preview->ShowItem(&amber, IndexOf("PreviewSample", "Sample page"), false);
    const wxString first = preview->GetTempFile();
    ASSERT_TRUE(wxFileExists(first));
    EXPECT_TRUE(first.StartsWith(m_work.Path() + "kwxtmp_"));
    EXPECT_TRUE(first.EndsWith(".htm"));
    EXPECT_TRUE(Read(first).Contains("<h1>Amber</h1>"));
    EXPECT_TRUE(Read(first).Contains("Malt &amp; &lt;hops&gt;"));

    preview->ShowItem(&amber, -1, false);
    EXPECT_EQ(preview->GetTempFile(), first) << "not generated again";
    preview->ShowItem(&amber, -1, true);
    const wxString second = preview->GetTempFile();
    EXPECT_NE(second, first);
    EXPECT_FALSE(wxFileExists(first)) << "the page before is deleted";

    // A second pane in the same folder never takes a name in use.
    SPanelPreview* other = Preview(m_work.Path());
    std::srand(7);
    preview->ShowItem(&amber, -1, true);
    std::srand(7);
    other->ShowItem(&amber, IndexOf("PreviewSample", "Sample page"), true);
    EXPECT_NE(other->GetTempFile(), preview->GetTempFile());
    EXPECT_TRUE(wxFileExists(other->GetTempFile()) && wxFileExists(preview->GetTempFile()));

    const wxString last = preview->GetTempFile();
    preview->Destroy();
    wxTheApp->ProcessIdle();
    EXPECT_FALSE(wxFileExists(last)) << "the pane takes its report page with it";
}

TEST_F(PreviewTest, TemplateKindsGiveTheirExtensionEscapingSaveAndPrintRoute) {
    struct Case {
        const char* report;
        int kind;
        const char* extension;
        const char* notes;  // as the page holds them
        const char* saveExtension;
    };
    const Case cases[] = {
        {"Sample page", SPanelPreview::KindHtml, ".htm", "Malt &amp; &lt;hops&gt;", ".html"},
        {"Sample text", SPanelPreview::KindText, ".txt", "Malt & <hops>", ".txt"},
        {"Sample xml", SPanelPreview::KindXml, ".xml", "Malt &amp; &lt;hops&gt;", ".txt"},
    };
    SPanelPreview* preview = Preview(m_work.Path());
    BData amber = Sample("Amber");
    for (const Case& c : cases) {
        preview->ShowItem(&amber, IndexOf("PreviewSample", c.report), true);
        EXPECT_EQ(preview->GetReportKind(), c.kind) << c.report;
        EXPECT_TRUE(preview->GetTempFile().EndsWith(c.extension)) << preview->GetTempFile();
        EXPECT_TRUE(Read(preview->GetTempFile()).Contains(c.notes)) << Read(preview->GetTempFile());
        EXPECT_EQ(SPanelPreview::SaveExtension(preview->GetReportKind()), c.saveExtension);
    }
}

TEST_F(PreviewTest, FolderPageKeepsTheReportAndTheNoticeKeepsPrintAndSave) {
    SPanelPreview* preview = Preview(m_work.Path());
    preview->SetTitleCommands(7365, 7398, 8420, 7399, 7395, 7873, "Report", kZoom);
    BData amber = Sample("Amber");
    preview->ShowItem(&amber, IndexOf("PreviewSample", "Sample page"), false);
    const wxString report = preview->GetTempFile();
    auto enabled = [&](int id) {
        wxUpdateUIEvent event(id);
        event.SetEventObject(preview);
        preview->GetEventHandler()->ProcessEvent(event);
        return event.GetEnabled();
    };
    EXPECT_TRUE(enabled(SPanelPreview::kPrint));

    BData folder(&m_db, m_db.NewTable(kSample, kSample, L"Brews & <Ales>", true, 4));
    folder.TableAppend(amber.GetId());
    folder.TableAppend(Sample("Stout").GetId());
    Corekit::GetOptions().SetInt(kZoom, 85);
    preview->ShowItem(&folder, -1, false);
    EXPECT_EQ(preview->GetTempFile(), report) << "the report page stays";
    const std::vector<wxString> pages = PagesIn(m_work.Path());
    wxString folderPage;
    for (const wxString& page : pages)
        if (page.EndsWith(".htm") && m_work / page != report) folderPage = Read(m_work / page);
    EXPECT_TRUE(folderPage.Contains("<h2>Brews &amp; &lt;Ales&gt;</h2><h3>Folder contains 2 recipes</h3>")) << folderPage;
    EXPECT_TRUE(folderPage.Contains("body{font-size:85%;}"));
    for (int id : {SPanelPreview::kPrint, SPanelPreview::kSave, SPanelPreview::kReportChoice})
        EXPECT_FALSE(enabled(id)) << id;

    preview->ShowItem(nullptr, -1, false);
    EXPECT_EQ(preview->GetCurrentRecord(), 0);
    EXPECT_EQ(preview->GetTempFile(), report);
    EXPECT_TRUE(enabled(SPanelPreview::kPrint));
    EXPECT_TRUE(enabled(SPanelPreview::kSave));
    const size_t before = PagesIn(m_work.Path()).size();
    preview->ShowItem(nullptr, -1, false);
    EXPECT_EQ(PagesIn(m_work.Path()).size(), before) << "the notice is shown once";
}

TEST_F(PreviewTest, CloudRecordsUseTheRecipeReports) {
    SPanelPreview* preview = Preview(m_work.Path());
    BData cloud(&m_db, m_db.NewRecordById(kCloud));
    cloud.SetString(kSampleName, "Shared IPA");
    preview->ShowItem(&cloud, IndexOf("Recipe", "Cloud sample"), false);
    EXPECT_EQ(preview->GetTypeName(), "Recipe");
    EXPECT_EQ(preview->GetTemplatePath(), kFixtures + "sample.htm");
    EXPECT_TRUE(Read(preview->GetTempFile()).Contains("Shared IPA"));
}

TEST_F(PreviewTest, StyleSheetIsCopiedWhenItsTimeDiffers) {
    testsupport::ScratchFolder templates("kwtemplates");
    ASSERT_TRUE(wxCopyFile(kFixtures + "sample.htm", templates / "sample.htm"));
    SPanelPreview* preview = Preview(m_work.Path());
    preview->SetTemplateFolders({templates.Path()});
    BData amber = Sample("Amber");
    const wxString copy = m_work / "style.css";
    preview->ShowItem(&amber, IndexOf("PreviewSample", "Sample page"), true);
    EXPECT_FALSE(wxFileExists(copy)) << "no template folder holds one";

    ASSERT_TRUE(wxCopyFile(kFixtures + "style.css", templates / "style.css"));
    struct Step {
        const char* what;
        int sourceAgeSeconds;  // the template folders' copy's age
        const char* workingText;  // written into the working copy first; null: leave it
        bool copied;
    };
    const Step steps[] = {{"first time", 100, nullptr, true},
                          {"same time", 100, "edited", false},
                          {"template newer", 50, nullptr, true},
                          {"template older", 500, "edited", true}};
    for (const Step& s : steps) {
        const wxDateTime when = wxDateTime::Now() - wxTimeSpan::Seconds(s.sourceAgeSeconds);
        wxFileName(templates / "style.css").SetTimes(nullptr, &when, nullptr);
        if (s.workingText) {
            const wxDateTime kept = wxFileName(copy).GetModificationTime();
            wxFFile(copy, "w").Write(s.workingText);
            wxFileName(copy).SetTimes(nullptr, &kept, nullptr);
        }
        preview->ShowItem(&amber, -1, true);
        EXPECT_EQ(Read(copy) == Read(kFixtures + "style.css"), s.copied) << s.what;
    }
}

TEST_F(PreviewTest, WorkingFolderEndsInASeparator) {
    EXPECT_EQ(Preview("/tmp/reports")->GetWorkingFolder(), "/tmp/reports/");
    EXPECT_EQ(Preview("/tmp/reports/")->GetWorkingFolder(), "/tmp/reports/");
    EXPECT_EQ(Preview("C:\\reports\\")->GetWorkingFolder(), "C:\\reports\\");
}

TEST_F(PreviewTest, ZoomChoiceFollowsTheOptionAndAChoiceUpdatesEveryView) {
    SPanelPreview* preview = Preview(m_work.Path());
    auto* zoom = new wxChoice(preview, SPanelPreview::kZoomChoice);
    m_view->listPreview = preview;
    preview->SetTitleCommands(7365, 7398, 8420, 7399, 7395, 7873, "Report", kZoom);
    ASSERT_EQ(zoom->GetCount(), 25u);
    EXPECT_EQ(zoom->GetString(0), "30%");
    EXPECT_EQ(zoom->GetString(24), "150%");
    struct Case {
        int option;
        const char* selected;
    };
    for (const Case& c : {Case{10, "30%"}, Case{200, "150%"}, Case{62, "65%"}, Case{100, "100%"}}) {
        Corekit::GetOptions().SetInt(kZoom, c.option);
        preview->SyncZoomChoice();
        EXPECT_EQ(zoom->GetStringSelection(), c.selected) << c.option;
    }
    zoom->SetStringSelection("85%");
    preview->OnZoomChoice();
    EXPECT_EQ(Corekit::GetOptions().GetInt(kZoom), 85);
    EXPECT_EQ(m_view->updates, 1);
}

TEST_F(PreviewTest, DefaultReportIsStoredOnlyWhenTheUserAgrees) {
    SPanelPreview* preview = Preview(m_work.Path());
    auto* reports = new wxChoice(preview, SPanelPreview::kReportChoice);
    for (const char* name : {"Sample page", "Sample text"}) reports->Append(name);
    BData amber = Sample("Amber");
    preview->ShowItem(&amber, IndexOf("PreviewSample", "Sample page"), false);
    reports->SetSelection(1);
    std::vector<wxString> asked;
    int answer = 16;
    SetMessageBoxHook([&](const wxString& message, const wxString& caption, int) {
        asked.push_back(caption + ": " + message);
        return answer;
    });
    Corekit::Get().m_opts->SetCurrentReport("PreviewSample", 0);
    preview->AskDefaultReport();
    EXPECT_EQ(Corekit::Get().m_opts->GetCurrentReport("PreviewSample"), 0);
    answer = 4;
    preview->AskDefaultReport();
    EXPECT_EQ(Corekit::Get().m_opts->GetCurrentReport("PreviewSample"), 1);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0],
              "Set Default Report: Do you want to set the default report for 'PreviewSample' reports to be 'Sample text'?");
    Corekit::Get().m_opts->SetCurrentReport("PreviewSample", 0);
}

// A fake lp first on PATH records its arguments, one a line, and ends with the given code.
class FakeLp {
public:
    explicit FakeLp(int exitCode) {
        const wxString script = m_bin / "lp";
        wxFFile(script, "w").Write(wxString::Format(
            "#!/bin/sh\nfor a in \"$@\"; do printf '%%s\\n' \"$a\"; done > '%s'\nexit %d\n", m_bin / "args", exitCode));
        wxFileName(script).SetPermissions(wxPOSIX_USER_READ | wxPOSIX_USER_WRITE | wxPOSIX_USER_EXECUTE);
        wxGetEnv("PATH", &m_path);
        wxSetEnv("PATH", m_bin.Path() + ":" + m_path);
    }
    ~FakeLp() { wxSetEnv("PATH", m_path); }
    wxArrayString Arguments() const { return wxSplit(Read(m_bin / "args").BeforeLast('\n'), '\n', 0); }

private:
    testsupport::ScratchFolder m_bin{"kwfakelp"};
    wxString m_path;
};

TEST_F(PreviewTest, TextReportsPrintThroughLpWithSeparateArgumentsNeverAShell) {
    testsupport::ScratchFolder root("kwdata");
    const wxString hostile = root / "Brew \"day\" $(touch pwned)/";
    ASSERT_TRUE(wxFileName::Mkdir(hostile, 0700, wxPATH_MKDIR_FULL));
    SPanelPreview* preview = Preview(hostile);
    BData amber = Sample("Amber");
    preview->ShowItem(&amber, IndexOf("PreviewSample", "Sample text"), false);
    ASSERT_TRUE(wxFileExists(preview->GetTempFile()));
    std::vector<wxString> told;
    SetMessageBoxHook([&](const wxString& message, const wxString& caption, int) {
        told.push_back(caption + ": " + message);
        return 4;
    });
    {
        FakeLp lp(0);
        preview->Print();
        const wxArrayString expected = wxSplit(
            "-o,cpi=17,-o,page-left=25,-o,page-right=25,-o,page-top=25,-o,page-bottom=25," + preview->GetTempFile(), ',',
            0);
        EXPECT_EQ(lp.Arguments(), expected);
    }
    EXPECT_FALSE(wxFileExists(root / "pwned"));
    EXPECT_FALSE(wxFileExists("pwned"));
    {
        FakeLp lp(3);
        preview->Print();
    }
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0], "Message: Printing text file to default printer");
    EXPECT_EQ(told[1], "Error Message: The text file could not be printed: the lp command failed");
}

TEST_F(PreviewTest, BrowserPrintingHandsThePageOverAndGeneratesANewOne) {
    SPanelPreview* preview = Preview(m_work.Path());
    BData amber = Sample("Amber");
    preview->ShowItem(&amber, IndexOf("PreviewSample", "Sample page"), false);
    const wxString handed = preview->GetTempFile();
    std::vector<wxString> opened;
    SetBrowserLauncher([&](const wxString& url) {
        opened.push_back(url);
        return true;
    });
    SetPreviewUrlOption(9475);
    Corekit::GetOptions().SetInt(9475, 1);
    preview->Print();
    SetPreviewUrlOption(0);
    SetBrowserLauncher(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "file://" + handed);
    EXPECT_NE(preview->GetTempFile(), handed);
    preview->Destroy();
    wxTheApp->ProcessIdle();
    EXPECT_TRUE(wxFileExists(handed)) << "the browser's page stays";
}

TEST_F(PreviewTest, SaveCopiesWholeOrReportsTheFailure) {
    SPanelPreview* preview = Preview(m_work.Path());
    BData amber = Sample("Amber");
    preview->ShowItem(&amber, IndexOf("PreviewSample", "Sample page"), false);
    testsupport::ScratchFolder target("kwsave");
    wxFFile(target / "Amber.html", "w").Write("old");
    std::vector<wxString> told;
    SetMessageBoxHook([&](const wxString& message, const wxString&, int) {
        told.push_back(message);
        return 4;
    });
    EXPECT_TRUE(preview->SaveCopy(target / "Amber.html"));
    EXPECT_EQ(Read(target / "Amber.html"), Read(preview->GetTempFile()));
    EXPECT_TRUE(told.empty());
    EXPECT_FALSE(preview->SaveCopy(target / "missing/Amber.html"));
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "Could not save the report as '" + target / "missing/Amber.html" + "'");
    wxArrayString left;
    wxDir::GetAllFiles(target.Path(), &left);
    EXPECT_EQ(left.size(), 1u) << "no half-written file";
}

TEST_F(PreviewTest, WebViewLoadsTheGeneratedPage) {
    SPanelPreview* preview = Preview(m_work.Path());
    ASSERT_NE(preview->GetWebView(), nullptr);
    EXPECT_EQ(preview->GetWebView()->GetId(), 3999);
    EXPECT_EQ(preview->GetWebView()->GetName(), "wxWebView");
    bool loaded = false;
    BData amber = Sample("Amber IPA", "Citra and Mosaic, dry hopped twice");
    preview->ShowItem(&amber, IndexOf("PreviewSample", "Sample page"), false);
    const wxString page = wxFileName(preview->GetTempFile()).GetFullName();
    preview->GetWebView()->Bind(wxEVT_WEBVIEW_LOADED, [&](wxWebViewEvent& event) {
        loaded |= event.GetURL().Contains(page);  // not the empty start page
    });
    const auto start = std::chrono::steady_clock::now();
    while (!loaded && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
    ASSERT_TRUE(loaded) << "no load event within 20 s";
    EXPECT_TRUE(preview->GetWebView()->GetCurrentURL().Contains(page)) << preview->GetWebView()->GetCurrentURL();
    // Let the page paint before the picture.
    for (int i = 0; i < 50; ++i) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
    ASSERT_TRUE(testsupport::SaveScreenshot(m_frame, wxGetCwd() + "/screenshots/preview-generated-page.png"));
}

TEST_F(PreviewTest, ShowHtmlPagesStayForTheMainFrame) {
    SPanelPreview* preview = Preview(m_work.Path());
    ASSERT_TRUE(preview->ShowHtml("<html><body>one</body></html>"));
    ASSERT_TRUE(preview->ShowHtml("<html><body>two</body></html>"));
    preview->Destroy();
    wxTheApp->ProcessIdle();
    const std::vector<wxString> pages = PagesIn(m_work.Path());
    ASSERT_EQ(pages.size(), 2u);
    for (const wxString& page : pages) EXPECT_TRUE(page.Matches("kwxtmp_*.htm")) << page;
    EXPECT_FALSE(Preview(m_work / "missing/")->ShowHtml("<html></html>"));
}
}  // namespace
