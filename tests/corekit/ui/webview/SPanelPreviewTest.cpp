/*
 * Takes SPanelPreview from a record to the page file it generates, and from there to the title
 * bar, printing, saving and the web view. The suite adds its report formats once; each test then
 * gets its own database, shown frame and scratch folder, and mostly calls ShowItem with a record
 * and a report index and reads the file that GetTempFile names. Questions to the user go to
 * testsupport::Answers(): an answer is queued before the call that asks, and the recorded question
 * is compared after it. Options, PATH and the browser launcher belong to the whole process, so
 * tests that change the launcher or PATH put them back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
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
#include "corekit/data/SListColumns.h"
#include "corekit/services/BOpts.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Folders.h"
#include "corekit/services/MessageBox.h"
#include "corekit/ui/Browser.h"
#include "corekit/ui/SButton.h"
#include "corekit/ui/SDocument.h"
#include "corekit/ui/SPanelPreview.h"
#include "corekit/ui/SView.h"
#include "support/ScratchFolder.h"
#include "support/Screenshot.h"
#include "support/ShippedOptions.h"
#include "support/TestSupport.h"
#include "support/gui/ScriptedAnswers.h"

namespace spanel_preview_test {
constexpr int kSample = 9400;
constexpr int kSampleName = 9401;
constexpr int kSampleNotes = 9402;
constexpr int kCloud = 9410;
constexpr int kZoom = 9459;
constexpr int kDefaultReport = 7873;
// Ends in a slash because file names are appended to it directly, as in kFixtures + "sample.htm".
const wxString kFixtures = wxString(KW_TEST_SOURCE_DIR) + "/fixtures/preview/";

// A file that does not open gives an empty text, so a Contains check on a missing page fails as an
// ordinary expectation.
wxString Read(const wxString& path) {
    wxString text;
    wxFFile file(path, "r");
    if (file.IsOpened()) file.ReadAll(&text);
    return text;
}

// Gives bare names without the folder, so callers put the folder in front again (m_work / page).
// With wxDIR_FILES alone subfolders are not entered, and the names come in no promised order.
std::vector<wxString> PagesIn(const wxString& folder) {
    std::vector<wxString> pages;
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files, "kwxtmp_*", wxDIR_FILES);
    for (const wxString& f : files) pages.push_back(wxFileName(f).GetFullName());
    return pages;
}

// The tests need a document only to hold the view; saving is refused.
class CountingDocument : public SDocument {
public:
    bool SaveFile(BData&, const wxString&) override { return false; }
};

// Counts the updates that reach the view, so a test can tell one refresh from none or two.
// GetListPreview hands out what TitledPreview stored in listPreview; with a plain Preview it stays
// null.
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
    // The formats go into the options of the one Corekit instance, so they are added once for the
    // suite and not again for each test. The base class comes first, as m_opts is used right after
    // it. The third argument is the template kind: 1 goes with the page, 0 with the text and 2
    // with the XML.
    static void SetUpTestSuite() {
        ShippedOptionsTest::SetUpTestSuite();
        BOpts* opts = Corekit::Get().m_opts;
        opts->AddReportFormat("Sample page", "PreviewSample", 1, "sample.htm", 0, 0);
        opts->AddReportFormat("Sample text", "PreviewSample", 0, "sample.txt", 0, 0);
        opts->AddReportFormat("Sample xml", "PreviewSample", 2, "sample.xml", 0, 0);
        // Registered under Recipe and not under Cloud: the test for cloud records depends on it.
        opts->AddReportFormat("Cloud sample", "Recipe", 1, "sample.htm", 0, 0);
    }
    void SetUp() override {
        ShippedOptionsTest::SetUp();
        auto* sample = new BSchema(&m_db, kSample, "PreviewSample");
        sample->AddString(kSampleName, "name", 32, "");
        sample->AddString(kSampleNotes, "notes", 64, "");
        // The name field has the same id as in the sample type, so one record helper constant and
        // one template serve both types.
        auto* cloud = new BSchema(&m_db, kCloud, "Cloud");
        cloud->AddString(kSampleName, "name", 32, "");
        m_frame = new wxFrame(nullptr, wxID_ANY, "preview", wxDefaultPosition, wxSize(640, 480));
        m_view = new CountingView(m_frame);
        m_document.AddWindow(m_view);
        m_frame->Show();
    }
    // Destroy only schedules a top-level window for deletion; ProcessIdle carries it out. That has
    // to happen here, while m_db, m_document and m_work still exist, since the fixture's members
    // go after TearDown.
    void TearDown() override {
        m_frame->Destroy();
        wxTheApp->ProcessIdle();
        ShippedOptionsTest::TearDown();
    }
    // A preview without a title bar, which the last constructor argument decides. Its pages go
    // into the given folder and its templates come from the fixtures. The view is its parent
    // window and deletes it, so tests call Destroy only where they check what the pane leaves
    // behind.
    SPanelPreview* Preview(const wxString& folder) {
        auto* preview = new SPanelPreview(m_view, m_view, folder, false);
        preview->SetTemplateFolders({kFixtures});
        preview->SetSize(m_view->GetClientSize());
        return preview;
    }
    // A preview with its title bar and commands, as a list view holds it beside its list.
    SPanelPreview* TitledPreview() {
        auto* preview = new SPanelPreview(m_view, m_view, m_work.Path(), true);
        preview->SetTemplateFolders({kFixtures});
        preview->SetTitleCommands(7365, 7398, 8420, 7399, 7395, kDefaultReport, "Report", kZoom);
        preview->SetSize(m_view->GetClientSize());
        m_view->listPreview = preview;
        return preview;
    }
    // Gives null when the bar has no control of that id or it is of another class, so callers
    // check the result first. It needs a preview from TitledPreview, as the title bar itself is
    // not checked for null.
    template <typename Control>
    static Control* TitleControl(SPanelPreview* preview, int id) {
        return wxDynamicCast(preview->GetTitleBar()->GetCommandControl(id), Control);
    }
    // A click on a title bar button or a change of its choice, as the control sends it.
    static void Send(wxWindow* control, wxEventType type) {
        // Setting the selection of a wxChoice from code sends no event, so a test selects first
        // and then sends the event here. The handlers have run by the time ProcessWindowEvent
        // returns, and the result can be checked at once.
        wxCommandEvent event(type, control->GetId());
        event.SetEventObject(control);
        control->ProcessWindowEvent(event);
    }
    // The default notes hold &, < and >, so a page shows whether its template kind escapes: HTML
    // and XML turn them into &amp;, &lt; and &gt;, text leaves them. Each call makes a new record,
    // even for the same name.
    BData Sample(const wxString& name, const wxString& notes = "Malt & <hops>") {
        BData record(&m_db, m_db.NewRecordById(kSample));
        record.SetString(kSampleName, name);
        record.SetString(kSampleNotes, notes);
        return record;
    }
    // ShowItem takes a report by its position in the list of the type's names, which this looks
    // up. A name that is not in the list gives the list's size, one past the last valid index.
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
    // The first page of a pane is generated without force, as it shows no record yet.
    preview->ShowItem(&amber, IndexOf("PreviewSample", "Sample page"), false);
    const wxString first = preview->GetTempFile();
    ASSERT_TRUE(wxFileExists(first));
    EXPECT_TRUE(first.StartsWith(m_work.Path() + "kwxtmp_"));
    EXPECT_TRUE(first.EndsWith(".htm"));
    EXPECT_TRUE(Read(first).Contains("<h1>Amber</h1>"));
    EXPECT_TRUE(Read(first).Contains("Malt &amp; &lt;hops&gt;"));

    // An index of -1 keeps the report chosen before. With the same record and no force the file
    // must stay as it is; the forced call after it writes a new file under a new name and removes
    // the old one.
    preview->ShowItem(&amber, -1, false);
    EXPECT_EQ(preview->GetTempFile(), first) << "not generated again";
    preview->ShowItem(&amber, -1, true);
    const wxString second = preview->GetTempFile();
    EXPECT_NE(second, first);
    EXPECT_FALSE(wxFileExists(first)) << "the page before is deleted";

    // A second pane in the same folder never takes a name in use.
    SPanelPreview* other = Preview(m_work.Path());
    // The same seed before both calls makes a name drawn from std::rand come out the same twice,
    // so the second pane must see that the name is taken and go on to another.
    std::srand(7);
    preview->ShowItem(&amber, -1, true);
    std::srand(7);
    other->ShowItem(&amber, IndexOf("PreviewSample", "Sample page"), true);
    EXPECT_NE(other->GetTempFile(), preview->GetTempFile());
    EXPECT_TRUE(wxFileExists(other->GetTempFile()) && wxFileExists(preview->GetTempFile()));

    const wxString last = preview->GetTempFile();
    // The name is kept in a variable first, as the pane cannot be asked once it is gone.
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
    // The extension of the working page and the one used for saving are separate: an .htm page is
    // saved as .html and an .xml page as .txt. XML is escaped like HTML; only the text report
    // holds the notes as they were typed.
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
    // Asks the pane for the state of a command as the toolkit does, with an update event. A new
    // wxUpdateUIEvent reads as disabled until a handler enables it, so false may also mean that
    // nobody answered.
    auto enabled = [&](int id) {
        wxUpdateUIEvent event(id);
        event.SetEventObject(preview);
        preview->GetEventHandler()->ProcessEvent(event);
        return event.GetEnabled();
    };
    // This true shows that the pane does answer update events, which gives the false results
    // further down their meaning.
    EXPECT_TRUE(enabled(SPanelPreview::kPrint));

    // A table of two records serves as the folder, so the page must count 2. Its name holds & and
    // <> to show that the heading is escaped too.
    BData folder(&m_db, m_db.NewTable(kSample, kSample, L"Brews & <Ales>", true, 4));
    folder.TableAppend(amber.GetId());
    folder.TableAppend(Sample("Stout").GetId());
    // Set before the page is generated, as the size is written into the page: 85 becomes
    // body{font-size:85%;}.
    Corekit::GetOptions().SetInt(kZoom, 85);
    preview->ShowItem(&folder, -1, false);
    EXPECT_EQ(preview->GetTempFile(), report) << "the report page stays";
    const std::vector<wxString> pages = PagesIn(m_work.Path());
    wxString folderPage;
    // GetTempFile still names the report, so the folder page is found as the other .htm file in
    // the working folder.
    for (const wxString& page : pages)
        if (page.EndsWith(".htm") && m_work / page != report) folderPage = Read(m_work / page);
    EXPECT_TRUE(folderPage.Contains("<h2>Brews &amp; &lt;Ales&gt;</h2><h3>Folder contains 2 recipes</h3>")) << folderPage;
    EXPECT_TRUE(folderPage.Contains("body{font-size:85%;}"));
    // Print, save and the report choice work on a report, and a folder page is none, so they are
    // off while it shows even though the report's file is still there.
    for (int id : {SPanelPreview::kPrint, SPanelPreview::kSave, SPanelPreview::kReportChoice})
        EXPECT_FALSE(enabled(id)) << id;

    // Without a record the pane shows a notice. The record id goes back to 0, but the report page
    // before it is kept, so print and save come on again and work on that file.
    preview->ShowItem(nullptr, -1, false);
    EXPECT_EQ(preview->GetCurrentRecord(), 0);
    EXPECT_EQ(preview->GetTempFile(), report);
    EXPECT_TRUE(enabled(SPanelPreview::kPrint));
    EXPECT_TRUE(enabled(SPanelPreview::kSave));
    // A second call without a record must not write another page; the number of files shows it.
    const size_t before = PagesIn(m_work.Path()).size();
    preview->ShowItem(nullptr, -1, false);
    EXPECT_EQ(PagesIn(m_work.Path()).size(), before) << "the notice is shown once";
}

TEST_F(PreviewTest, CloudRecordsUseTheRecipeReports) {
    SPanelPreview* preview = Preview(m_work.Path());
    BData cloud(&m_db, m_db.NewRecordById(kCloud));
    cloud.SetString(kSampleName, "Shared IPA");
    // The index is looked up among the Recipe reports, since a cloud record is shown with those:
    // the pane then gives Recipe as its type name and finds the template there.
    preview->ShowItem(&cloud, IndexOf("Recipe", "Cloud sample"), false);
    EXPECT_EQ(preview->GetTypeName(), "Recipe");
    EXPECT_EQ(preview->GetTemplatePath(), kFixtures + "sample.htm");
    EXPECT_TRUE(Read(preview->GetTempFile()).Contains("Shared IPA"));
}

TEST_F(PreviewTest, StyleSheetIsCopiedWhenItsTimeDiffers) {
    // A template folder of the test's own, without a style sheet at first, so the case where none
    // is found comes before the copying. The fixture folder could not be used, as the steps change
    // the sheet's time.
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
    // The sheet is copied when the two times differ in either direction. At 100 seconds the first
    // copy is made; at the same 100 the edited text survives; at 50 the template is newer and
    // replaces the edit; at 500 it is older than the working copy and still replaces it.
    const Step steps[] = {{"first time", 100, nullptr, true},
                          {"same time", 100, "edited", false},
                          {"template newer", 50, nullptr, true},
                          {"template older", 500, "edited", true}};
    // One "now" for every step: "same time" must not cross a second between steps.
    const wxDateTime now = wxDateTime::Now();
    for (const Step& s : steps) {
        const wxDateTime when = now - wxTimeSpan::Seconds(s.sourceAgeSeconds);
        wxFileName(templates / "style.css").SetTimes(nullptr, &when, nullptr);
        if (s.workingText) {
            // Writing gives the file a new time, so the old one is read before and put back after.
            // The working copy then differs in its text only, which shows that the time alone
            // decides.
            const wxDateTime kept = wxFileName(copy).GetModificationTime();
            wxFFile(copy, "w").Write(s.workingText);
            wxFileName(copy).SetTimes(nullptr, &kept, nullptr);
        }
        // Forced, since the same record would not be generated again and the sheet would not be
        // looked at.
        preview->ShowItem(&amber, -1, true);
        // Equal texts mean that the sheet was copied. In the steps that expect a copy after the
        // first, the working file holds "edited" beforehand, so a copy that was left out would
        // show.
        EXPECT_EQ(Read(copy) == Read(kFixtures + "style.css"), s.copied) << s.what;
    }
}

TEST_F(PreviewTest, WorkingFolderEndsInASeparator) {
    // A slash is added only where the folder ends in no separator; a backslash at the end counts
    // as one and is left alone.
    EXPECT_EQ(Preview("/tmp/reports")->GetWorkingFolder(), "/tmp/reports/");
    EXPECT_EQ(Preview("/tmp/reports/")->GetWorkingFolder(), "/tmp/reports/");
    EXPECT_EQ(Preview("C:\\reports\\")->GetWorkingFolder(), "C:\\reports\\");
}

TEST_F(PreviewTest, TitleBarShowsTheNameAndItsChoicesReachThePreview) {
    SPanelPreview* preview = TitledPreview();
    ASSERT_NE(preview->GetTitleBar(), nullptr);
    auto* reports = TitleControl<wxChoice>(preview, SPanelPreview::kReportChoice);
    auto* zoom = TitleControl<wxChoice>(preview, SPanelPreview::kZoomChoice);
    ASSERT_TRUE(reports && zoom);
    // Toolkit labels may read & as the mark of a shortcut key, so this name checks that the title
    // comes back whole.
    BData amber = Sample("Amber & Co");
    preview->ShowItem(&amber, IndexOf("PreviewSample", "Sample page"), false);
    EXPECT_EQ(preview->GetTitleText(), "Amber & Co");
    std::vector<wxString> names;
    Corekit::GetReportNames("PreviewSample", names);
    // The choice lists the reports of the record's type in full, and the one passed to ShowItem is
    // selected.
    ASSERT_EQ(reports->GetCount(), names.size());
    EXPECT_EQ(reports->GetStringSelection(), "Sample page");
    EXPECT_TRUE(zoom->IsEnabled());

    // The user picks the text report in the bar: a text page, and zoom has nothing to scale.
    reports->SetStringSelection("Sample text");
    Send(reports, wxEVT_CHOICE);
    EXPECT_EQ(preview->GetReportKind(), SPanelPreview::KindText);
    EXPECT_TRUE(preview->GetTempFile().EndsWith(".txt"));
    EXPECT_FALSE(zoom->IsEnabled());
    reports->SetStringSelection("Sample page");
    Send(reports, wxEVT_CHOICE);
    EXPECT_TRUE(zoom->IsEnabled());

    zoom->SetStringSelection("85%");
    Send(zoom, wxEVT_CHOICE);
    EXPECT_EQ(Corekit::GetOptions().GetInt(kZoom), 85);
    // One update for the zoom alone: the two report changes before it generated new pages in the
    // pane without updating the view.
    EXPECT_EQ(m_view->updates, 1);

    preview->ShowItem(nullptr, -1, false);
    EXPECT_EQ(preview->GetTitleText(), "");
    EXPECT_EQ(Preview(m_work.Path())->GetTitleBar(), nullptr);
}

// The zoom option as the shipped options hold it: each value selects the first entry at least as large.
TEST_F(PreviewTest, ZoomChoiceFollowsTheOptionAndAChoiceUpdatesEveryView) {
    SPanelPreview* preview = TitledPreview();
    auto* zoom = TitleControl<wxChoice>(preview, SPanelPreview::kZoomChoice);
    ASSERT_NE(zoom, nullptr);
    // 25 entries from 30% to 150% fit steps of 5: 30 + 24 * 5 = 150.
    ASSERT_EQ(zoom->GetCount(), 25u);
    EXPECT_EQ(zoom->GetString(0), "30%");
    EXPECT_EQ(zoom->GetString(24), "150%");
    struct Case {
        int option;
        const char* selected;
    };
    // 10 lies below the list and takes its first entry. 62 is above 60%, so 65% is the first that
    // is large enough. 100 is met exactly. For 200 no entry is large enough, and the last one is
    // taken.
    for (const Case& c : {Case{10, "30%"}, Case{200, "150%"}, Case{62, "65%"}, Case{100, "100%"}}) {
        Corekit::GetOptions().SetInt(kZoom, c.option);
        preview->SyncZoomChoice();
        EXPECT_EQ(zoom->GetStringSelection(), c.selected) << c.option;
    }
    zoom->SetStringSelection("85%");
    // Called directly, without the choice's event: it reads the selection, stores 85 in the option
    // and updates the views.
    preview->OnZoomChoice();
    EXPECT_EQ(Corekit::GetOptions().GetInt(kZoom), 85);
    EXPECT_EQ(m_view->updates, 1);
    preview->SyncZoomChoice();
    EXPECT_EQ(zoom->GetStringSelection(), "85%") << "the stored value reads back";
}

TEST_F(PreviewTest, TitleBarTakesItsBestHeightAndTheWebViewTheRest) {
    SPanelPreview* preview = TitledPreview();
    struct Case {
        wxSize client;
        bool laidOut;
    };
    // Taken before the first case, which is too narrow to be laid out, so the web view has to stay
    // in this place.
    const wxRect before = preview->GetWebView()->GetRect();
    // In the last case a client height of 50 may leave less than 20 pixels under the title bar.
    // The web view still gets 20 and then reaches past the lower edge of the pane.
    for (const Case& c : {Case{wxSize(20, 300), false}, Case{wxSize(500, 360), true}, Case{wxSize(600, 50), true}}) {
        preview->SetClientSize(c.client);
        // The size event is sent by hand, so the layout is done when ProcessEvent returns and the
        // test need not wait for the toolkit.
        wxSizeEvent size(c.client, preview->GetId());
        preview->GetEventHandler()->ProcessEvent(size);
        const int titleHeight = preview->GetTitleBar()->GetBestSize().y;
        const wxRect web = preview->GetWebView()->GetRect();
        if (!c.laidOut) {
            EXPECT_EQ(web, before) << "too small: nothing moves";
            continue;
        }
        EXPECT_EQ(preview->GetTitleBar()->GetRect(), wxRect(0, 0, c.client.x, titleHeight));
        EXPECT_EQ(web, wxRect(0, titleHeight, c.client.x, std::max(c.client.y - titleHeight, 20))) << c.client.y;
    }
}

TEST_F(PreviewTest, DefaultReportButtonAsksAndStoresOnlyWhenTheUserAgrees) {
    SPanelPreview* preview = TitledPreview();
    BData amber = Sample("Amber");
    preview->ShowItem(&amber, IndexOf("PreviewSample", "Sample page"), false);
    // Selected without sending the event, so the pane still shows the page report. The question
    // must name the selection in the bar, 'Sample text'.
    TitleControl<wxChoice>(preview, SPanelPreview::kReportChoice)->SetStringSelection("Sample text");
    auto* button = TitleControl<SButton>(preview, kDefaultReport);
    ASSERT_NE(button, nullptr);
    const int page = IndexOf("PreviewSample", "Sample page");
    const int text = IndexOf("PreviewSample", "Sample text");
    // A known start: the refused answer must leave this value in place.
    Corekit::Get().m_opts->SetCurrentReport("PreviewSample", page);
    struct Case {
        int answer;
        int stored;
    };
    // The refusal (16) comes first, while the stored report is still the old one; 4 agrees and
    // stores the text report. The other way round the refusal could not be told from a second
    // storing.
    for (const Case& c : {Case{16, page}, Case{4, text}}) {
        testsupport::Answers().Press(c.answer);
        Send(button, wxEVT_BUTTON);
        EXPECT_EQ(Corekit::Get().m_opts->GetCurrentReport("PreviewSample"), c.stored) << c.answer;
    }
    const std::vector<Question>& asked = testsupport::Answers().Asked();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].caption, "Set Default Report");
    EXPECT_EQ(asked[0].message,
              "Do you want to set the default report for 'PreviewSample' reports to be 'Sample text'?");
    // Masked to the two buttons, so other style bits such as an icon do not matter here.
    EXPECT_EQ(asked[0].style & (MessageBoxStyle::Ok | MessageBoxStyle::Cancel),
              MessageBoxStyle::Ok | MessageBoxStyle::Cancel);
    // The options outlive this test, so the default report is set to the first one again.
    Corekit::Get().m_opts->SetCurrentReport("PreviewSample", 0);

    // Without a title bar nothing is asked.
    SPanelPreview* plain = Preview(m_work.Path());
    plain->ShowItem(&amber, page, false);
    // The number of recorded questions stays at the 2 of the loop above.
    plain->AskDefaultReport();
    EXPECT_EQ(testsupport::Answers().Asked().size(), 2u);
}

// A fake lp first on PATH records its arguments, one a line, and ends with the given code; with
// no code, PATH holds no lp at all.
class FakeLp {
public:
    explicit FakeLp(std::optional<int> exitCode) {
        if (exitCode) {
            const wxString script = m_bin / "lp";
            // Format turns %%s into the %s that the shell's printf needs, and fills in the path of
            // the args file and the exit code. The temporary wxFFile closes at the end of the
            // statement, so the script is complete and no longer open for writing when it is run.
            wxFFile(script, "w").Write(wxString::Format(
                "#!/bin/sh\nfor a in \"$@\"; do printf '%%s\\n' \"$a\"; done > '%s'\nexit %d\n", m_bin / "args",
                *exitCode));
            // Without the execute permission the search along PATH would pass over the script.
            wxFileName(script).SetPermissions(wxPOSIX_USER_READ | wxPOSIX_USER_WRITE | wxPOSIX_USER_EXECUTE);
        }
        // The old PATH is read before it is changed, as the destructor puts it back. With a script
        // the old folders follow its own, so other programs are still found; without one PATH is
        // the empty scratch folder alone, which keeps a real lp of the machine out of reach.
        wxGetEnv("PATH", &m_path);
        wxSetEnv("PATH", exitCode ? m_bin.Path() + ":" + m_path : m_bin.Path());
    }
    ~FakeLp() { wxSetEnv("PATH", m_path); }
    bool Ran() const { return wxFileExists(m_bin / "args"); }
    // The script ends each argument with a line break, so the last break is cut off to avoid an
    // empty argument at the end. The 0 turns off wxSplit's escape character, so a backslash in an
    // argument stays.
    wxArrayString Arguments() const { return wxSplit(Read(m_bin / "args").BeforeLast('\n'), '\n', 0); }

private:
    testsupport::ScratchFolder m_bin{"kwfakelp"};
    wxString m_path;
};

TEST_F(PreviewTest, TextReportsPrintThroughLpWithSeparateArgumentsNeverAShell) {
    testsupport::ScratchFolder root("kwdata");
    // The page's path runs through this folder. A shell would split it at the spaces, take the
    // quotes away and run the touch command; passed as one argument it reaches lp unchanged.
    const wxString hostile = root / "Brew \"day\" $(touch pwned)/";
    ASSERT_TRUE(wxFileName::Mkdir(hostile, 0700, wxPATH_MKDIR_FULL));
    auto* preview = new SPanelPreview(m_view, m_view, hostile, true);
    preview->SetTemplateFolders({kFixtures});
    preview->SetTitleCommands(7365, 7398, 8420, 7399, 7395, kDefaultReport, "Report", kZoom);
    BData amber = Sample("Amber");
    preview->ShowItem(&amber, IndexOf("PreviewSample", "Sample text"), false);
    ASSERT_TRUE(wxFileExists(preview->GetTempFile()));
    auto* print = TitleControl<SButton>(preview, SPanelPreview::kPrint);
    ASSERT_NE(print, nullptr);
    struct Case {
        std::optional<int> exitCode;  // none: no lp on PATH
        const char* caption;
        const char* told;
    };
    const Case cases[] = {
        {0, "Message", "Printing text file to default printer"},
        {3, "Error Message", "The text file could not be printed: the lp command failed"},
        {std::nullopt, "Error Message", "The text file could not be printed: the lp command failed"},
    };
    for (const Case& c : cases) {
        // Made anew in each round and gone at its end, so each round starts from the real PATH and
        // has no arguments left from the one before.
        FakeLp lp(c.exitCode);
        // The message that follows printing needs an answer too, on success as well as on failure.
        testsupport::Answers().Press(4);
        Send(print, wxEVT_BUTTON);
        const Question& asked = testsupport::Answers().Asked().back();
        EXPECT_EQ(asked.caption + ": " + asked.message, wxString(c.caption) + ": " + c.told);
        // No script ran, so there is no args file to read.
        if (!c.exitCode) continue;
        // Eleven arguments: five pairs of -o and its value, then the path as a single last one.
        // The list is split at commas, so the path itself must hold none.
        const wxArrayString expected = wxSplit(
            "-o,cpi=17,-o,page-left=25,-o,page-right=25,-o,page-top=25,-o,page-bottom=25," + preview->GetTempFile(), ',',
            0);
        EXPECT_EQ(lp.Arguments(), expected);
    }
    EXPECT_EQ(testsupport::Answers().Asked().size(), 3u);
    // The three places where a run of the touch command could leave its file: beside the folder,
    // in it, and in the current folder of the test.
    EXPECT_FALSE(wxFileExists(root / "pwned"));
    EXPECT_FALSE(wxFileExists(hostile + "pwned"));
    EXPECT_FALSE(wxFileExists("pwned"));
}

// HTML and XML pages print as the web view shows them: the print question is asked for the
// page, and lp never runs.
TEST_F(PreviewTest, HtmlAndXmlPagesPrintThroughThePrintQuestion) {
    SPanelPreview* preview = TitledPreview();
    BData amber = Sample("Amber");
    // Stands ready although it should not run: Ran tells by its args file whether it was called.
    FakeLp lp(0);
    for (const char* report : {"Sample page", "Sample xml"}) {
        preview->ShowItem(&amber, IndexOf("PreviewSample", report), true);
        // The cancel is queued before Print asks, so nothing goes to a printer; the recorded
        // question still holds the page and its parent window.
        testsupport::Answers().Cancel(QuestionKind::Print);
        preview->Print();
        const Question& asked = testsupport::Answers().Asked().back();
        EXPECT_EQ(asked.kind, QuestionKind::Print) << report;
        EXPECT_EQ(asked.value, preview->GetTempFile()) << report;
        EXPECT_EQ(asked.parent, preview);
    }
    EXPECT_FALSE(lp.Ran());
    EXPECT_EQ(testsupport::Answers().Asked().size(), 2u);
}

TEST_F(PreviewTest, BrowserPrintingHandsThePageOverAndGeneratesANewOne) {
    SPanelPreview* preview = Preview(m_work.Path());
    BData amber = Sample("Amber");
    preview->ShowItem(&amber, IndexOf("PreviewSample", "Sample page"), false);
    const wxString handed = preview->GetTempFile();
    std::vector<wxString> opened;
    // Records the address in place of starting a browser, and returns true as a successful start
    // would.
    SetBrowserLauncher([&](const wxString& url) {
        opened.push_back(url);
        return true;
    });
    // Names the option that decides between the pane's own print question and the browser; the 1
    // on the next line turns the browser on.
    SetPreviewUrlOption(9475);
    Corekit::GetOptions().SetInt(9475, 1);
    preview->Print();
    // Both settings are global, and the launcher refers to the local variable opened. They are
    // reset before the first ASSERT, which would leave the test early.
    SetPreviewUrlOption(0);
    SetBrowserLauncher(nullptr);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], "file://" + handed);
    // The pane gives the file away and generates another for itself. Its destruction therefore
    // removes only the new page, while the browser can still read the one it was handed.
    EXPECT_NE(preview->GetTempFile(), handed);
    preview->Destroy();
    wxTheApp->ProcessIdle();
    EXPECT_TRUE(wxFileExists(handed)) << "the browser's page stays";
}

TEST_F(PreviewTest, SaveAsProposesTheTitleInTheDataFolderAndSavesTheChosenFile) {
    SPanelPreview* preview = TitledPreview();
    // The proposed path is this folder with the file name appended directly, so GetDataDir gives
    // it with its separator.
    wxString dataFolder;
    GetDataDir(dataFolder, false);
    testsupport::ScratchFolder target("kwsave");
    struct Case {
        const char* report;
        const char* name;
        const char* proposed;
        const char* wildcard;
    };
    // The slash in "50/50 Blend" would be read as a folder in a path, so the proposed name has a
    // dash there. The wildcard goes with the extension for saving, which makes the XML report a
    // text file.
    const Case cases[] = {
        {"Sample page", "Amber", "Amber.html", "HTML (*.html)|*.html"},
        {"Sample text", "50/50 Blend", "50-50 Blend.txt", "Text (*.txt)|*.txt"},
        {"Sample xml", "Stout", "Stout.txt", "Text (*.txt)|*.txt"},
    };
    for (const Case& c : cases) {
        BData record = Sample(c.name);
        preview->ShowItem(&record, IndexOf("PreviewSample", c.report), false);
        // The division joins first, then the name is appended: for Amber this gives
        // saved-Amber.html in the target folder. It differs from the proposed path, so the test
        // sees that the user's choice is the one used.
        const wxString chosen = target / wxString("saved-") + c.proposed;
        testsupport::Answers().Choose(QuestionKind::SaveFile, chosen);
        preview->SaveAs();
        const Question& asked = testsupport::Answers().Asked().back();
        EXPECT_EQ(asked.kind, QuestionKind::SaveFile);
        EXPECT_EQ(asked.message, "Save");
        EXPECT_EQ(asked.value, dataFolder + c.proposed);
        EXPECT_EQ(asked.wildcard, c.wildcard);
        EXPECT_EQ(Read(chosen), Read(preview->GetTempFile())) << c.report;
    }
    wxArrayString saved;
    EXPECT_EQ(wxDir::GetAllFiles(target.Path(), &saved), 3u);

    testsupport::Answers().Cancel(QuestionKind::SaveFile);
    preview->SaveAs();
    // GetAllFiles returns the number found in this call, while the array keeps the names of the
    // earlier call; hence the return value is compared and not the array's size.
    EXPECT_EQ(wxDir::GetAllFiles(target.Path(), &saved), 3u) << "a cancel saves nothing";

    // Without a title bar there is no title to name the file by.
    SPanelPreview* plain = Preview(m_work.Path());
    BData amber = Sample("Amber");
    plain->ShowItem(&amber, IndexOf("PreviewSample", "Sample page"), false);
    testsupport::Answers().Cancel(QuestionKind::SaveFile);
    plain->SaveAs();
    EXPECT_EQ(testsupport::Answers().Asked().back().value, dataFolder + "savefile.html");
}

TEST_F(PreviewTest, SaveCopiesWholeOrReportsTheFailure) {
    SPanelPreview* preview = Preview(m_work.Path());
    BData amber = Sample("Amber");
    preview->ShowItem(&amber, IndexOf("PreviewSample", "Sample page"), false);
    testsupport::ScratchFolder target("kwsave");
    // An older file of that name is replaced as a whole, without a question.
    wxFFile(target / "Amber.html", "w").Write("old");
    EXPECT_TRUE(preview->SaveCopy(target / "Amber.html"));
    EXPECT_EQ(Read(target / "Amber.html"), Read(preview->GetTempFile()));
    EXPECT_TRUE(testsupport::Answers().Asked().empty());

    testsupport::Answers().Press(4);
    // The folder does not exist, so the copy cannot be written. The caller gets false, and the
    // user gets one message with the full path.
    EXPECT_FALSE(preview->SaveCopy(target / "missing/Amber.html"));
    ASSERT_EQ(testsupport::Answers().Asked().size(), 1u);
    EXPECT_EQ(testsupport::Answers().Asked()[0].caption, "Error Message");
    EXPECT_EQ(testsupport::Answers().Asked()[0].message,
              "Could not save the report as '" + target / "missing/Amber.html" + "'");
    wxArrayString left;
    wxDir::GetAllFiles(target.Path(), &left);
    // The one file is the Amber.html saved above.
    EXPECT_EQ(left.size(), 1u) << "no half-written file";
}

TEST_F(PreviewTest, HtmlListPageHoldsTheEscapedTitleAndSortedRowsExceptMashSteps) {
    SListColumns columns;
    columns.AddColumn(kSampleName, 20, 0, L"Name");
    columns.AddColumn(kSampleNotes, 30, 0, L"Notes");
    // Called once the columns are added, before the list is written in their order.
    columns.UpdateSortOrder();
    struct Case {
        int itemType;
        const char* order[3];
    };
    // Sample rows come out sorted by name. Rows of a table of type 7432 keep the order in which
    // they were appended, Stout, Amber, Porter, as the order of steps carries meaning.
    const Case cases[] = {{kSample, {"Amber", "Porter", "Stout"}}, {7432, {"Stout", "Amber", "Porter"}}};
    for (const Case& c : cases) {
        BData table(&m_db, m_db.NewTable(c.itemType, c.itemType, L"List", false, 4));
        for (const char* name : {"Stout", "Amber", "Porter"}) table.TableAppend(Sample(name).GetId());
        const wxString path = m_work / "list.html";
        ASSERT_TRUE(SPanelPreview::WriteHtmlList(path, table, columns, "Brews & <Ales>"));
        const wxString page = Read(path);
        EXPECT_TRUE(page.StartsWith("<html>\n<head>\n<title>Brews &amp; &lt;Ales&gt;</title>\n</head>\n<body>\n"
                                    "<center><h1>Brews &amp; &lt;Ales&gt;</h1>\n"))
            << page;
        EXPECT_TRUE(page.EndsWith("</center></body>\n</html>")) << page;
        EXPECT_TRUE(page.Contains("Malt &amp; &lt;hops&gt;"));
        // None of the names occurs in the title, so the first place found is the row itself.
        const size_t first = page.find(c.order[0]), second = page.find(c.order[1]), third = page.find(c.order[2]);
        EXPECT_TRUE(first < second && second < third) << c.itemType << "\n" << page;
    }
    BData table(&m_db, m_db.NewTable(kSample, kSample, L"List", false, 4));
    // A file that cannot be created gives false.
    EXPECT_FALSE(SPanelPreview::WriteHtmlList(m_work / "missing/list.html", table, columns, "List"));
}

TEST_F(PreviewTest, WebViewLoadsTheGeneratedPage) {
    SPanelPreview* preview = TitledPreview();
    // GetWebView gives a web view even here, before the pane could draw. The test of the waiting
    // therefore asks HasWebView first.
    ASSERT_NE(preview->GetWebView(), nullptr);
    EXPECT_EQ(preview->GetWebView()->GetId(), 3999);
    EXPECT_EQ(preview->GetWebView()->GetName(), "wxWebView");
    bool loaded = false;
    BData amber = Sample("Amber IPA", "Citra and Mosaic, dry hopped twice");
    preview->ShowItem(&amber, IndexOf("PreviewSample", "Sample page"), false);
    const wxString page = wxFileName(preview->GetTempFile()).GetFullName();
    // Bound after ShowItem and still in time, as the load events arrive only when the loop below
    // lets the toolkit run.
    preview->GetWebView()->Bind(wxEVT_WEBVIEW_LOADED, [&](wxWebViewEvent& event) {
        // Or-ed in, so a later event for another address cannot take the result back.
        loaded |= event.GetURL().Contains(page);  // not the empty start page
    });
    const auto start = std::chrono::steady_clock::now();
    while (!loaded && std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
    ASSERT_TRUE(loaded) << "no load event within 20 s";
    EXPECT_TRUE(preview->GetWebView()->GetCurrentURL().Contains(page)) << preview->GetWebView()->GetCurrentURL();
    // The page paints a little after it loads: wait for the fixture style sheet's background
    // below the title bar, which also shows that the copied style.css was found.
    const wxColour styled(0xff, 0xf8, 0xe8);
    // The picture is of the whole pane, so the web view's position in it is added to the point.
    // 300 by 300 lies within the page in a frame of 640 by 480.
    const wxPoint inPage(preview->GetWebView()->GetPosition() + wxPoint(300, 300));
    bool painted = false;
    // Counted from the same start as the loading, so at least about 10 of the 30 seconds are left
    // for painting.
    while (!painted && std::chrono::steady_clock::now() - start < std::chrono::seconds(30)) {
        wxTheApp->Yield(true);
        wxMilliSleep(20);
        const wxImage picture = testsupport::CaptureWindow(preview);
        painted = picture.IsOk() && testsupport::PixelAt(picture, inPage.x, inPage.y) == styled;
    }
    EXPECT_TRUE(painted) << "the page with its style sheet never showed";
    ASSERT_TRUE(testsupport::SaveScreenshot(m_frame, wxGetCwd() + "/screenshots/preview-generated-page.png"));
}

// WebKit starts a process for each web view, so a pane makes its web view only once it has been
// drawn: not while its window is hidden (the main frame is built hidden), not while it lies
// behind another page, and not at all when it goes before it draws. It then loads the page
// asked for meanwhile.
TEST_F(PreviewTest, WebViewWaitsUntilThePaneHasDrawnThenLoadsThePageAskedFor) {
    // Runs what wx itself has queued, including the deletion of destroyed windows, but not the
    // toolkit's own events, so no pane gets drawn by it. The checks that come before the drawing
    // rely on this.
    const auto runEvents = [] {
        for (int pass = 0; pass < 5; ++pass) {
            wxTheApp->ProcessPendingEvents();
            wxTheApp->ProcessIdle();
        }
    };
    // Lets the toolkit run as well, so windows are shown and painted meanwhile. The condition is
    // asked once more at the end, so success in the last round still counts.
    const auto yieldUntil = [](const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        const auto start = std::chrono::steady_clock::now();
        while (!done() && std::chrono::steady_clock::now() - start < limit) {
            wxTheApp->Yield(true);
            wxMilliSleep(10);
        }
        return done();
    };
    // SetUp has already shown the frame, so it is hidden before the panes are made.
    m_frame->Hide();
    SPanelPreview* gone = Preview(m_work.Path());
    SPanelPreview* preview = Preview(m_work.Path());
    // ShowHtml succeeds without a web view: it writes the page, and the pane loads it later.
    ASSERT_TRUE(gone->ShowHtml("<html><body>gone</body></html>"));
    ASSERT_TRUE(preview->ShowHtml("<html><body>asked for while hidden</body></html>"));
    const wxString page = wxFileName(preview->GetTempFile()).GetFullName();
    runEvents();
    EXPECT_FALSE(preview->HasWebView());
    // This pane goes while it still waits, so what it had planned for its first drawing must go
    // with it.
    gone->Destroy();
    wxTheApp->ProcessIdle();

    // A pane behind another page: hidden in a shown window.
    preview->Hide();
    m_frame->Show();
    EXPECT_FALSE(preview->HasWebView()) << "made inside the showing, before the window could draw";
    // The condition is never true, so this spends the full 500 milliseconds drawing the frame with
    // the pane hidden in it.
    yieldUntil([] { return false; }, std::chrono::milliseconds(500));
    EXPECT_FALSE(preview->HasWebView()) << "made for a pane nobody can see";

    preview->Show();
    // The pane is shown now but has not painted, and that is still too early for a web view.
    runEvents();
    EXPECT_FALSE(preview->HasWebView()) << "made before the pane drew";
    ASSERT_TRUE(yieldUntil([&] { return preview->HasWebView(); }));
    // The page was asked for before there was a web view; its name in the address shows that the
    // request was kept.
    EXPECT_TRUE(yieldUntil([&] { return preview->GetWebView()->GetCurrentURL().Contains(page); }))
        << preview->GetWebView()->GetCurrentURL();
}

// Pages written by ShowHtml are left in the folder both when the next one replaces them and when
// the pane goes, unlike the report pages of ShowItem.
TEST_F(PreviewTest, ShowHtmlPagesStayForTheMainFrame) {
    SPanelPreview* preview = Preview(m_work.Path());
    ASSERT_TRUE(preview->ShowHtml("<html><body>one</body></html>"));
    ASSERT_TRUE(preview->ShowHtml("<html><body>two</body></html>"));
    preview->Destroy();
    wxTheApp->ProcessIdle();
    const std::vector<wxString> pages = PagesIn(m_work.Path());
    ASSERT_EQ(pages.size(), 2u);
    for (const wxString& page : pages) EXPECT_TRUE(page.Matches("kwxtmp_*.htm")) << page;
    // The folder does not exist, so the page cannot be written and the call says so.
    EXPECT_FALSE(Preview(m_work / "missing/")->ShowHtml("<html></html>"));
}
}  // namespace
