// A recipe left open while a tool changes it from the list: the shipped pale ale opened in the
// list's tab, Back to the list, the recipe scaled to twice its batch from there, then every view
// closed as quitting closes them. An editor without edits leaves the scaled recipe stored; one
// with an edit asks, and each answer keeps what it says.
#include <gtest/gtest.h>

#include "corekit/services/BResource.h"
#include "corekit/services/MessageBox.h"
#include "recipe/RecipeSchema.h"
#include "support/Screenshot.h"
#include "tests/app/AppFixture.h"
#include "tests/app/usable/UsableScript.h"

namespace editor_under_a_tool_test {
using apptest::AppTest;
using apptest::kRecipeEditorOption;
using apptest::kShippedRecipe;
using apptest::SetOption;
using usabletest::ActiveView;
using usabletest::WaitFor;
using testsupport::Answers;
namespace R = RecipeField;

constexpr int kBack = 7378;
constexpr int kForward = 7379;
constexpr int kScale = 7470;
constexpr int kExit = 7467;
constexpr int kOnlySizesChanged = 8524;  // the scale dialog's question: only the sizes changed

struct Case {
    const char* name;
    bool editInEditor;
    int answer;  // to the question before the editor stores over the scale; 0: none is asked
    bool scaleKept;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class EditorUnderATool : public AppTest, public ::testing::WithParamInterface<Case> {};

TEST_P(EditorUnderATool, QuittingStoresOnlyWhatTheBrewerChose) {
    const Case& c = GetParam();
    SetOption(9944, 0);  // no welcome notice
    SetOption(kRecipeEditorOption, 0);
    ASSERT_TRUE(Start());
    Idle();
    SView* recipes = ActiveView();
    ASSERT_TRUE(recipes && recipes->GetListCtrl());
    SListCtrl* list = recipes->GetListCtrl();
    const long row = usabletest::FindRow(list, kShippedRecipe);
    ASSERT_GE(row, 0);
    const BData recipe(recipes->db, list->RecordAt(row));
    const double batch = recipe.GetDouble(R::BatchSize);
    const wxString brewer = recipe.GetStringValue(R::Brewer);

    usabletest::DoubleClickRow(list, row);
    ASSERT_TRUE(WaitFor([&] { return ActiveView() && ActiveView() != recipes && ActiveView()->GetForm(); }));
    SView* editor = ActiveView();
    const double shownBatch = usabletest::NumberOf(editor->GetForm(), R::BatchSize);
    if (c.editInEditor) ASSERT_TRUE(usabletest::TypeInto(editor->GetForm(), R::Brewer, "Someone Else"));
    ASSERT_TRUE(usabletest::SendAcceleratorCommand(kBack));
    ASSERT_TRUE(WaitFor([&] { return ActiveView() == recipes; }));

    // Scale Recipe from the list, on the selected pale ale: twice its batch size.
    list->SelectRecord(recipe.GetId(), true);
    Answers().Press(MessageBoxStyle::Yes);  // only the sizes changed: scale
    {
        testsupport::ScriptedRunner dialog([&](wxDialog& shown) {
            SPanel* pane = testsupport::DialogPane(shown);
            if (!pane) return int{SPanel::kCancelId};
            BData copy(pane->GetWorkingCopy());
            wxString doubled;
            const double before = copy.GetDouble(R::BatchSize);
            copy.SetDouble(R::BatchSize, before * 2);
            copy.ToString(R::BatchSize, doubled, 0);
            copy.SetDouble(R::BatchSize, before);
            auto* entry = dynamic_cast<wxTextCtrl*>(SPanel::FindControl(pane, R::BatchSize));
            if (!entry) return int{SPanel::kCancelId};
            entry->SetValue(doubled);
            return int{SPanel::kOkId};
        });
        ASSERT_TRUE(usabletest::SendAcceleratorCommand(kScale));
    }
    ASSERT_EQ(Answers().Asked().size(), 1u);
    EXPECT_EQ(Answers().Asked()[0].message, ResourceText(kOnlySizesChanged));
    ASSERT_NEAR(recipe.GetDouble(R::BatchSize), batch * 2, batch * 0.01) << "the tool did not scale the recipe";

    if (!c.editInEditor) {
        // Forward to the editor: it shows the scaled recipe.
        ASSERT_TRUE(usabletest::SendAcceleratorCommand(kForward));
        ASSERT_TRUE(WaitFor([&] { return ActiveView() == editor; }));
        Idle();
        EXPECT_NEAR(usabletest::NumberOf(editor->GetForm(), R::BatchSize), 2 * shownBatch, 0.02);
        testsupport::SaveScreenshot(MainFrame(), "screenshots/editor-after-scale-from-list.png");
    }
    if (c.answer) Answers().Press(c.answer);
    ASSERT_TRUE(usabletest::SendAcceleratorCommand(kExit));
    for (int i = 0; i < 3; ++i) Idle();
    EXPECT_EQ(Answers().Asked().size(), c.answer ? 2u : 1u);
    if (c.answer) EXPECT_EQ(Answers().Asked()[1].message, ResourceText(SView::kStoredChangedQuestion));
    EXPECT_TRUE(MainFrame() == nullptr || !MainFrame()->IsShown()) << "the program did not quit";
    EXPECT_NEAR(recipe.GetDouble(R::BatchSize), c.scaleKept ? batch * 2 : batch, batch * 0.01);
    EXPECT_EQ(recipe.GetStringValue(R::Brewer), c.editInEditor && !c.scaleKept ? "Someone Else" : brewer);
    Exit();
}

INSTANTIATE_TEST_SUITE_P(
    Editors, EditorUnderATool,
    ::testing::Values(Case{"WithoutEdits", false, 0, true}, Case{"EditKept", true, MessageBoxStyle::Yes, false},
                      Case{"StoredKept", true, MessageBoxStyle::No, true}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace editor_under_a_tool_test
