// The recipe window in the running program: Print (Ctrl+P's command) and Print Preview show what was
// just typed on the design page, without storing it.
#include <gtest/gtest.h>

#include <wx/textctrl.h>

#include "corekit/ui/SBook.h"
#include "corekit/ui/SPanelPreview.h"
#include "recipe/RecipeSchema.h"
#include "support/ScratchFolder.h"
#include "tests/app/AppFixture.h"
#include "tests/app/usable/UsableScript.h"

namespace recipe_window_print_test {
using apptest::AppTest;
using apptest::kRecipeEditorOption;
using apptest::kShippedRecipe;
using apptest::SetOption;
using testsupport::Answers;
namespace R = RecipeField;

constexpr int kPrint = 7365, kRecipeBook = 8029;

// Must differ from kShippedRecipe, since the tests tell the typed text from the stored name by it.
// Plain ASCII lets it be found by a byte search of the report.
constexpr const char* kTyped = "Typed Just Before Printing";
constexpr int kPreview = 7398;

// The shipped recipe opened from the list into its window, with a new name typed on the design
// page and not yet stored.
class RecipeWindowPrint : public AppTest {
protected:
    // The ASSERT macros return from this function only, so a test has to call it inside
    // ASSERT_NO_FATAL_FAILURE, or it would go on with main or editor still null.
    void OpenAndType() {
        SetOption(9944, 0);  // no welcome notice
        SetOption(kRecipeEditorOption, 0);
        ASSERT_TRUE(Start());
        Idle();
        main = MainFrame();
        ASSERT_TRUE(main);
        SView* recipes = main->GetActiveView();
        ASSERT_TRUE(recipes && recipes->GetListCtrl());
        const long row = usabletest::FindRow(recipes->GetListCtrl(), kShippedRecipe);
        ASSERT_GE(row, 0);
        // Taken while the recipe list is still the active view, because the row number means
        // something only in that list.
        stored = BData(recipes->db, recipes->GetListCtrl()->RecordAt(row));
        usabletest::DoubleClickRow(recipes->GetListCtrl(), row);
        ASSERT_TRUE(usabletest::WaitFor([&] { return main->GetActiveView() != recipes; })) << "no editor opened";
        editor = main->GetActiveView();
        auto* book = dynamic_cast<SBook*>(SPanel::FindControl(editor, kRecipeBook));
        ASSERT_NE(book, nullptr) << "the recipe opened without its book of pages";
        // The search covers the book's current page only, so the recipe has to open on the page
        // that holds the name.
        auto* name = dynamic_cast<wxTextCtrl*>(SPanel::FindControl(book->GetCurrentPage(), R::Name));
        ASSERT_NE(name, nullptr);
        // SetValue sends a text event as typing does; ChangeValue would change the field silently.
        name->SetValue(kTyped);
    }

    // ProcessEvent runs the handlers before it returns, so whatever they do at once can be checked
    // on the next line.
    void Press(int command) {
        wxCommandEvent event(wxEVT_MENU, command);
        main->GetEventHandler()->ProcessEvent(event);
    }

    KWFrame* main = nullptr;
    SView* editor = nullptr;
    // The recipe's own record, read again after the command to see that its name is still the
    // shipped one.
    BData stored;
};

TEST_F(RecipeWindowPrint, PrintsWhatWasJustTypedOnTheDesignPage) {
    ASSERT_NO_FATAL_FAILURE(OpenAndType());
    // The answer has to be ready before the command, as the print question comes up while Press is
    // still running.
    Answers().Cancel(QuestionKind::Print);
    Press(kPrint);
    ASSERT_FALSE(Answers().Asked().empty());
    const Question& asked = Answers().Asked().back();
    ASSERT_EQ(asked.kind, QuestionKind::Print);
    // The question's value is the path of the report to print, so the typed name is looked for in
    // that file's bytes.
    EXPECT_NE(testsupport::ReadBytes(asked.value).find(kTyped), std::string::npos) << asked.value;
    EXPECT_EQ(stored.GetStringValue(R::Name), kShippedRecipe) << "printing stored the recipe";
    CloseAndExit();
}

TEST_F(RecipeWindowPrint, PreviewShowsWhatWasJustTypedOnTheDesignPage) {
    ASSERT_NO_FATAL_FAILURE(OpenAndType());
    Press(kPreview);
    // The preview replaces the editor as the active view, so the wait compares with the editor and
    // not with the recipe list.
    ASSERT_TRUE(usabletest::WaitFor([&] { return main->GetActiveView() != editor; })) << "no preview opened";
    SPanelPreview* shown = main->GetActiveView()->GetPreview();
    ASSERT_NE(shown, nullptr) << "the preview command opened a view without a report";
    EXPECT_NE(testsupport::ReadBytes(shown->GetTempFile()).find(kTyped), std::string::npos) << shown->GetTempFile();
    EXPECT_EQ(stored.GetStringValue(R::Name), kShippedRecipe) << "the preview stored the recipe";
    CloseAndExit();
}
}  // namespace
