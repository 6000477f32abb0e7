// Pictures of the mash page, the water page with and without its sparge rows, and the profile
// match dialog; and the lock over both pages.
#include <gtest/gtest.h>

#include <wx/filefn.h>

#include "brewing/MashSchema.h"
#include "brewing/MashStepSchema.h"
#include "brewing/MiscSchema.h"
#include "recipe_editor/MashPage.h"
#include "recipe_editor/RecipeChanged.h"
#include "recipe_editor/WaterMatchDialog.h"
#include "recipe_editor/WaterPage.h"
#include "support/Screenshot.h"
#include "tests/recipe_editor/RecipePageFixture.h"

namespace editortest {
namespace mash_water_pictures_test {
namespace Step = MashStepField;

class MashWaterPages : public RecipePageTest {
protected:
    // A three-step infusion mash and a lactic acid addition, with tap water and a gypsum salt.
    void FillRecipe() {
        BData mash(&Db(), Working().GetInt(R::Mash));
        // The steps are two handles away from the recipe: the working copy holds the mash record's
        // id, and the mash holds the id of its steps table. Appending to this table therefore
        // changes the recipe's own profile.
        BData steps(&Db(), mash.GetInt(MashField::Steps));
        struct Rest {
            const char* name;
            double temperature, minutes;
        };
        for (const Rest& rest : {Rest{"Protein Rest", 122, 15}, Rest{"Saccharification", 152, 60},
                                 Rest{"Mash Out", 168, 10}}) {
            BData step(&Db(), Db().NewRecordById(Step::TypeId));
            step.SetString(Step::Name, rest.name);
            step.SetDouble(Step::StepTemp, rest.temperature);
            step.SetDouble(Step::StepTime, rest.minutes);
            // The 130 limit splits the three rests: 122 gets 400, while 152 and 168 get 100 each.
            step.SetDouble(Step::InfuseAmount, rest.temperature < 130 ? 400 : 100);
            steps.TableAppend(step.GetId());
        }
        reportsamples::AddIngredient(Working(), MiscField::Type, "Lactic Acid",
                                     {{MiscField::Kind, 5}, {MiscField::Use, 1}, {MiscField::Amount, 3}});
        reportsamples::AddIngredient(Working(), WaterField::Type, "Tap Water",
                                     {{WaterField::Amount, 1000}, {WaterField::Calcium, 40}, {WaterField::Sulfate, 60},
                                      {WaterField::Chloride, 30}, {WaterField::Bicarbonate, 90}});
        reportsamples::AddIngredient(Working(), MiscField::Type, "Gypsum",
                                     {{MiscField::Kind, 5}, {MiscField::Use, 1}, {MiscField::Amount, 4}});
    }
};

TEST_F(MashWaterPages, Pictures) {
    FillRecipe();
    SPanel* mash = ShowPage(mash_page::kPageTemplate);
    // Three rows show that the steps written by FillRecipe reached the list, so the picture can't
    // be of an empty page.
    ASSERT_EQ(dynamic_cast<SListCtrl*>(SPanel::FindControl(mash, R::MashSteps))->GetItemCount(), 3);
    SavePicture("mash-page-all-grain");

    SPanel* water = ShowPage(water_page::kPageTemplate);
    ASSERT_TRUE(SPanel::FindControl(water, R::SpargeProfile));
    SavePicture("water-page-with-sparge");

    // The runner must exist before the match command below opens its dialog, because the lambda
    // fills in and answers that dialog while the command is still running.
    testsupport::ScriptedRunner runner([&](wxDialog& dialog) {
        SPanel* pane = PaneOf(&dialog);
        TypeInto(pane, R::TargetCa, "80");
        TypeInto(pane, R::TargetSo4, "150");
        TypeInto(pane, R::TargetCl, "50");
        // The dialog is shown and pending events are handled before the capture, so that the typed
        // targets are drawn in the picture.
        dialog.Show();
        Idle();
        const wxString path = wxGetCwd() + "/screenshots/recipe_editor/water-match-dialog.png";
        EXPECT_TRUE(testsupport::SaveScreenshot(&dialog, path));
        return int{SPanel::kCancelId};
    });
    water_match::OnMatchWaterProfile(9736, water, &Working());

    OpenOnPage(RecipeType::Extract, water_page::kPageTemplate);
    // The page is fetched from the book again, since OpenOnPage has opened another recipe and the
    // earlier pointer belongs to the page before it.
    ASSERT_FALSE(SPanel::FindControl(Book()->GetCurrentPage(), R::SpargeProfile));
    SavePicture("water-page-extract-no-sparge");
}

// Under the lock only the ingredient list and the lock box stay usable, on both pages and
// after every update, the step buttons included.
TEST_F(MashWaterPages, LockLeavesOnlyTheListAndTheLockBox) {
    FillRecipe();
    struct Page {
        int id;
        void (*update)(SPanel*, BData*, int);
    };
    for (const Page& page : {Page{mash_page::kPageTemplate, MashPaneUpdate}, Page{water_page::kPageTemplate, OnRecipeChanged}}) {
        SPanel* pane = ShowPage(page.id);
        // Rows are selected before locking because the step buttons are disabled without a
        // selection anyway; with one, only the lock can account for their being disabled.
        dynamic_cast<SListCtrl*>(SPanel::FindControl(pane, R::Ingredients))->SelectItem(0, true);
        // The cast gives null on a page without a step list, and the selection is then skipped.
        if (auto* steps = dynamic_cast<SListCtrl*>(SPanel::FindControl(pane, R::MashSteps))) steps->SelectItem(0, true);
        Working().SetInt(R::EditLock, 1);
        // Each kind of update is tried under the lock, as one for a single field could enable its
        // own controls again.
        for (int field : {0, int{R::MashSteps}, int{R::Acid}}) {
            page.update(pane, &Working(), field);
            Idle();
            // The whole vector is compared, so one extra enabled control fails the test just as a
            // disabled ingredient list does.
            EXPECT_EQ(EnabledChildren(pane), (std::vector<int>{R::Ingredients})) << page.id << " field " << field;
        }
        // Unlocking also prepares the next page, which shows the same working recipe. More than
        // ten enabled controls afterwards prove that the lock had something to disable.
        Working().SetInt(R::EditLock, 0);
        page.update(pane, &Working(), 0);
        Idle();
        EXPECT_GT(EnabledChildren(pane).size(), 10u) << page.id << " unlocked again";
    }
}

}  // namespace
}  // namespace editortest
