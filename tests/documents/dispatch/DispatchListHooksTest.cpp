// The lists whose records the search, inventory and calendar code chooses, opened through the
// dispatcher as the user opens them: the style guides of the option, the search results that
// follow the keywords typed, the ingredients in stock and a recipe's days on the calendar.
#include <set>
#include <string>
#include <wx/textctrl.h>

#include "brewing/GenericFieldIds.h"
#include "brewing/GrainSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/StyleSchema.h"
#include "brewing/WaterSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Clock.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanelCalendar.h"
#include "documents/DocumentSchemas.h"
#include "documents/OpenViewIds.h"
#include "tests/documents/dispatch/DispatchFixture.h"

namespace dispatchtest {
namespace dispatch_list_hooks_test {

// Opens the style, search, inventory and calendar views by command and compares what their
// controls show with records put into the library beforehand. Most checks read the rows back
// through Names or the list control, after RunPending has let the view catch up. The guide option
// lives in a record shared with other tests, so the fixture keeps its first value and puts it back
// at the end.
class ListHooksTest : public DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        frame->SetClientSize(900, 640);
        // PlacingFrame gives its notebook a fixed size of 780 by 560, so it is fitted to the frame
        // once the frame has its new size.
        frame->notebook->SetSize(frame->GetClientSize());
    }
    void TearDown() override {
        // Put back here because SetOption of the base class remembers integer options only, and
        // this one is a string.
        Corekit::GetOptions().SetString(kGuides, m_guides);
        DispatchTest::TearDown();
    }
    static constexpr int kGuides = 7547;

    // The names the view's list shows, in its order.
    static std::vector<std::string> Names(SView* view) {
        std::vector<std::string> names;
        SListCtrl* list = view->GetListCtrl();
        for (int row = 0; row < list->GetItemCount(); ++row)
            names.push_back(BData(view->db, list->RecordAt(row)).GetName().ToStdString());
        return names;
    }
    // The text must fill a whole cell, so "/" is not found in "/Ales/IPA/". Any column will do,
    // which keeps the check free of the column order.
    static bool ShowsText(SListCtrl* list, int row, const wxString& text) {
        for (int column = 0; column < list->GetColumnCount(); ++column)
            if (list->GetItemText(row, column) == text) return true;
        return false;
    }
    BData NewStyle(const char* name, const char* guide) {
        BData style(&Db(), Db().NewRecordById(StyleField::TypeId));
        style.SetString(StyleField::Name, wxString(name));
        style.SetString(StyleField::Guide, wxString(guide));
        // The new record is in no table until this call puts it into the root table of styles.
        Root(*doc, StyleField::TypeId).TableAddItem(style.GetId());
        return style;
    }

    // Read while the fixture object is built, before SetUp or a test body can change the option.
    const wxString m_guides = Corekit::GetOptions().GetStringValue(kGuides);
};

TEST_F(ListHooksTest, TheStyleListShowsOnlyTheGuidesTheOptionNames) {
    EXPECT_EQ(m_guides, "All") << "the shipped default shows every guide";
    // Taken before the two styles below are added, so it holds the starter library's names alone.
    // It relies on the option still being "All", and closes its view so that each case opens a new
    // one.
    const std::vector<std::string> starter = [this] {
        SView* all = OpenList(StyleField::TypeId);
        std::vector<std::string> names = Names(all);
        CloseViews();
        return names;
    }();
    ASSERT_FALSE(starter.empty());
    NewStyle("Modern Porter", "BJCP 2015");
    NewStyle("Hazy Pale", "BA 2021");
    // An item has to match a whole guide name, whatever its case: "bjcp 2015" finds "BJCP 2015",
    // but "BJCP" finds nothing. An empty option shows the same styles as "All".
    const struct {
        const char* option;
        std::set<std::string> extra;  // beside the starter library's own guide
        bool starterShown;
    } cases[] = {
        {"All", {"Modern Porter", "Hazy Pale"}, true},
        {"", {"Modern Porter", "Hazy Pale"}, true},
        {"bjcp 2015", {"Modern Porter"}, false},
        {"Kettlewise,BA 2021", {"Hazy Pale"}, true},
        {"BJCP 2015, BA 2021", {"Modern Porter"}, false},  // a blank before an item is part of it
        {"BJCP", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        // Set before the list is opened, so that the new view is filled under this case's option.
        Corekit::GetOptions().SetString(kGuides, c.option);
        SView* list = OpenList(StyleField::TypeId);
        ASSERT_NE(list, nullptr);
        std::set<std::string> expected = c.extra;
        if (c.starterShown) expected.insert(starter.begin(), starter.end());
        const std::vector<std::string> shown = Names(list);
        EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()), expected);
        // The sets above hide repeated names; comparing the counts catches a style listed twice.
        EXPECT_EQ(shown.size(), expected.size());
        CloseViews();
    }
}

