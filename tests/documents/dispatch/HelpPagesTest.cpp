// Help from every kind of view the program opens with a Help button in its title bar: Help is
// offered there and opens a page of resources/help meant for that view, never a missing page and
// never just the contents.
#include <wx/filefn.h>

#include "corekit/services/Folders.h"
#include "corekit/ui/Browser.h"
#include "tests/documents/dispatch/EnableFixture.h"

namespace enabletest {
namespace help_pages_test {

// Checks the Help command (7477) view by view. SetUp swaps the browser launcher for one that
// stores the address in `opened`, so no browser starts and the test can read which page was asked
// for. The test walks a table of views: it opens one, empties `opened`, checks that Help is
// offered, runs it, and compares the stored address and the file on disk with the page named in
// the row.
class HelpPagesTest : public EnableTest {
protected:
    void SetUp() override {
        EnableTest::SetUp();
        SetBrowserLauncher([this](const wxString& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        // The launcher holds a pointer to this fixture, so it is taken out before the fixture goes
        // away.
        SetBrowserLauncher(nullptr);
        EnableTest::TearDown();
    }
    // Reports need a record to show, here the first recipe. Pending events run before the active
    // view is read, so that the view just opened is the one returned.
    SView* OpenReport(int id) {
        EXPECT_TRUE(Process(OpenCommand(id, FirstRecipe())));
        RunPending();
        return frame->GetActiveView();
    }
    // A list standing in for a view of the cloud layer, which this program does not link.
    SView* CloudStandIn(int listed, int type) {
        // An ordinary list is opened and only its viewType is overwritten. The recipes list 7372
        // must then lead to "cloud" instead of "recipes", so the page has to follow viewType and
        // not the command that opened the list.
        SView* list = OpenList(listed);
        list->viewType = type;
        return list;
    }
    std::vector<wxString> opened;
};

TEST_F(HelpPagesTest, EveryViewWithAHelpButtonOpensAPageOfItsOwn) {
    AttachCloud();
    // Each `open` runs only when its row's turn comes. Pages need not be unique or named like the
    // view: aging lists share no name with their page "fermentation", and the shared recipe report
    // expects the same "cloud-search" page as the cloud search.
    const struct {
        const char* view;
        std::function<SView*()> open;
        const char* page;
    } cases[] = {
        {"recipes", [&] { return OpenList(7372); }, "recipes"},
        {"notes", [&] { return OpenList(7391); }, "notes"},
        {"hops", [&] { return OpenList(7403); }, "hops"},
        {"grain", [&] { return OpenList(7406); }, "grain"},
        {"misc", [&] { return OpenList(7421); }, "misc"},
        {"water", [&] { return OpenList(7423); }, "water"},
        {"yeast", [&] { return OpenList(7426); }, "yeast"},
        {"styles", [&] { return OpenList(7428); }, "styles"},
        {"equipment", [&] { return OpenList(7430); }, "equipment"},
        {"mash", [&] { return OpenList(7434); }, "mash"},
        {"carbonation", [&] { return OpenList(7478); }, "carbonation"},
        {"aging", [&] { return OpenList(7482); }, "fermentation"},
        {"shopping list", [&] { return OpenList(OpenViewId::ShopList); }, "shopping-list"},
        {"inventory", [&] { return OpenList(OpenViewId::Inventory); }, "inventory"},
        {"search results", [&] { return OpenList(OpenViewId::SearchResults); }, "search"},
        {"archive", [&] { return OpenList(OpenViewId::Archive); }, "archive"},
        {"cloud list", [&] { return CloudStandIn(7372, kCloudType); }, "cloud"},
        {"cloud search", [&] { return CloudStandIn(OpenViewId::SearchResults, 8903); }, "cloud-search"},
        {"brew calendar",
         [&] {
             EXPECT_TRUE(Process(FrameCommand(OpenViewId::Calendar)));
             RunPending();
             return frame->GetActiveView();
         },
         "calendar"},
        {"record report", [&] { return OpenReport(OpenViewId::RecordView); }, "reports"},
        {"shared recipe report", [&] { return OpenReport(OpenViewId::SharedRecipeView); }, "cloud-search"},
        {"archived recipe report", [&] { return OpenReport(OpenViewId::ArchivedRecipeView); }, "archive"},
        {"recipe editor", [&] { return OpenRecipeEditor(RecipeType::AllGrain); }, "recipe-editor"},
    };
    // "help/" is appended directly, so this relies on the resources folder ending in a separator.
    const wxString folder = GetResourcesFolder() + "help/";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        SView* view = c.open();
        ASSERT_NE(view, nullptr);
        // Emptied after the view is open, so the count of one below covers the Help command alone.
        opened.clear();
        auto cmd = ViewCommand(7477, view);
        EXPECT_EQ(Ask(7477, *cmd).Mark(), '+') << "Help is offered";
        EXPECT_TRUE(Process(cmd));
        ASSERT_EQ(opened.size(), 1u);
        const wxString page = wxString(c.page) + ".htm";
        // The "/help/" in front makes the whole file name count: an address ending in
        // "cloud-search.htm" does not pass for "search.htm".
        EXPECT_TRUE(opened[0].EndsWith("/help/" + page)) << opened[0];
        // The recording launcher accepts any address, so a page missing from the folder shows only
        // through this check.
        EXPECT_TRUE(wxFileExists(folder + page)) << page;
        CloseViews();
    }
}

}  // namespace
}  // namespace enabletest
