#include <gtest/gtest.h>

#include <wx/dialog.h>

#include "ToolViewFixture.h"
#include "corekit/services/Units.h"
#include "recipe/RecipeSchema.h"
#include "recipe/Refractometer.h"
#include "support/Screenshot.h"
#include "support/gui/WindowActions.h"
#include "tools/ToolIds.h"

// A recipe's gravity field taken from a refractometer reading: the dialog is the refractometer
// calculator's own page on its one record, preset with the recipe's values.
namespace tooltest {
namespace refractometer_dialog_test {
namespace R = RecipeField;
using namespace RefractometerField;

class RefractometerDialog : public ToolViewTest {};

// The final gravity from the original gravity and a reading of 8 Bx (no offset): 1.01997,
// worked by hand from the current-gravity formula.
TEST_F(RefractometerDialog, OkStoresTheCorrectedGravityAndCancelChangesNothing) {
    Corekit::GetOptions().SetDouble(RecipeOption::RefractometerZero, 0);
    BData recipe = FirstRecipe();
    ASSERT_TRUE(recipe.IsValid());
    recipe.SetDouble(R::Og, 1.050);
    recipe.SetDouble(R::Fg, 1.012);
    recipe.SetInt(R::FgOverride, 0);
    RecordingOptions services;
    PageServices* previous = SetPageServices(&services);

    struct Case {
        int answer;
        double fg;
        int overridden;
    };
    for (const Case& c : {Case{SPanel::kCancelId, 1.012, 0}, Case{SPanel::kOkId, 1.01997, 1}}) {
        SCOPED_TRACE(c.answer);
        bool shown = false;
        {
            testsupport::ScriptedRunner runner([&](wxDialog& dialog) {
                SPanel* pane = FindPane(&dialog);
                if (!pane) return static_cast<int>(SPanel::kCancelId);
                shown = true;
                BData& copy = pane->GetWorkingCopy();
                EXPECT_EQ(copy.GetInt(Calculation), CurrentGravity);
                EXPECT_DOUBLE_EQ(copy.GetDouble(Gravity), 1.050) << "the recipe's original gravity";
                EXPECT_NEAR(copy.GetDouble(Brix), ConvertGravity(Unit::SG, Unit::Plato, 1.012), 1e-9);
                // The calculator's layout: the gravity under its original-gravity label, the
                // alcohol, the options button.
                EXPECT_NE(SPanel::FindControl(&dialog, Gravity), nullptr);
                EXPECT_NE(SPanel::FindControl(&dialog, Abv), nullptr);
                EXPECT_EQ(SPanel::FindControl(&dialog, OgAlias), nullptr);
                testsupport::Click(&dialog, RefractometerCommand::Options);
                copy.SetDouble(Brix, 8);
                pane->TransferData(false);
                if (c.answer == SPanel::kOkId) {
                    dialog.Show();
                    RunPending();
                    testsupport::SaveScreenshot(&dialog, wxGetCwd() + "/screenshots/refractometer-dialog.png");
                }
                return c.answer;
            });
            EXPECT_TRUE(RunRefractometerForField(frame, recipe, R::Og, R::Fg, true, 0));
        }
        EXPECT_TRUE(shown);
        EXPECT_NEAR(recipe.GetDouble(R::Fg), c.fg, 0.00005);
        EXPECT_EQ(recipe.GetInt(R::FgOverride), c.overridden);
        EXPECT_DOUBLE_EQ(recipe.GetDouble(R::Og), 1.050);
    }
    SetPageServices(previous);
    EXPECT_EQ(services.pages, (std::vector<int>{7973, 7973})) << "the options button of the modal dialog";
    EXPECT_EQ(ToolRecordCount(ToolId::Refractometer), 1) << "the dialog and the calculator share one record";
}
}  // namespace
}  // namespace tooltest