TEST_F(ListHooksTest, TheSearchViewFindsAgainAsKeywordsAreTypedAndShowsWhereEachRecipeLies) {
    NewRecipe(Recipes(), "Zing Citra");
    NewRecipe(NewFolder(NewFolder(Recipes(), "Ales"), "IPA"), "Simcoe Zing");
    NewRecipe(Recipes(), "Quiet Mild");
    SView* view = OpenList(SearchField::TypeId);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetViewType(), SearchField::TypeId);
    auto* keywords = dynamic_cast<wxTextCtrl*>(SPanel::FindControl(view, SearchSettingsField::Keywords));
    ASSERT_NE(keywords, nullptr) << "the search page sits above the results";
    SListCtrl* list = view->GetListCtrl();

    // SetValue raises the same text event as typing, so the search runs without a button being
    // pressed.
    keywords->SetValue("zing");
    RunPending();
    // Stops the test unless there are two rows, since the loops below read rows 0 and 1.
    ASSERT_EQ(list->GetItemCount(), 2);
    const struct {
        const char* name;
        const char* path;
    } found[] = {{"Zing Citra", "/"}, {"Simcoe Zing", "/Ales/IPA/"}};
    std::set<wxString> names;
    for (int row = 0; row < 2; ++row) names.insert(BData(&Db(), list->RecordAt(row)).GetName());
    for (const auto& f : found) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(names.count(f.name), 1u);
        // The order of the results is left open, so the row is looked up by name before its folder
        // is checked.
        int row = 0;
        while (row < 2 && BData(&Db(), list->RecordAt(row)).GetName() != f.name) ++row;
        EXPECT_TRUE(ShowsText(list, row, f.path)) << "the recipe's folder is shown";
    }
    Save("dispatch-search-view.png");

    // Two recipes match "zing" and one matches "quiet", which makes 3. The blank after the comma
    // is not part of the keyword here, unlike in the guide option: "Quiet Mild" has no blank
    // before its first word.
    keywords->SetValue("zing, quiet");
    RunPending();
    EXPECT_EQ(list->GetItemCount(), 3) << "either keyword finds";
    // No keywords means no results, not the whole library.
    keywords->SetValue("");
    RunPending();
    EXPECT_EQ(list->GetItemCount(), 0);

    // The two places to look sit side by side on one row.
    wxWindow* inIngredients = SPanel::FindControl(view, SearchSettingsField::FirstFlag);
    wxWindow* inFolders = SPanel::FindControl(view, SearchSettingsField::SecondFlag);
    ASSERT_NE(inIngredients, nullptr);
    ASSERT_NE(inFolders, nullptr);
    // One row means that the two heights overlap: the second control starts above the first one's
    // bottom and ends below its top. Their tops may differ by a few pixels.
    const wxRect first = inIngredients->GetRect(), second = inFolders->GetRect();
    EXPECT_GT(second.x, first.GetRight()) << "beside, not below";
    EXPECT_LT(second.y, first.GetBottom());
    EXPECT_GT(second.GetBottom(), first.y);
}

