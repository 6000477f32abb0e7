// Pictures of the design page while a recipe is built through the add buttons and the picker.
#include <gtest/gtest.h>

#include <wx/filefn.h>

#include "support/Screenshot.h"
#include "tests/recipe_editor/IngredientFixture.h"

namespace {
using editortest::IngredientTest;

class IngredientPictures : public IngredientTest {
protected:
    void Save(const char* file) {
        m_frame->SetSize(1200, 860);
        m_window->SetSize(m_frame->GetClientSize());
        Idle();
        m_frame->Update();
        const wxString path = wxString::Format("%s/screenshots/recipe_editor/%s.png", wxGetCwd(), file);
        EXPECT_TRUE(testsupport::SaveScreenshot(m_frame, path)) << file;
    }
};

TEST_F(IngredientPictures, AddsCopyAndUndo) {
    PressAndPick(7444, "Vienna");
    Save("ingredients-grain-added");
    PressAndPick(7445, "Cascade");
    Select({1, 4});
    Press(9314);
    Save("ingredients-hop-added-two-copied");
    Press(9311);
    Save("ingredients-pasted");
    Press(9122);
    Save("ingredients-paste-undone");
    EXPECT_EQ(Names().size(), 5u);
}
}  // namespace
