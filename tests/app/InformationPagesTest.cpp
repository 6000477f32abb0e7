// The About, cloud login and add-on pages on a working record of the options dialog, with the
// web answered by a scripted fake.
#include <gtest/gtest.h>

#include <algorithm>
#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/InformationPages.h"
#include "app/KWOptionsPairs.h"
#include "brewing/HopsSchema.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "documents/AddOnFiles.h"
#include "documents/DocumentSchemas.h"
#include "support/Screenshot.h"
#include "support/gui/ScriptedAnswers.h"
#include "tests/app/OptionsFixture.h"
#include "tests/app/OptionsPageWindow.h"
#include "tests/documents/UpdatesFakeWeb.h"

using testsupport::Answers;

namespace information_pages_test {
// The options dialog's pages are laid out for this size.
const wxSize kOptionsPageSize(700, 500);

// A small library table file of that type with records of these names, as the program writes one.
std::string TableFileBytes(BDb& db, int type, std::initializer_list<const char*> names, const wxString& path) {
    // The add-on is built as a temporary table in the given database and written by the program's
    // own writer, so an install reads the real format. The table is deleted again before the bytes
    // are returned.
    BData table(&db, db.NewTable(type, type, L"Add-on", true, 16));
    for (const char* name : names) {
        BData record(&db, db.NewRecordById(type));
        record.SetName(wxString(name));
        table.TableAppend(record.GetId());
    }
    table.WriteTableFile(path);
    table.Delete();
    return testsupport::ReadBytes(path);
}

// Runs the pages against a fake web and queued answers. One working record serves all the pages a
// test opens, while the frame is replaced each time, so CloseFrame belongs between two pages.
class InformationPagesTest : public OptionsTest {
protected:
    // The base class comes first because it provides the document that the fake web and the add-on
    // code are attached to.
    void SetUp() override {
        OptionsTest::SetUp();
        m_document->SetCloud(&web);
        SetAddOnDocument(m_document.get());
        Answers().Reset();
    }
    // Taken down in reverse: the page edits the working record, so the frame goes before the data,
    // and the add-on code lets go of the document before the base class ends.
    void TearDown() override {
        CloseFrame();
        wxTheApp->ProcessPendingEvents();
        data.reset();
        SetAddOnDocument(nullptr);
        OptionsTest::TearDown();
    }

    // The frame and its page go now, while the document they show still lives.
    void CloseFrame() {
        // Destroy on a top-level window only marks it for deletion. The idle processing below
        // carries the deletion out, so the page is really gone when this returns.
        if (frame) frame->Destroy();
        frame = nullptr;
        wxTheApp->ProcessIdle();
    }

    // The page as the dialog builds it: an SPanel editing the working record itself.
    SPanel* Page(int templateId, const wxSize& size = {760, 420}) {
        // Loaded once and then kept, so a value set in Working() before or between pages is what
        // the next page shows. ShowOptionsPage also fills in the frame that CloseFrame and the
        // screenshots use.
        if (!data) data = Load();
        return testsupport::ShowOptionsPage(*data, OptsDb(), templateId, size, frame);
    }
    SPanel* AddOnsPage(const wxSize& size = {760, 420}) {
        SPanel* page = Page(8344, size);
        // Fills the two lists, so it needs a finished panel. It also fetches the list of add-ons,
        // so the web's files and any expected answer must be ready before this call.
        PrepareAddOnsPage(page);
        return page;
    }
    BData& Working() { return data->Record(); }
    // Null when the page has no such control or when it is not a list.
    SListCtrl* List(SPanel* page, int id) { return dynamic_cast<SListCtrl*>(SPanel::FindControl(page, id)); }
    std::vector<wxString> Names(SListCtrl* list) { return testsupport::AddOnNames(list, OptsDb()); }
    // Reads the library's own plugin table, whereas Names reads what the page shows. Tests compare
    // both to see that the page and the library agree.
    std::vector<wxString> Installed() {
        std::vector<wxString> names;
        for (int handle : Plugins().TableItems()) names.push_back(BData(DocDb(), handle).GetStringValue(PluginField::Name));
        return names;
    }
    bool Select(SPanel* page, int listId, const wxString& name) {
        return testsupport::SelectAddOn(List(page, listId), OptsDb(), name);
    }
    // Counts exact name matches, so a record installed twice would show as 2 and not pass for a
    // single one.
    int LibraryCount(int type, const wxString& name) {
        int count = 0;
        const BData table(DocDb(), DocDb()->GetTable(type));
        for (int handle : table.TableItems()) count += BData(DocDb(), handle).GetName() == name;
        return count;
    }
    // The maker's list and files: hops and a style by file name and by full address.
    void ServeAddOns() {
        const wxString scratch = wxFileName::CreateTempFileName("kwaddon");
        // Each line holds a name, a file and a table type. "Evil" points outside the folder and
        // "Gone" is listed but not served, so the two fail at different stages of an install.
        web.files["/Plugin/plugins3.txt"] =
            "Hops A|hops-a.kwmx|7403\nStyles X|https://example.org/dl/styles-x.kwmx|7428\n"
            "Evil|../evil.kwmx|7403\nGone|gone.kwmx|7406\n";
        web.files["hops-a.kwmx"] = TableFileBytes(*DocDb(), 7403, {"Addon Hop 1", "Addon Hop 2"}, scratch);
        web.files["https://example.org/dl/styles-x.kwmx"] = TableFileBytes(*DocDb(), 7428, {"Addon Style"}, scratch);
        wxRemoveFile(scratch);
    }

