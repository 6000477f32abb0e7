// Every command id the document answers: with its requirements met it reaches what it names,
// with one missing it answers false and the caller keeps the command. Run under the sanitizers,
// each command ends kept or freed exactly once.
#include <wx/app.h>

#include "brewing/EquipmentSchema.h"
#include <wx/dialog.h>

#include "brewing/ShopSchema.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Clock.h"
#include "corekit/services/Failure.h"
#include "corekit/ui/ModalRunner.h"
#include "corekit/ui/Questions.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SPanelCalendar.h"
#include "corekit/ui/SPanelDb.h"
#include "support/TestSupport.h"
#include "tests/documents/dispatch/DispatchFixture.h"

namespace dispatchtest {
namespace dispatch_table_test {
using testsupport::Answers;
using testsupport::Failures;

// What a command is issued with.
enum class From {
    Frame,            // the frame, nothing selected
    FrameNoDatabase,  // the frame, without the library's database
    HopsList,         // the Hops list with its first hop selected
    HopsListNone,     // the Hops list with nothing selected
    RecipeList,       // the recipe list with its first recipe selected
    RecipeListNone,   // the recipe list with nothing selected
    RecipeEditor,     // an editor of the first recipe
    ShopList,         // the shopping list with its first item selected
    HopReport,        // the report view of the first hop
    Calendar,         // the calendar, moved two months ahead
};

// What must follow.
enum class Then {
    False,          // answered false; the caller keeps the command
    FalseAsserted,  // answered false after the library's assertion
    True,           // handled, nothing to look at beyond the answer
    Executed,       // handled; the command reached execution (first id of `reaches`)
    ExecutedFalse,  // reached execution, which refused it: Submit's answer, false
    View,           // a view of the type `reaches` was placed
    Popup,          // a pop-up menu was shown
    Browser,        // a web page was opened
    Options,        // the frame's options dialog at page 7876
    Favorites,      // the frame's favourites editor with the id
    Dialog,         // a modal dialog titled with the command's short name ran (and was cancelled)
    Printed,        // the report page went to the print dialog (which was cancelled)
    Month,          // the calendar shows the month `months` ahead of the current one
};

struct Row {
    std::vector<int> ids;
    From from;
    Then then;
    int reaches = 0;  // the view type or executed id; 0: the command id itself
    int months = 0;   // Then::Month: months from the current one
};

const Row kRows[] = {
    {{3570, 8753}, From::Frame, Then::True},
    {{3571}, From::HopsList, Then::View, 8948},
    {{8948, 8956, 9960}, From::HopsList, Then::View},
    {{5030, 7371, 7870, 7871, 8958}, From::RecipeList, Then::View, 7372},
    {{5034, 7370}, From::HopsList, Then::Executed},
    {{7362, 7364, 7369, 8836}, From::HopsList, Then::True},  // the file dialogs, cancelled
    {{7366, 7367}, From::HopsList, Then::Executed},
    {{7366, 7367}, From::HopReport, Then::Executed},
    {{7372, 7391, 7403, 7406, 7421, 7423, 7426, 7428, 7430, 7434, 7448, 7478, 7482, 7488, 8890, 9057}, From::Frame,
     Then::View},
    {{8717, 8903}, From::Frame, Then::FalseAsserted},  // no cloud layer in this build
    {{7373}, From::Frame, Then::False},
    {{7380, 7405, 7413, 7500, 8296, 8627, 7400}, From::Frame, Then::Popup},
    {{7399, 7401, 7402}, From::HopsList, Then::True},
    {{7443, 7475, 8054, 8168, 8222, 8359, 8811, 9140, 9974}, From::HopsList, Then::True},
    {{7468, 7469, 7470, 7471, 7472}, From::RecipeList, Then::Dialog},
    {{7468, 7469, 7470, 7471, 7472}, From::RecipeEditor, Then::Dialog},
    {{7498, 7499}, From::RecipeList, Then::Executed},
    {{8217}, From::RecipeList, Then::View, 8948},
    {{8217, 7398}, From::RecipeEditor, Then::View, 8948},
    {{7365}, From::RecipeEditor, Then::Printed},
    {{7476}, From::HopsList, Then::True},
    {{7490, 7491, 7492, 7493, 9217, 7503, 7504, 7505, 7506, 9219}, From::HopsList, Then::Dialog},
    {{7501}, From::Frame, Then::View},
    {{7502}, From::ShopList, Then::Executed, 7370},
    {{7507}, From::ShopList, Then::Executed},
    // Buying asks about the items without a library record; No refuses it, and the document frees it.
    {{7508}, From::ShopList, Then::Executed},
    {{7510}, From::Calendar, Then::Month, 0, 3},
    {{7511}, From::Calendar, Then::Month, 0, 1},
    {{7512}, From::Calendar, Then::Month, 0, 0},
    {{7513}, From::Calendar, Then::Month, 0, 14},
    {{7514}, From::Calendar, Then::Month, 0, -10},
    {{7510, 7511, 7512, 7513, 7514}, From::HopsList, Then::True},  // not a calendar: nothing moves
    {{7377, 7381, 7389, 7390, 7408, 7409, 7410, 7411, 7412, 7414, 7415, 7416, 7417, 7418, 7419, 7420, 7701, 7738,
      7760, 7820, 8866, 9243, 9593, 9654, 9840},
     From::Frame, Then::FalseAsserted},
    {{7861, 7867, 7873, 7946, 8353, 9103, 9591}, From::Frame, Then::True},
    {{7875, 8411, 9878}, From::Frame, Then::Options},
    {{7898}, From::RecipeList, Then::Executed},
    {{8289, 8290, 8291, 8333, 9941, 9942}, From::Frame, Then::Browser},
    {{8344, 9862, 9863, 9864, 9865, 9866, 9867, 9868, 9869, 9870, 9871, 8773, 8813, 9574}, From::HopsList,
     Then::False},
    // Without a cloud layer the version check sends nothing; a fetch's answer is still handled.
    {{8336, 8960, 8962}, From::HopsList, Then::True},
    {{8477}, From::Frame, Then::True},  // the folder prompt, which this frame cancels
    {{10194, 10196}, From::HopsList, Then::True},  // no cloud layer: nothing to exchange with
    {{8774}, From::HopsList, Then::True},
    {{8785}, From::HopsList, Then::Executed},
    {{8863, 8864}, From::Frame, Then::Favorites},
    {{7392, 7404, 7407, 7422, 7424, 7427, 7429, 7431, 7435, 7442, 7449, 7480, 7485}, From::Frame, Then::View},
    {{9035}, From::Frame, Then::View, EquipmentField::TypeId},
};

// The record type a new-record command makes.
int NewRecordType(int id) {
    static const std::pair<int, int> types[] = {{7392, 7391}, {7404, 7403}, {7407, 7406}, {7422, 7421},
                                                {7424, 7423}, {7427, 7426}, {7429, 7428}, {7431, 7430},
                                                {7435, 7434}, {7442, 7372}, {7449, 7448}, {7480, 7478},
                                                {7485, 7482}};
    for (const auto& [command, type] : types)
        if (command == id) return type;
    return id;
}

class DispatchTableTest : public DispatchTest {
protected:
    // The command as the row's source issues it; views it needs are opened first.
    std::unique_ptr<BCommand> Issue(int id, From from) {
        switch (from) {
            case From::Frame: return FrameCommand(id);
            case From::FrameNoDatabase: {
                auto cmd = FrameCommand(id);
                cmd->db = nullptr;
                return cmd;
            }
            case From::HopsList:
            case From::HopsListNone: {
                SView* list = OpenList(HopsField::TypeId);
                auto cmd = ViewCommand(id, list);
                if (from == From::HopsList) {
                    Select(*cmd, {Hop(0).GetId()});
                } else {
                    cmd->selectionCount = 0;
                    cmd->currentItem = 0;
                }
                return cmd;
            }
            case From::RecipeList:
            case From::RecipeListNone: {
                SView* list = OpenList(RecipeField::TypeId);
                auto cmd = ViewCommand(id, list);
                if (from == From::RecipeList) {
                    Select(*cmd, {FirstRecipe().GetId()});
                } else {
                    cmd->selectionCount = 0;
                    cmd->currentItem = 0;
                }
                return cmd;
            }
            case From::RecipeEditor: {
                EXPECT_TRUE(Process(OpenCommand(5030, FirstRecipe())));
                RunPending();
                return ViewCommand(id, frame->GetActiveView());
            }
            case From::Calendar: {
                EXPECT_TRUE(Process(FrameCommand(7501)));
                RunPending();
                SView* calendar = frame->GetActiveView();
                calendar->GetCalendar()->ShiftMonth(2);
                return ViewCommand(id, calendar);
            }
            case From::ShopList: {
                BData shop = Root(*doc, ShopField::Type);
                if (shop.TableSize() == 0) {
                    BData item(&Db(), Db().NewRecordById(ShopField::Type));
                    shop.TableAddItem(item.GetId());
                }
                SView* list = OpenList(ShopField::Type);
                auto cmd = ViewCommand(id, list);
                Select(*cmd, {shop.TableGetAt(0)});
                return cmd;
            }
            case From::HopReport: {
                EXPECT_TRUE(Process(OpenCommand(8948, Hop(0))));
                RunPending();
                return ViewCommand(id, frame->GetActiveView());
            }
        }
        return nullptr;
    }
};

TEST_F(DispatchTableTest, EveryIdReachesWhatItNamesAndOwnsTheCommandOnlyWhenItAnswersTrue) {
    SetOption(8243, 0);
    // Print dialogs, the page setup, the choice of a folder and every dialog of a handler are
    // declined throughout.
    std::vector<wxString> dialogs;
    ModalRunner previous = SetModalRunner([&dialogs](wxDialog& dialog) {
        dialogs.push_back(dialog.GetTitle());
        return static_cast<int>(SPanel::kCancelId);
    });
    const wxDateTime today{wxLongLong(NowMs())};
    for (const Row& row : kRows) {
        for (int id : row.ids) {
            SCOPED_TRACE(testing::Message() << "command " << id);
            const int reaches = row.reaches ? row.reaches : (row.then == Then::View ? NewRecordType(id) : id);
            auto cmd = Issue(id, row.from);
            ASSERT_TRUE(cmd);
            const size_t placed = frame->placements.size();
            const size_t popupCount = popups.size();
            const size_t urlCount = urls.size();
            const size_t dialogCount = dialogs.size();
            const size_t askedCount = Answers().Asked().size();
            recording->executed.clear();
            Failures().Clear();
            // The starter recipe's ingredients are not in stock, and buying asks about items
            // without a library record: both are answered No.
            if (id == 7508 || id == 7498) Answers().Press(8);
            if (row.then == Then::Printed) Answers().Cancel(QuestionKind::Print);
            if (id == 7362) Answers().Cancel(QuestionKind::OpenFile);
            if (id == 8962) Answers().Queue(QuestionKind::Html, wxOK);  // the download failed
            if (id == 7364 || id == 7369 || id == 8836) Answers().Cancel(QuestionKind::SaveFile);
            const bool answer = Process(cmd);
            const bool shouldAnswer = row.then != Then::False && row.then != Then::FalseAsserted &&
                                      row.then != Then::ExecutedFalse;
            EXPECT_EQ(answer, shouldAnswer);
            EXPECT_EQ(cmd == nullptr, shouldAnswer) << "the caller keeps exactly what the document did not take";
            switch (row.then) {
                case Then::FalseAsserted: EXPECT_EQ(Failures().assertions.size(), 1u); break;
                case Then::Executed:
                case Then::ExecutedFalse:
                    ASSERT_FALSE(recording->executed.empty());
                    EXPECT_EQ(recording->executed.front(), reaches);
                    break;
                case Then::View: {
                    EXPECT_EQ(frame->placements.size(), placed + 1);
                    SView* active = frame->GetActiveView();
                    ASSERT_NE(active, nullptr);
                    EXPECT_EQ(active->GetViewType(), reaches);
                    break;
                }
                case Then::Popup: EXPECT_EQ(popups.size(), popupCount + 1); break;
                case Then::Browser: EXPECT_EQ(urls.size(), urlCount + 1); break;
                case Then::Options: EXPECT_EQ(frame->optionPages.back(), 7876); break;
                case Then::Favorites: EXPECT_EQ(frame->favorites.back(), id); break;
                case Then::Dialog:
                    ASSERT_EQ(dialogs.size(), dialogCount + 1);
                    EXPECT_EQ(dialogs.back(), ResourceShortName(id));
                    EXPECT_TRUE(recording->executed.empty()) << "a cancelled dialog changes nothing";
                    break;
                case Then::Printed:
                    ASSERT_EQ(Answers().Asked().size(), askedCount + 1);
                    EXPECT_EQ(Answers().Asked().back().kind, QuestionKind::Print);
                    EXPECT_TRUE(Answers().Asked().back().value.EndsWith(".htm")) << Answers().Asked().back().value;
                    break;
                case Then::Month: {
                    SPanelCalendar* calendar = frame->GetActiveView()->GetCalendar();
                    const wxDateTime shown = today.GetDateOnly().SetDay(1).Add(wxDateSpan::Months(row.months));
                    EXPECT_EQ(calendar->ShownMonth(), shown.GetMonth());
                    EXPECT_EQ(calendar->ShownYear(), shown.GetYear());
                    break;
                }
                case Then::False:
                case Then::True: break;
            }
            if (row.then != Then::FalseAsserted) {
                EXPECT_TRUE(Failures().assertions.empty()) << Failures().assertions.front();
            }
            Failures().Clear();
            EXPECT_EQ(Answers().Pending(), 0u);
            CloseViews();
        }
    }
    SetModalRunner(previous);
}

TEST_F(DispatchTableTest, AnUnmetRequirementAnswersFalseAndLeavesTheCommandToTheCaller) {
    SetOption(8243, 0);
    const struct {
        int id;
        From from;
        const char* missing;
    } cases[] = {
        {5030, From::HopsListNone, "a selection"},
        {7870, From::HopsListNone, "a selection"},
        {7370, From::HopsListNone, "a selection"},
        {7366, From::HopsListNone, "a selection"},
        {7367, From::HopsListNone, "a selection"},
        {7425, From::HopsListNone, "one selected record"},
        {7365, From::Frame, "an open view"},
        {7398, From::Frame, "an open view"},
        {7443, From::Frame, "an open view"},
        {8597, From::Frame, "an open view"},
        {8230, From::Frame, "a priced list"},
        {8230, From::HopsListNone, "a selection"},
        {7507, From::HopsList, "the shopping list"},
        {7508, From::HopsList, "the shopping list"},
        {7368, From::HopsList, "a clipboard of the list's type"},
        {7369, From::HopsListNone, "a selection"},
        {7364, From::Frame, "a list to export"},
        {8836, From::Frame, "an active list"},
        {7468, From::Frame, "an open view"},
        {7498, From::FrameNoDatabase, "the database"},
        {7470, From::RecipeListNone, "a selection"},
        {8217, From::HopsList, "a selected recipe"},
        {7490, From::FrameNoDatabase, "the database"},
        {9219, From::FrameNoDatabase, "the database"},
        {7898, From::RecipeListNone, "a selection"},
        {7898, From::HopsList, "a selected recipe"},
        {10196, From::Frame, "a view"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " without " << c.missing);
        auto cmd = Issue(c.id, c.from);
        const size_t placed = frame->placements.size();
        EXPECT_FALSE(Process(cmd));
        ASSERT_TRUE(cmd);
        EXPECT_EQ(frame->placements.size(), placed);
        EXPECT_TRUE(recording->executed.empty());
        EXPECT_TRUE(doc->GetUndoList().empty());
        CloseViews();
    }
    // The openers of views refuse a command without a frame: nothing opens.
    for (int id : {7403, 8948, 7501}) {
        SCOPED_TRACE(id);
        auto cmd = FrameCommand(id);
        cmd->frame = nullptr;
        cmd->currentItem = Hop(0).GetId();
        EXPECT_FALSE(Process(cmd));
        EXPECT_EQ(Failures().assertions.size(), 1u);
        Failures().Clear();
    }
    EXPECT_FALSE(doc->ProcessCommand(nullptr));
    EXPECT_FALSE(Process(FrameCommand(4242))) << "an id of no table";
}

TEST_F(DispatchTableTest, ThePopUpMenusListTheirItemsWithTheirSeparatorsUnderTheCommandsShortName) {
    const struct {
        int id;
        std::vector<int> items;
    } menus[] = {
        {7380, {7820, 7389, 7414, 7415, 9243, 0, 7701, 7377, 7420, 7417, 0, 7738, 7419, 0, 9840, 9654, 0, 7416, 7760,
                7418, 8866, 7381, 0, 7390}},
        {7405, {7403, 7406, 7426, 7421, 7423}},
        {7413, {7408, 7409, 7410, 7411, 7412}},
        {7500, {7428, 0, 7430, 7434, 7478, 7482}},
        {8296, {7372, 8717, 0, 7488, 7448, 0, 7391, 7501, 0, 8890, 9057, 7867}},
        {8627, {7477, 8288, 0, 8336, 0, 9941, 9942, 8290, 0, 8333, 8291, 8289, 0, 7373}},
        {7400, {7402, 7401, 7399}},
    };
    for (const auto& menu : menus) {
        SCOPED_TRACE(menu.id);
        ASSERT_TRUE(Process(FrameCommand(menu.id)));
        ASSERT_FALSE(popups.empty());
        EXPECT_EQ(popups.back().command, menu.id);
        EXPECT_EQ(popups.back().items, menu.items);
        EXPECT_EQ(popups.back().title, menu.id == 7400 ? wxString() : ResourceShortName(menu.id));
        if (menu.id != 7400) {
            EXPECT_FALSE(popups.back().title.empty());
        }
    }
}

TEST_F(DispatchTableTest, TheWebPagesOpenOnTheMakersSite) {
    const wxString site = ResourceText(10871);
    ASSERT_TRUE(site.StartsWith("https://"));
    const struct {
        int id;
        const char* page;
    } pages[] = {{8333, ""},        {8289, "/forum"},           {8290, "/video"},
                 {8291, "/support"}, {9941, "/getting-started"}, {9942, "/whats-new"}};
    for (const auto& page : pages) {
        ASSERT_TRUE(Process(FrameCommand(page.id)));
        EXPECT_EQ(urls.back(), site + page.page);
    }
}

TEST_F(DispatchTableTest, AboutGoesToTheHookItsLayerSets) {
    int shown = 0;
    KWDocument::SetAboutHook([&shown] { ++shown; });
    EXPECT_TRUE(Process(FrameCommand(7373)));
    KWDocument::SetAboutHook({});
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(Process(FrameCommand(7373))) << "without the options layer nobody shows it";
}
}  // namespace
}  // namespace dispatchtest
