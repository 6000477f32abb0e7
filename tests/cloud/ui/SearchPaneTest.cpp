// The cloud search as the user runs it: the search list's pane with the real client against the
// service's stand-in, page by page, with the counts and the next-page button the replies set,
// searches that overtake each other, and a pane that closes before its reply.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/srchctrl.h>

#include "cloud/CloudSearch.h"
#include "cloud/ui/CloudPages.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SAnimation.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanelDb.h"
#include "support/TestSupport.h"
#include "support/gui/WindowActions.h"
#include "tests/cloud/CloudFrameFixture.h"
#include "support/loopback/SearchStandIn.h"

namespace search_pane_test {
namespace F = CloudSearchField;
namespace C = CloudSearchControl;
using namespace CloudSearchText;

// Searches through the pane as a user would and compares the reply's effect in three places: the
// pane's status and button, the results table in the document, and the rows on screen. OpenSearch
// opens the results list and finds its pane, SearchFor types a term and triggers the search, and
// Settle waits for the client before results are read. SearchStandIn answers from recipes added by
// the test, or with a fixed text, and can delay its reply for one term. OpenSearch must run before
// ShownRows, which depends on the view it stores.
wxString Counted(int rid, int count) { return wxString::Format(ResourceText(rid), count); }

class SearchPaneTest : public cloudframe::CloudFrameTest {
protected:
    void SetUp() override {
        CloudFrameTest::SetUp();
        AttachCloudPages();
        search = std::make_unique<testsupport::SearchStandIn>(standIn->server);
    }
    void TearDown() override {
        CloudFrameTest::TearDown();
        search.reset();
    }

    // The search list as the frame opens it, and the pane above it.
    SPanel* OpenSearch() {
        SView* view = searchView = OpenList(F::ResultsTable);
        EXPECT_NE(view, nullptr);
        SPanel* pane = view ? SearchPaneOf(view) : nullptr;
        EXPECT_NE(pane, nullptr);
        return pane;
    }
    // Looks depth first and returns the first SPanel whose template id is the settings type. A
    // panel with another template is no match, but its children are still searched. The result is
    // null when no descendant fits.
    static SPanel* SearchPaneOf(wxWindow* window) {
        for (wxWindow* child : window->GetChildren()) {
            if (auto* pane = dynamic_cast<SPanel*>(child); pane && pane->GetTemplateId() == F::SettingsTypeId) return pane;
            if (SPanel* inner = SearchPaneOf(child)) return inner;
        }
        return nullptr;
    }
    // The user types the term and presses the button (or Enter in the term).
    static void SearchFor(SPanel* pane, const char* term, bool withEnter = false) {
        auto* box = dynamic_cast<wxSearchCtrl*>(SPanel::FindControl(pane, F::Term));
        ASSERT_NE(box, nullptr);
        // ChangeValue, unlike SetValue, sends no text event, so the button press or the Enter
        // event below is what starts the search.
        box->ChangeValue(term);
        if (!withEnter) {
            testsupport::Click(pane, C::NewSearch);
            return;
        }
        // What the search box makes of the Enter key.
        wxCommandEvent enter(wxEVT_SEARCH, F::Term);
        enter.SetString(term);
        enter.SetEventObject(box);
        // ProcessEvent runs the handlers before it returns, so the caller can check the searching
        // state right after SearchFor.
        box->GetEventHandler()->ProcessEvent(enter);
    }
    // Each call also checks that the label on screen and the status field of the pane's working
    // copy hold the same text. A missing control reads as an empty string.
    static wxString Status(SPanel* pane) {
        wxWindow* status = SPanel::FindControl(pane, F::Status);
        EXPECT_EQ(status ? status->GetLabel() : wxString(), pane->GetWorkingCopy().GetStringValue(F::Status));
        return status ? status->GetLabel() : wxString();
    }
    // A missing button counts as disabled.
    static bool NextPageEnabled(SPanel* pane) {
        wxWindow* next = SPanel::FindControl(pane, C::NextPage);
        return next && next->IsEnabled();
    }
    static SAnimation* Busy(SPanel* pane) { return dynamic_cast<SAnimation*>(SPanel::FindControl(pane, C::Busy)); }
    BData Results() { return Root(*doc, F::ResultsTable); }
    // Names come in table order, so front and back are the first and last result.
    std::vector<wxString> ResultNames() {
        std::vector<wxString> names;
        for (int item : Results().TableItems()) names.push_back(Record(item).GetStringValue(CloudField::Name));
        return names;
    }
    // Numbering starts at 1: the stem "Pale" with a count of 3 adds "Pale 1", "Pale 2" and "Pale
    // 3".
    void AddRecipes(const char* stem, int count) {
        for (int i = 1; i <= count; ++i) search->Add(std::string(stem) + " " + std::to_string(i));
    }