    FakeWeb web;
    std::unique_ptr<KWOptionsData> data;
    wxFrame* frame = nullptr;
};

TEST_F(InformationPagesTest, FilterFollowsTheTableTheListWasOpenedFrom) {
    ServeAddOns();
    data = Load();
    const int shipped = Working().GetInt(OptsField::AddOnFilter);
    // Filter 2 keeps the two entries of type 7403 and filter 3 the one of type 7406. Type 7488 has
    // no kind of its own and falls back to 0, which shows everything. The names are expected in
    // alphabetical order, not in the order served.
    const struct {
        int tableType;  // 0: opened without a table
        int filter;
        std::vector<wxString> shown;
    } cases[] = {
        {0, shipped, {"Evil", "Gone", "Hops A", "Styles X"}},
        {7403, 2, {"Evil", "Hops A"}},
        {7406, 3, {"Gone"}},
        {7488, 0, {"Evil", "Gone", "Hops A", "Styles X"}},
    };
    // The first row expects the full list, which holds only while the shipped filter is 0.
    ASSERT_EQ(shipped, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tableType);
        // The record is shared by all the cases, so the filter left by the one before has to be
        // put back.
        Working().SetInt(OptsField::AddOnFilter, shipped);
        // An index of -1 means that no table was given, and the shipped filter must then stay.
        ApplyAddOnFilter(Working(), c.tableType > 0 ? AddOnCategoryIndex(c.tableType) : -1);
        EXPECT_EQ(Working().GetInt(OptsField::AddOnFilter), c.filter);
        SPanel* page = AddOnsPage();
        EXPECT_EQ(Names(List(page, OptsField::AvailableAddOns)), c.shown);
        CloseFrame();
    }
    // Choosing another kind on the page shows it at once.
    SPanel* page = AddOnsPage();
    Working().SetInt(OptsField::AddOnFilter, AddOnCategoryIndex(7428));
    // The test writes to the record directly, without touching the control, so it has to call the
    // change handler itself.
    OnAddOnFilterChanged(page, &Working(), OptsField::AddOnFilter);
    EXPECT_EQ(Names(List(page, OptsField::AvailableAddOns)), std::vector<wxString>{"Styles X"});
}

