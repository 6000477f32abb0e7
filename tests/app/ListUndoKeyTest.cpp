// Command+Z typed in a list undoes, as Edit > Undo does: Delete and then Control+Z sent as real
// keys through the X server to the recipe list and to a library list bring the deleted record
// back.
#include <gtest/gtest.h>

#include <X11/keysym.h>

#include "corekit/services/MessageBox.h"
#include "support/gui/RealKeyboard.h"
#include "support/gui/StandInWindowManager.h"
#include "tests/app/AppFixture.h"
#include "tests/app/usable/UsableScript.h"

namespace list_undo_key_test {
using apptest::AppTest;
using apptest::Option;
using apptest::SetOption;
using testsupport::Answers;
using usabletest::ActiveView;
using usabletest::WaitFor;

constexpr int kDeleteQuestionOption = 8243;

struct Case {
    const char* name;
    // Also the view type the test waits for once the command is sent.
    int openCommand;  // 0: the recipe list the program starts on
};

// GoogleTest finds this by its name and prints the case with it instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class ListUndoKey : public AppTest, public ::testing::WithParamInterface<Case> {
protected:
    testsupport::RealKeyboard m_keys;
    testsupport::StandInWindowManager m_manager;
};

TEST_P(ListUndoKey, DeleteThenControlZBringsTheRecordBack) {
    const Case& c = GetParam();
    ASSERT_TRUE(m_keys.IsAvailable()) << "the display has no X test extension";
    SetOption(9944, 0);  // no welcome notice
    ASSERT_TRUE(Start());
    ASSERT_TRUE(WaitFor([this] { return MainFrame() && MainFrame()->IsShown(); }));
    // Real keys go to whichever window has the focus, so the frame must be active before the list
    // can receive any.
    ASSERT_TRUE(m_manager.Focus(*MainFrame()));
    if (c.openCommand) {
        ASSERT_TRUE(usabletest::SendMenuCommand(c.openCommand));
        ASSERT_TRUE(WaitFor([&] { return ActiveView() && ActiveView()->GetViewType() == c.openCommand; }));
    }
    SView* view = ActiveView();
    ASSERT_TRUE(view && view->GetListCtrl());
    SListCtrl* list = view->GetListCtrl();
    ASSERT_GT(list->GetItemCount(), 1);
    const long rows = list->GetItemCount();
    // The record is remembered rather than its row, because rows shift when one is removed. Row 1
    // is the second row, hence the check for more than one.
    const int record = list->RecordAt(1);
    list->SelectRecord(record, true);
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == list; })) << "the list never took the focus";

    // The answer has to be waiting before Delete is pressed, since the question comes up while
    // that key is handled.
    if (Option(kDeleteQuestionOption) != 0) Answers().Press(MessageBoxStyle::Yes);
    m_keys.Press(XK_Delete);
    // With 5 rows this waits for 4, and the wait after Control+Z for 5 again.
    ASSERT_TRUE(WaitFor([&] { return list->GetItemCount() == rows - 1; })) << "Delete removed nothing";
    m_keys.Press(XK_z, false, true);
    EXPECT_TRUE(WaitFor([&] { return list->GetItemCount() == rows; }, 5)) << "Control+Z did not undo";
    bool back = false;
    // The row count alone would also be met by some other record, so every row is searched,
    // wherever the record came back.
    for (long row = 0; row < list->GetItemCount(); ++row) back = back || list->RecordAt(row) == record;
    EXPECT_TRUE(back) << "the deleted record is not back";
    CloseAndExit();
}

// The names become part of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Lists, ListUndoKey,
                         ::testing::Values(Case{"RecipeList", 0}, Case{"HopsList", 7403}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace list_undo_key_test