TEST_F(ListHooksTest, TheInventoryViewListsWhatIsInStockAndFollowsTheLibrary) {
    // Nothing in stock but what this test puts there.
    for (int type : {HopsField::TypeId, GrainField::TypeId, YeastField::TypeId, MiscField::Type, WaterField::Type})
        for (int item : Root(*doc, type).TableItems())
            if (!Record(item).IsTable()) Record(item).SetDouble(GenericId::Inventory, 0);
    // With the stock cleared, the amounts 2, 1 and 1e-7 should give two rows, the hop and the
    // yeast.
    BData hop = Hop(0);
    hop.SetDouble(GenericId::Inventory, 2);
    BData yeast = Record(Root(*doc, YeastField::TypeId).TableGetAt(0));
    yeast.SetDouble(GenericId::Inventory, 1);
    BData grain = Record(Root(*doc, GrainField::TypeId).TableGetAt(0));
    grain.SetDouble(GenericId::Inventory, 1e-7);  // too little to count

    SView* view = OpenList(OpenViewId::Inventory);
    ASSERT_NE(view, nullptr);
    // Compared as multisets: the order of the rows doesn't matter, but an ingredient listed twice
    // fails.
    std::vector<std::string> shown = Names(view);
    EXPECT_EQ(std::multiset<std::string>(shown.begin(), shown.end()),
              (std::multiset<std::string>{hop.GetName().ToStdString(), yeast.GetName().ToStdString()}));
    Save("dispatch-inventory-view.png");

    // Every update gathers the library again: a new ingredient in stock, one used up.
    BData added = NewHop("Stocked Later", 3);
    // The view stays open from here on, so the changes can reach it only through the update below.
    // The hop keeps its stock of 2 and must still be listed afterwards.
    Hops().TableAddItem(added.GetId());
    yeast.SetDouble(GenericId::Inventory, 0);
    doc->UpdateAllViews(nullptr);
    RunPending();
    shown = Names(view);
    EXPECT_EQ(std::multiset<std::string>(shown.begin(), shown.end()),
              (std::multiset<std::string>{hop.GetName().ToStdString(), "Stocked Later"}));
}

TEST_F(ListHooksTest, TheCalendarShowsARecipesDaysFromItsBrewDay) {
    BData recipe = NewRecipe(Recipes(), "Calendar Stout");
    recipe.SetInt(RecipeField::FermentationType, 0);
    // Brewing today puts the brew day in the month that the calendar shows when it opens, which is
    // checked below.
    recipe.SetDate(RecipeField::BrewDate, NowMs());
    recipe.SetDouble(RecipeField::PrimaryAge, 7);
    recipe.SetDouble(RecipeField::AgeDays, 7);
    ASSERT_TRUE(Process(FrameCommand(7501)));
    RunPending();
    SView* view = frame->GetActiveView();
    ASSERT_NE(view, nullptr);
    SPanelCalendar* calendar = view->GetCalendar();
    ASSERT_NE(calendar, nullptr);
    const wxDateTime brewDay{wxLongLong(NowMs())};
    ASSERT_EQ(calendar->ShownMonth(), brewDay.GetMonth());
    std::vector<const SCalendarEntry*> own;
    // Other recipes in the library may have days in this month too, so only entries of this
    // recipe's record are kept.
    for (const auto& entry : calendar->Entries())
        if (entry->record == recipe.GetId()) own.push_back(entry.get());
    ASSERT_FALSE(own.empty()) << "the calendar's entries come from the library";
    // The brew day is told from the recipe's other days by its text, the resource string followed
    // by the recipe's name.
    const wxString brewed = GetResourceString(Corekit::GetResource(), 6818) + "Calendar Stout";
    int brewDays = 0;
    for (const SCalendarEntry* entry : own) {
        // Days in another month are left out: for a brew day on the 28th, a step 7 days later
        // falls in the next month. The number of entries thus depends on today's date, and only
        // the brew day is counted exactly.
        EXPECT_EQ(entry->start.GetMonth(), brewDay.GetMonth()) << "only the days shown";
        if (entry->text != brewed) continue;
        ++brewDays;
        EXPECT_TRUE(entry->start.IsSameDate(brewDay));
    }
    EXPECT_EQ(brewDays, 1);
    Save("dispatch-calendar-view.png");
}
}  // namespace
}  // namespace dispatchtest
