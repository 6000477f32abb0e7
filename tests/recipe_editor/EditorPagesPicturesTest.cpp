// Pictures of the volumes, notes and yeast pages and of the readings import's option dialogs.
#include <gtest/gtest.h>

#include "recipe_editor/NotesPage.h"
#include "recipe_editor/ReadingImportDialogs.h"
#include "recipe_editor/VolumesPage.h"
#include "recipe_editor/YeastPage.h"
#include "tests/recipe_editor/EditorPagesFixture.h"

namespace editor_pages_pictures_test {
using editortest::EditorPagesTest;
namespace R = RecipeField;

// Each picture gets a window of its own: a recipe is built in the test database, shown through
// m_window and saved under the given name, and the window is destroyed before the next one opens.
// Picture shows one page of the whole recipe window, while DialogPicture puts a dialog's template
// on a bare panel. The tests only prepare recipes and state no expectations of their own.
class EditorPagesPictures : public EditorPagesTest {
protected:
    void Picture(BData recipe, int pageId, const char* file) {
        OpenWindow(recipe);
        ShowPage(pageId);
        SavePicture(file);
        m_window->Destroy();
        Idle();
    }
    void DialogPicture(int templateId, const char* file) {
        BData recipe = NewRecipe(RecipeType::AllGrain);
        m_window = new SPanel(m_frame, wxID_ANY);
        // No import runs here: the panel is bound to the dialog's template directly, and the
        // all-grain recipe only supplies a record for it to show.
        m_window->SetData(&Db(), recipe.GetId(), templateId);
        SavePicture(file);
        m_window->Destroy();
        Idle();
    }
};

TEST_F(EditorPagesPictures, VolumesNotesAndImportOptions) {
    Picture(NewRecipe(RecipeType::AllGrain), volumes_page::kPage, "volumes-all-grain");
    Picture(NewRecipe(RecipeType::Cider, false), volumes_page::kPage, "volumes-cider-no-boil");
    BData noted = NewRecipe(RecipeType::AllGrain);
    noted.SetString(R::Brewer, "Sam Brewer");
    noted.SetString(R::TasteNotes, "Clean, bready malt; a firm bitterness.");
    noted.SetString(R::Notes, "Mashed at 152 F for an hour.");
    Picture(noted, notes_page::kPage, "notes");
    DialogPicture(reading_import_dialogs::kSheetDialog, "import-sheet-options");
    DialogPicture(reading_import_dialogs::kFileDialog, "import-file-options");
}

TEST_F(EditorPagesPictures, YeastPages) {
    BData liquid = NewRecipe(RecipeType::AllGrain);
    // The last argument is stored as YeastField::Form: 0 for this liquid yeast, 1 for the dry one
    // below.
    AddYeast(liquid, "Liquid Ale", 0);
    liquid.SetInt(R::SecondStarterStep, 1);
    liquid.SetDouble(R::StarterSize, 64);
    liquid.SetDouble(R::StarterSize2, 64);
    Picture(liquid, yeast_page::kPage, "yeast-liquid-second-step");
    BData dry = NewRecipe(RecipeType::AllGrain);
    AddYeast(dry, "Dry Ale", 1);
    Picture(dry, yeast_page::kPage, "yeast-dry");
    BData mead = NewRecipe(RecipeType::Mead, false);
    mead.SetString(R::Name, "Wildflower Mead");
    AddYeast(mead, "Mead Yeast", 1);
    Picture(mead, yeast_page::kPage, "yeast-mead");
}
}  // namespace