    // The rows the results list shows.
    long ShownRows() {
        SListCtrl* list = searchView && searchView->GetListPane() ? searchView->GetListPane()->GetList() : nullptr;
        // -1 tells a missing list from an empty one, which gives 0.
        return list ? list->GetItemCount() : -1;
    }

    std::unique_ptr<testsupport::SearchStandIn> search;
    SView* searchView = nullptr;
};

TEST_F(SearchPaneTest, PageByPageWithTheCountsAndTheNextPageButton) {
    AddRecipes("Pale Ale", 50);
    search->Add("Dry Stout");
    SPanel* pane = OpenSearch();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(Status(pane), ResourceText(8939));
    EXPECT_FALSE(NextPageEnabled(pane)) << "nothing to page through before a search";

    SearchFor(pane, "pale ale", true);
    // These checks must come before Settle, while the reply is still outstanding; afterwards the
    // status has moved on and the animation has stopped.
    EXPECT_EQ(Status(pane), ResourceText(Searching));
    ASSERT_NE(Busy(pane), nullptr);
    EXPECT_TRUE(Busy(pane)->IsPlaying());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Status(pane), Counted(MorePages, 24));
    EXPECT_TRUE(NextPageEnabled(pane));
    EXPECT_FALSE(Busy(pane)->IsPlaying());
    EXPECT_FALSE(Busy(pane)->IsShown());
    ASSERT_EQ(Results().TableSize(), 25);
    EXPECT_EQ(ShownRows(), 25);
    EXPECT_EQ(ResultNames().front(), "Pale Ale 1");

    // A changed criterion: the next page waits for the next reply.
    testsupport::Check(pane, F::AllGrain, true);
    EXPECT_FALSE(NextPageEnabled(pane));
    testsupport::Click(pane, C::NewSearch);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(NextPageEnabled(pane));
    EXPECT_EQ(Results().TableSize(), 25) << "page 0 again replaces the results";

    // The next page is appended, where page 0 replaces: 25 rows and 25 more give 50, with the last
    // recipe at index 49.
    testsupport::Click(pane, C::NextPage);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Status(pane), Counted(AllShown, 50));
    EXPECT_FALSE(NextPageEnabled(pane));
    ASSERT_EQ(Results().TableSize(), 50);
    EXPECT_EQ(ShownRows(), 50);
    EXPECT_EQ(searchView->GetListPane()->GetList()->GetItemText(49, 0), "Pale Ale 50");
    EXPECT_EQ(ResultNames().back(), "Pale Ale 50");
    const BData last = Record(Results().TableGetAt(49));
    EXPECT_EQ(last.GetStringValue(8916), "4 Stars");
    EXPECT_EQ(last.GetStringValue(8917), "12 ratings");

    const auto requests = standIn->RequestsTo("/DSearch.php");
    ASSERT_EQ(requests.size(), 3u);
    // The first request is page 0 with no criterion set. The third is the next page, and its
    // allgrain=1 shows that the box checked in between goes along with pageno=1.
    EXPECT_EQ(requests[0].body, "term=pale%20ale&allgrain=0&partial=0&extract=0&cider=0&mead=0&wine=0&pageno=0&sort=0&rated=0");
    EXPECT_EQ(requests[2].body, "term=pale%20ale&allgrain=1&partial=0&extract=0&cider=0&mead=0&wine=0&pageno=1&sort=0&rated=0");
    EXPECT_TRUE(messages.empty());
    Save("cloud-search-pane.png");
}

