// Pictures of the design page's grain percentage, hop bitterness and colour dialogs and of the
// Hops picker with the editor's buttons.
#include <gtest/gtest.h>

#include <wx/dialog.h>

#include "recipe_editor/DesignHandlers.h"
#include "support/TestSupport.h"
#include "tests/recipe_editor/IngredientFixture.h"

namespace editor_dialog_pictures_test {
using editortest::IngredientTest;
using testsupport::ScriptedRunner;

class EditorDialogPictures : public IngredientTest {
protected:
    // The dialog as the user would see it (at its full size, which may be more than the test
    // screen's), then answered with Cancel.
    static int Shoot(wxDialog& dialog, const char* file) {
        dialog.SetSize(dialog.GetBestSize());
        dialog.Show();
        Idle();
        dialog.Update();
        const wxString path = wxString::Format("%s/screenshots/recipe_editor/%s.png", wxGetCwd(), file);
        EXPECT_TRUE(testsupport::SaveScreenshot(&dialog, path)) << file;
        dialog.Hide();
        return SPanel::kCancelId;
    }
};

TEST_F(EditorDialogPictures, GrainHopAndColorDialogsAndTheHopsPicker) {
    PressAndPick(7444, "Vienna");
    PressAndPick(7445, "Cascade");
    {
        ScriptedRunner runner([](wxDialog& dialog) {
            if (SPanel* pane = PaneOf(&dialog)) TypeInto(pane, 3701, "85");
            return Shoot(dialog, "grain-percentages");
        });
        Press(8071);
    }
    {
        ScriptedRunner runner([](wxDialog& dialog) { return Shoot(dialog, "hop-bitterness"); });
        Press(9392);
    }
    {
        ScriptedRunner runner([](wxDialog& dialog) {
            if (SPanel* pane = PaneOf(&dialog)) testsupport::Click(pane, 9752 + 20);
            return Shoot(dialog, "color-chooser");
        });
        design_handlers::OnChooseDisplayColor(9748, Design(), &Working());
    }
    {
        ScriptedRunner runner([](wxDialog& dialog) {
            testsupport::PickNamedRow(dialog, "Cascade");
            return Shoot(dialog, "hops-picker-buttons");
        });
        Press(7445);
    }
    EXPECT_EQ(testsupport::JoinedLines(testsupport::Failures().assertions), "");
}
}  // namespace