TEST_F(InformationPagesTest, InstalledAddOnsAreNotOfferedAgain) {
    ServeAddOns();
    // Added before the page is built, because the offered list is cut down while the page is
    // prepared.
    AddPlugin("Gone", 7406, "gone.kwmx");
    SPanel* page = AddOnsPage();
    EXPECT_EQ(Names(List(page, OptsField::AvailableAddOns)), (std::vector<wxString>{"Evil", "Hops A", "Styles X"}));
    EXPECT_EQ(Names(List(page, OptsField::AddOns)), std::vector<wxString>{"Gone"});

    // Two installed of one name take out only the first offered of that name each.
    BDb* db = OptsDb();
    BData installed(db, db->NewTable(8344, 8344, L"Installed", true, 16));
    BData available(db, db->NewTable(8344, 8344, L"Available", true, 16));
    // Two installed twins meet three offered ones. Each takes out one, so 4 offered entries become
    // 2: one "Twin" and "Other".
    for (auto [table, name] : {std::pair{&installed, "Twin"}, {&installed, "Twin"}, {&available, "Twin"},
                               {&available, "Twin"}, {&available, "Twin"}, {&available, "Other"}}) {
        BData plugin(db, db->NewRecordById(8344));
        plugin.SetString(PluginField::Name, wxString(name));
        table->TableAppend(plugin.GetId());
    }
    RemoveInstalledFromAvailable(installed, available);
    EXPECT_EQ(available.TableSize(), 2);
    installed.Delete();
    available.Delete();
}

TEST_F(InformationPagesTest, InstallAndRemoveChangeTheLibraryAndItsList) {
    ServeAddOns();
    SPanel* page = AddOnsPage();
    ASSERT_TRUE(Select(page, OptsField::AvailableAddOns, "Hops A"));
    // The message appears inside OnInstallAddOn, so its answer, 4 for OK, has to be queued before
    // the call.
    Answers().Press(4);
    EXPECT_TRUE(OnInstallAddOn(8350, page, &Working()));
    ASSERT_EQ(Answers().Asked().size(), 1u);
    EXPECT_EQ(Answers().Asked()[0].message, "The add-on Hops A has been installed.");
    EXPECT_EQ(LibraryCount(7403, "Addon Hop 1"), 1);
    // Read from the page that is still open, so the handler must have refreshed the list itself.
    EXPECT_EQ(Names(List(page, OptsField::AddOns)), std::vector<wxString>{"Hops A"});
    // Recorded in the library at once: closing the page with its close box loses nothing.
    EXPECT_EQ(Installed(), std::vector<wxString>{"Hops A"});

    // Removal works on the selection in the installed list, not in the one used for installing.
    ASSERT_TRUE(Select(page, OptsField::AddOns, "Hops A"));
    EXPECT_TRUE(OnRemoveAddOn(8347, page, &Working()));
    EXPECT_EQ(LibraryCount(7403, "Addon Hop 1"), 0);
    EXPECT_EQ(LibraryCount(7403, "Addon Hop 2"), 0);
    EXPECT_TRUE(Names(List(page, OptsField::AddOns)).empty());
    EXPECT_TRUE(Installed().empty());
    // Still the one message from the install: a removal that succeeds tells the user nothing.
    EXPECT_EQ(Answers().Asked().size(), 1u);
}

TEST_F(InformationPagesTest, StyleAddOnByAddressIsKeptUnderItsLastPartAndToldInHtml) {
    ServeAddOns();
    SPanel* page = AddOnsPage();
    ASSERT_TRUE(Select(page, OptsField::AvailableAddOns, "Styles X"));
    // Installing a style add-on reports through an HTML window, not a plain message, so the answer
    // is queued for that kind.
    Answers().Queue(QuestionKind::Html, 4);
    EXPECT_TRUE(OnInstallAddOn(8350, page, &Working()));
    ASSERT_EQ(Answers().Asked().size(), 1u);
    EXPECT_EQ(Answers().Asked()[0].kind, QuestionKind::Html);
    EXPECT_EQ(Answers().Asked()[0].caption, "Kettlewise");
    // The add-on was listed with a full address, but only the part after the last slash becomes
    // the file name in Updates/.
    EXPECT_TRUE(wxFileExists(m_document->GetDataFolder() + "Updates/styles-x.kwmx"));
    EXPECT_EQ(LibraryCount(7428, "Addon Style"), 1);

    // Removed through the same last part of the address.
    ASSERT_TRUE(Select(page, OptsField::AddOns, "Styles X"));
    EXPECT_TRUE(OnRemoveAddOn(8347, page, &Working()));
    EXPECT_EQ(LibraryCount(7428, "Addon Style"), 0);
}