TEST_F(SearchPaneTest, WhatOneReplyShows) {
    std::string wholeBlock = "7001\nMild\n";
    // A whole block here has 28 lines: 7001, the name Mild, and 26 zeros for fields 2 to 27. The
    // Gose block in the table stops after two lines and so adds no result.
    for (int field = 2; field <= 27; ++field) wholeBlock += "0\n";
    const struct {
        const char* name;
        int catalogue;
        size_t pageSize;
        std::string fixedReply;
        wxString status;
        int results;
        size_t messages;
    } cases[] = {
        {"nothing found", 0, 25, "", ResourceText(NoResults), 0, 0},
        {"30 blocks in one page", 30, 30, "", Counted(AllShown, 30), 30, 0},
        {"a refusal", 3, 25, "Error\nSearch unavailable", ResourceText(Failed), 0, 1},
        {"cut short after the success line", 3, 25, "Success\n", ResourceText(Searching), 0, 0},
        // A block cut short ends the list; the one before it stays.
        {"a block cut short", 0, 25, "Success\n2\n0\n" + wholeBlock + "7002\nGose\n", Counted(AllShown, 2), 1, 0},
    };
    SPanel* pane = OpenSearch();
    ASSERT_NE(pane, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // What an earlier search left goes with page 0.
        BData old(&Db(), Db().NewRecordById(CloudField::TypeId));
        old.SetInt(CloudField::ServerId, 99);
        Results().TableAppend(old.GetId());
        search = std::make_unique<testsupport::SearchStandIn>(standIn->server);
        AddRecipes("Porter", c.catalogue);
        search->SetPageSize(c.pageSize);
        // The refusal and the reply cut after its success line have three Porter recipes in the
        // catalogue, so their zero results come from the fixed reply and not from an empty search.
        if (!c.fixedReply.empty()) search->AnswerWith(c.fixedReply);
        messages.clear();
        SearchFor(pane, "porter");
        ASSERT_TRUE(Settle());
        EXPECT_EQ(Status(pane), c.status);
        EXPECT_EQ(Results().TableSize(), c.results);
        // The size alone would not prove the old entry gone: the cut-short block expects one
        // result, and a leftover 99 would also make one.
        for (int item : Results().TableItems()) EXPECT_NE(Record(item).GetInt(CloudField::ServerId), 99);
        EXPECT_FALSE(Busy(pane)->IsPlaying());
        EXPECT_FALSE(NextPageEnabled(pane));
        EXPECT_EQ(messages.size(), c.messages);
    }
}

TEST_F(SearchPaneTest, OnlyTheLatestSearchCounts) {
    // The first search's replies are slow; the user searches again before they arrive.
    const struct {
        const char* name;
        bool firstGoesToPageTwo;
    } cases[] = {{"two new searches", false}, {"a next page overtaken by a new search", true}};
    AddRecipes("Stout", 40);
    AddRecipes("Pale", 3);
    SPanel* pane = OpenSearch();
    ASSERT_NE(pane, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.firstGoesToPageTwo) {
            // 40 recipes do not fit on one page of 25, so the next-page button becomes available
            // for the overtaken request.
            SearchFor(pane, "stout");
            ASSERT_TRUE(Settle());
            ASSERT_TRUE(NextPageEnabled(pane));
        }
        // The delay applies to the term, so the porter and pale replies are not held up.
        search->Delay("stout", std::chrono::milliseconds(700));
        if (c.firstGoesToPageTwo)
            testsupport::Click(pane, C::NextPage);
        else
            SearchFor(pane, "stout");
        // Two more searches: the second keeps a transfer of its own beside the slow one, so
        // their replies come before it.
        SearchFor(pane, "porter");
        SearchFor(pane, "pale");
        ASSERT_TRUE(Settle());
        // Porter matches nothing and Pale matches three, so the list tells which search won. A
        // late stout reply must neither replace these rows nor add its own to them.
        EXPECT_EQ(ResultNames(), (std::vector<wxString>{"Pale 1", "Pale 2", "Pale 3"}));
        EXPECT_EQ(Status(pane), Counted(AllShown, 3));
        EXPECT_FALSE(NextPageEnabled(pane));
        // The second case begins with a plain stout search, which would otherwise be slow as well.
        search->Delay("stout", std::chrono::milliseconds(0));
    }
}

TEST_F(SearchPaneTest, APaneClosedBeforeItsReplyIsLeftAlone) {
    AddRecipes("Bock", 2);
    search->Delay("bock", std::chrono::milliseconds(400));
    const BData settings(&Db(), Root(*doc, F::SettingsTypeId).TableGetAt(0));
    // The pane sits in a frame of its own, so closing it leaves the fixture's windows open.
    auto* own = new wxFrame(nullptr, wxID_ANY, "search");
    auto* pane = new SPanel(own, wxID_ANY);
    pane->SetData(&Db(), settings.GetId(), F::SettingsTypeId);
    own->Show();
    SearchFor(pane, "bock");
    // The id is taken now because the pane cannot be asked for its working copy once it is gone.
    const int copy = pane->GetWorkingCopy().GetId();
    own->Destroy();
    // Destroy on a top-level window only schedules the deletion. Running the pending work carries
    // it out while the reply is still held back by its 400 ms delay.
    RunPending();
    EXPECT_FALSE(Db().Exists(copy));
    ASSERT_TRUE(Settle());
    // The results belong to the document and not to the pane, so they still arrive.
    EXPECT_EQ(ResultNames(), (std::vector<wxString>{"Bock 1", "Bock 2"}));
    // The id freed with the working copy may be given to a new record. A status written through
    // the stale id would then turn up in one of these recipes.
    for (int item : Results().TableItems()) EXPECT_FALSE(Record(item).HasField(F::Status));
    EXPECT_TRUE(testsupport::Failures().assertions.empty());
}
}  // namespace
