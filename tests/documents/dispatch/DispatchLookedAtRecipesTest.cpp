// A recipe only looked at: each shipped recipe, opened each way the dispatcher opens a record
// and closed untouched, asks nothing and stores nothing, though showing it works out figures
// it keeps in its own records (its hops' IBU and share among them). A value typed is a change.
// Both settings of the close question are held, neither taken from the shipped options.
#include <wx/textctrl.h>

#include "corekit/services/BResource.h"
#include "corekit/services/MessageBox.h"
#include "support/TestSupport.h"
#include "tests/documents/dispatch/DispatchFixture.h"

namespace dispatchtest {
namespace dispatch_looked_at_recipes_test {
using testsupport::Answers;

constexpr int kAskCloseQuestionOption = 8025;
constexpr int kCloseQuestionText = 8024;

struct OpeningPath {
    const char* name;
    int command;
    int modifier;
    const char* placement;
};

constexpr OpeningPath kOpeningPaths[] = {
    {"5030, same tab", 5030, 0, "same tab"},
    {"5030 with Command, new tab", 5030, ModifierCommand, "new tab"},
    {"5030 with Shift, own window", 5030, ModifierShift, "own window"},
    {"7871, new tab", 7871, 0, "new tab"},
};

// The parameter: whether closing an edited record asks.
class LookedAtRecipesTest : public DispatchTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        m_questionBefore = SView::GetCloseQuestion();
        m_askedBefore = SView::GetCloseQuestionAsked();
        SetOption(kAskCloseQuestionOption, GetParam() ? 1 : 0);
        SView::SetCloseQuestion(ResourceText(kCloseQuestionText), GetParam());
    }
    void TearDown() override {
        SView::SetCloseQuestion(m_questionBefore, m_askedBefore);
        DispatchTest::TearDown();
    }

    std::vector<BData> ShippedRecipes() {
        std::vector<BData> recipes;
        for (int item : Recipes().TableItems())
            if (!Record(item).IsTable()) recipes.push_back(Record(item));
        return recipes;
    }
    // The recipe's editor, opened by the path and placed where the path says; null when none opened.
    SView* Open(const OpeningPath& path, const BData& recipe) {
        auto cmd = OpenCommand(path.command, recipe);
        cmd->modifier = path.modifier;
        EXPECT_TRUE(Process(cmd));
        RunPending();
        SView* editor = doc->FindView(RecipeField::TypeId, recipe.GetId(), 0x08);
        if (editor) {
            EXPECT_EQ(frame->placements.back(), path.placement);
        }
        return editor;
    }
    // Closes the editor as its close box does; false when it stayed open.
    bool Close(SView* editor, int recipe) {
        wxCommandEvent close(wxEVT_MENU, SView::kClose);
        close.SetEventObject(editor);
        editor->ProcessWindowEvent(close);
        RunPending();
        return doc->FindView(RecipeField::TypeId, recipe, 0x08) == nullptr;
    }
    // Types the text into the editor's name field, as the brewer does.
    static void TypeName(SView* editor, const wxString& name) {
        auto* field = dynamic_cast<wxTextCtrl*>(editor->FindWindow(RecipeField::Name));
        ASSERT_NE(field, nullptr);
        field->ChangeValue(name);
    }

private:
    wxString m_questionBefore;
    bool m_askedBefore = false;
};

TEST_P(LookedAtRecipesTest, ClosedUntouchedAsksNothingAndStoresNothing) {
    const std::vector<BData> recipes = ShippedRecipes();
    ASSERT_GE(recipes.size(), 2u);
    const auto files = TableFiles();
    const size_t logged = TxMark(Recipes());
    for (const OpeningPath& path : kOpeningPaths) {
        for (const BData& recipe : recipes) {
            SCOPED_TRACE(testing::Message() << recipe.GetName() << " opened by " << path.name);
            SView* editor = Open(path, recipe);
            ASSERT_NE(editor, nullptr);
            EXPECT_TRUE(Close(editor, recipe.GetId()));
            EXPECT_TRUE(Answers().Asked().empty());
        }
    }
    EXPECT_TRUE(TxSince(Recipes(), logged).empty());
    EXPECT_TRUE(TableFiles() == files) << "a recipe only looked at was stored";
}

TEST_P(LookedAtRecipesTest, ATypedNameAsksWhenTheQuestionIsOnElseIsStored) {
    const bool asks = GetParam();
    const auto files = TableFiles();
    size_t questions = 0;
    for (const OpeningPath& path : kOpeningPaths) {
        for (const BData& recipe : ShippedRecipes()) {
            SCOPED_TRACE(testing::Message() << recipe.GetName() << " opened by " << path.name);
            const wxString stored = recipe.GetName();
            const wxString typed = stored + " (typed)";
            SView* editor = Open(path, recipe);
            ASSERT_NE(editor, nullptr);
            TypeName(editor, typed);
            if (asks) Answers().Press(MessageBoxStyle::No);
            EXPECT_TRUE(Close(editor, recipe.GetId()));
            if (asks) {
                ASSERT_EQ(Answers().Asked().size(), ++questions);
                EXPECT_EQ(Answers().Asked().back().message, SView::GetCloseQuestion());
                EXPECT_EQ(recipe.GetName(), stored) << "No keeps the recipe as stored";
            } else {
                EXPECT_TRUE(Answers().Asked().empty());
                EXPECT_EQ(recipe.GetName(), typed);
            }
        }
    }
    EXPECT_EQ(TableFiles() == files, asks) << "the typed names are stored only when not asked";
}

INSTANTIATE_TEST_SUITE_P(CloseQuestion, LookedAtRecipesTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Asked" : "NotAsked"; });
}  // namespace
}  // namespace dispatchtest