TEST_F(InformationPagesTest, FailuresLeaveBothListsAndTheLibraryAsTheyWere) {
    ServeAddOns();
    // Both plugins are recorded before the page opens, so they appear as installed although
    // neither has a file that a removal could use.
    AddPlugin("Lost", 7403, "lost.kwmx");  // its file is no longer in Updates/
    AddPlugin("Sly", 7403, "../sly.kwmx");
    SPanel* page = AddOnsPage();
    // Taken once before the loop. Every case must leave the offered list exactly like this.
    const auto offered = Names(List(page, OptsField::AvailableAddOns));
    const struct {
        const char* name;
        int listId;
        bool install;
        int text;
    } cases[] = {
        {"Evil", OptsField::AvailableAddOns, true, 8397},  // a path, not a name: nothing is fetched
        {"Gone", OptsField::AvailableAddOns, true, 8397},  // the server has no such file
        {"Lost", OptsField::AddOns, false, 8399},
        {"Sly", OptsField::AddOns, false, 8399},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the questions and requests of the case before, so that the counts below belong to
        // this case alone.
        Answers().Reset();
        web.requests.clear();
        ASSERT_TRUE(Select(page, c.listId, c.name));
        Answers().Press(4);
        // The handlers return true after a failure as well; the failure shows only in the message.
        EXPECT_TRUE(c.install ? OnInstallAddOn(8350, page, &Working()) : OnRemoveAddOn(8347, page, &Working()));
        ASSERT_EQ(Answers().Asked().size(), 1u);
        EXPECT_EQ(Answers().Asked()[0].message, ResourceText(c.text));
        EXPECT_EQ(Names(List(page, OptsField::AvailableAddOns)), offered);
        EXPECT_EQ(Names(List(page, OptsField::AddOns)), (std::vector<wxString>{"Lost", "Sly"}));
        EXPECT_EQ(Installed(), (std::vector<wxString>{"Lost", "Sly"}));
        // The name is refused before the web is asked, unlike "Gone", which fails only once the
        // server has no file for it.
        if (std::string(c.name) == "Evil") EXPECT_TRUE(web.requests.empty());
    }
    // From Updates/, the listed "../evil.kwmx" would lead to this place in the data folder.
    EXPECT_FALSE(wxFileExists(m_document->GetDataFolder() + "evil.kwmx"));
}

TEST_F(InformationPagesTest, NoAddOnListSaysSoAndKeepsThePageOpen) {
    // ServeAddOns is not called, so the fake web has no list to give. The message comes up while
    // the page is being prepared, which is why the answer is queued first.
    Answers().Press(4);
    SPanel* page = AddOnsPage();
    ASSERT_EQ(Answers().Asked().size(), 1u);
    EXPECT_EQ(Answers().Asked()[0].message, ResourceText(8349));
    EXPECT_EQ(List(page, OptsField::AvailableAddOns)->GetItemCount(), 0);
}

TEST_F(InformationPagesTest, CloudLoginMasksThePasswordAndLinksToTheService) {
    SPanel* page = Page(8750, {420, 220});
    auto* password = dynamic_cast<wxTextCtrl*>(SPanel::FindControl(page, OptsField::CloudPassword));
    ASSERT_NE(password, nullptr);
    EXPECT_TRUE(password->HasFlag(wxTE_PASSWORD));
    EXPECT_NE(SPanel::FindControl(page, OptsField::CloudUser), nullptr);
    for (int link : {8659, 8767}) EXPECT_NE(SPanel::FindControl(page, link), nullptr) << link;
}

// With a secret store that keeps it, the password needs no word; without one it lasts until the
// program closes, and the page says so.
TEST_F(InformationPagesTest, CloudLoginSaysSoWhenThePasswordLastsOnlyUntilTheProgramCloses) {
    for (const bool lasting : {true, false}) {
        SCOPED_TRACE(lasting);
        // The page decides about the note while it is built, so the store must be in place before
        // Page is called. A null store means that there is nowhere to keep the password.
        SetSecretStore(lasting ? std::make_unique<MemorySecretStore>() : nullptr);
        ASSERT_EQ(SecretsLastForSessionOnly(), !lasting);
        SPanel* page = Page(8750, {420, 220});
        // The note's control id is also the id of its text.
        auto* note = dynamic_cast<wxStaticTextBase*>(SPanel::FindControl(page, 10872));
        if (lasting) {
            EXPECT_EQ(note, nullptr);
        } else {
            ASSERT_NE(note, nullptr);
            // The label may be broken into lines to fit the page, so line breaks are turned back
            // into spaces before comparing it with the resource text.
            wxString text = note->GetLabel();
            text.Replace("\n", " ");
            EXPECT_EQ(text, ResourceText(10872));
            EXPECT_TRUE(note->IsShown());
            EXPECT_TRUE(testsupport::SaveScreenshot(frame, wxGetCwd() + "/screenshots/info-cloud-login-session-only.png"));
        }
        CloseFrame();
    }
}

