// The notes page (its texts' sizes, which the record type must not keep, and the edit lock) and
// the two option dialogs of the readings import.
#include <gtest/gtest.h>

#include <wx/checkbox.h>

#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "recipe_editor/NotesPage.h"
#include "recipe_editor/ReadingImportDialogs.h"
#include "tests/recipe_editor/EditorPagesFixture.h"

namespace notes_and_import_options_test {
using editortest::EditorPagesTest;
namespace R = RecipeField;

// Adds nothing to the fixture; the subclass only gives these tests a suite name of their own.
class NotesPage : public EditorPagesTest {};

TEST_F(NotesPage, NoteTextsTakeTheirSizeAndTheRecordTypeKeepsItsOwn) {
    BData recipe = NewRecipe(RecipeType::AllGrain);
    // Both sizes are read before the window opens, because building the page is the step that
    // could change them; read later, they would prove nothing.
    const wxSize tasteBefore = recipe.GetDisplaySize(R::TasteNotes);
    const wxSize notesBefore = recipe.GetDisplaySize(R::Notes);
    OpenWindow(recipe);
    ShowPage(notes_page::kPage);
    const Corekit& kit = Corekit::Get();
    struct Case {
        int id;
        wxSize before;
        int widthChars, heightChars;
    };
    for (const Case& c : {Case{R::TasteNotes, tasteBefore, 80, 10}, Case{R::Notes, notesBefore, 80, 23}}) {
        SCOPED_TRACE(c.id);
        wxWindow* text = Control(c.id);
        ASSERT_NE(text, nullptr);
        // The expected minimum is counted in character cells and scaled to pixels: with an m_xpix
        // of 7, 80 characters ask for at least 560 pixels. The check is a lower bound, so a layout
        // that stretches the text still passes.
        EXPECT_GE(text->GetSize().x, c.widthChars * kit.m_xpix);
        EXPECT_GE(text->GetSize().y, c.heightChars * kit.m_ypix);
        EXPECT_FALSE(Has(BData::GetLabelId(c.id))) << "the heading is the label";
        EXPECT_EQ(recipe.GetDisplaySize(c.id), c.before) << "the record type kept the page's size";
    }
    for (int id : {R::Brewer, R::AsstBrewer, R::TasteRating, R::BatchAge}) EXPECT_TRUE(Has(id)) << id;
}

TEST_F(NotesPage, TheEditLockDisablesEveryControlButTheListAndTheLock) {
    OpenWindow(NewRecipe(RecipeType::AllGrain));
    SPanel* page = ShowPage(notes_page::kPage);
    // Stand-ins for the two windows the lock leaves alone, had the page held them.
    auto* list = new wxCheckBox(page, R::Ingredients, "list");
    auto* lock = new wxCheckBox(page, R::EditLock, "lock");
    // Locking comes first, so the second round also proves that the same controls are enabled
    // again.
    for (bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "locked" : "unlocked");
        Working().SetInt(R::EditLock, locked ? 1 : 0);
        // The call is given the field's id but not its value, so the working copy must already
        // hold the new lock state.
        notes_page::NotesPaneUpdate(page, &Working(), R::EditLock);
        int others = 0;
        for (wxWindow* child : page->GetChildren()) {
            if (child == list || child == lock) continue;
            ++others;
            EXPECT_EQ(child->IsEnabled(), !locked) << child->GetId();
        }
        // Keeps the loop above from passing on a page with hardly any children: at least nine
        // controls must have been checked.
        EXPECT_GT(others, 8);
        EXPECT_TRUE(list->IsEnabled());
        EXPECT_TRUE(lock->IsEnabled());
    }
}

// The option dialogs on a recipe, as the readings import shows them.
class ImportOptions : public EditorPagesTest {
protected:
    // Puts the template straight into the test's frame instead of running a modal dialog, so a
    // test can read the controls without scripted answers. m_window is simply overwritten, so a
    // test that opens a second dialog destroys the first one beforehand.
    SPanel* OpenDialog(int templateId, BData& recipe) {
        m_window = new SPanel(m_frame, wxID_ANY);
        m_window->SetData(&Db(), recipe.GetId(), templateId);
        m_frame->Layout();
        m_window->SetSize(m_frame->GetClientSize());
        Idle();
        return m_window;
    }
    bool Holds(int id) const { return SPanel::FindControl(m_window, id) != nullptr; }
    // Looks at direct children only and wants the whole label to match. An empty resource text
    // counts as not shown; otherwise it would match any child without a label.
    bool ShowsText(int textId) const {
        const wxString text = ResourceText(textId);
        for (wxWindow* child : m_window->GetChildren())
            if (!text.empty() && child->GetLabel() == text) return true;
        return false;
    }
};

TEST_F(ImportOptions, AnUntouchedRecipeReadsAllColoursEveryTwoHoursInFahrenheit) {
    BData recipe = NewRecipe(RecipeType::AllGrain);
    OpenDialog(reading_import_dialogs::kFileDialog, recipe);
    auto* colour = dynamic_cast<wxChoice*>(SPanel::FindControl(m_window, R::TiltColor));
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->GetSelection(), 0);
    // Index and text are checked together, so a reordered colour list fails even though its first
    // entry is still selected.
    EXPECT_EQ(colour->GetStringSelection(), ResourceText(10091));
    auto* minutes = dynamic_cast<wxTextCtrl*>(SPanel::FindControl(m_window, R::ReadingsMinMinutes));
    ASSERT_NE(minutes, nullptr);
    // The field counts minutes, so the two hours appear as 120.
    EXPECT_EQ(minutes->GetValue(), "120");
    auto* celsius = dynamic_cast<wxCheckBox*>(SPanel::FindControl(m_window, R::ReadingsCelsius));
    ASSERT_NE(celsius, nullptr);
    EXPECT_FALSE(celsius->GetValue());
    EXPECT_FALSE(Holds(R::ReadingsLink));
}

TEST_F(ImportOptions, EachDialogHoldsItsOwnOptionsAndTexts) {
    struct Case {
        int dialog;
        std::vector<int> fields, absent, texts;
    };
    const Case cases[] = {
        {reading_import_dialogs::kSheetDialog,
         {R::ReadingsLink, R::ReadingsMinMinutes},
         {R::TiltColor, R::ReadingsCelsius},
         {10062, 10055, 10057, 10063, 10060, 10061}},
        {reading_import_dialogs::kFileDialog,
         {R::TiltColor, R::ReadingsMinMinutes, R::ReadingsCelsius},
         {R::ReadingsLink},
         {10062, 10079, 10063, 10060, 10130, 10129, 10061}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dialog);
        // Each dialog gets a fresh recipe, so nothing the first one stored can reach the second.
        BData recipe = NewRecipe(RecipeType::AllGrain);
        OpenDialog(c.dialog, recipe);
        for (int id : c.fields) EXPECT_TRUE(Holds(id)) << id;
        for (int id : c.absent) EXPECT_FALSE(Holds(id)) << id;
        for (int id : c.texts) EXPECT_TRUE(ShowsText(id)) << id;
        // The pane must go before the next round, or two dialogs would share the frame.
        m_window->Destroy();
        Idle();
    }
}
}  // namespace