TEST_F(InformationPagesTest, PagesLookRight) {
    const wxString folder = wxGetCwd() + "/screenshots/";
    ServeAddOns();
    // Gives the installed list a row, so the picture shows both lists filled.
    AddPlugin("Gone", 7406, "gone.kwmx");
    SPanel* about = Page(7373, {640, 360});
    EXPECT_NE(SPanel::FindControl(about, 8190), nullptr);
    EXPECT_TRUE(testsupport::SaveScreenshot(frame, folder + "info-about.png"));
    CloseFrame();
    Page(8750, {420, 220});
    EXPECT_TRUE(testsupport::SaveScreenshot(frame, folder + "info-cloud-login.png"));
    CloseFrame();
    PrepareAddOnsPage(Page(8344, kOptionsPageSize));
    EXPECT_TRUE(testsupport::SaveScreenshot(frame, folder + "info-add-ons.png"));
}

// Where a control lies on the page, through the boxes and panels between them.
wxRect RectOnPage(wxWindow* control, wxWindow* page) {
    // GetRect is relative to the direct parent, so each parent's position and client origin is
    // added until the page is reached. A control at (10, 20) in a box at (5, 30) with client
    // origin (0, 0) lies at (15, 50) on the page.
    wxRect rect = control->GetRect();
    for (wxWindow* parent = control->GetParent(); parent && parent != page; parent = parent->GetParent())
        rect.Offset(parent->GetPosition() + parent->GetClientAreaOrigin());
    return rect;
}

TEST_F(InformationPagesTest, AddOnsPageFitsTheOptionsDialogAndGrowsWithIt) {
    ServeAddOns();
    // The long name puts the column widths to the test: it must not push the columns past the edge
    // of the list.
    AddPlugin("A rather long add-on name that will not fit", 7406, "gone.kwmx");
    int narrowList = 0;
    // The narrow size has to come first, because the second pass compares its list with the width
    // kept from the first.
    for (const wxSize host : {kOptionsPageSize, wxSize(1000, 700)}) {
        SCOPED_TRACE(host.x);
        SPanel* page = AddOnsPage(host);
        ASSERT_EQ(page->GetSize(), host);
        // A rectangle at (0, 0) with the page's client size, in the same coordinates that
        // RectOnPage returns.
        const wxRect inside(page->GetClientSize());
        for (int id : {OptsField::AddOnFilter, OptsField::AvailableAddOns, 8350, 8347, OptsField::AddOns}) {
            wxWindow* control = SPanel::FindControl(page, id);
            ASSERT_NE(control, nullptr) << id;
            EXPECT_TRUE(inside.Contains(RectOnPage(control, page))) << id;
        }
        // Both lists' columns fill them and run past neither: the name column takes the rest.
        for (int id : {OptsField::AvailableAddOns, OptsField::AddOns}) {
            SListCtrl* list = List(page, id);
            int columns = 0;
            for (int column = 0; column < list->GetColumnCount(); ++column) columns += list->GetColumnWidth(column);
            EXPECT_LE(columns, list->GetClientSize().x) << id;
            // Up to 8 pixels may stay unused at the right edge; together with the check above,
            // this pins the columns to the width of the list.
            EXPECT_GE(columns, list->GetClientSize().x - 8) << id;
        }
        const int installed = List(page, OptsField::AddOns)->GetSize().x;
        // Skipped on the first pass, while narrowList is still 0. The page grows by 300 pixels,
        // from 700 to 1000, and the installed list must gain more than 100 of them.
        if (narrowList) EXPECT_GT(installed, narrowList + 100);
        narrowList = installed;
        CloseFrame();
    }
}
}  // namespace
