#pragma once
// The recipe window of the ingredient fixture, shown on one of its later pages: pages shown and
// built again as a user's switching builds them, a mash step of water, the enabled controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "brewing/MashSchema.h"
#include "brewing/MashStepSchema.h"
#include "tests/recipe_editor/IngredientFixture.h"

namespace editortest {

class RecipePageTest : public IngredientTest {
protected:
    // The page built again, as a user's return to it from the design page builds it.
    SPanel* Reshow(int pageId) {
        ShowPage(recipe_window::kDesignPage);
        return ShowPage(pageId);
    }
    // The recipe's profile gets an infusion step of that much water (fl oz), and the recipe is
    // recalculated: the mash water follows, and the sparge volume makes up the rest.
    void MashIn(double water) {
        BData mash(&Db(), Working().GetInt(RecipeField::Mash));
        BData step(&Db(), Db().NewRecordById(MashStepField::TypeId));
        step.SetString(MashStepField::Name, "Saccharification");
        step.SetDouble(MashStepField::StepTemp, 152);
        step.SetDouble(MashStepField::StepTime, 60);
        step.SetDouble(MashStepField::InfuseAmount, water);
        BData(&Db(), mash.GetInt(MashField::Steps)).TableAppend(step.GetId());
        Working().GetDouble(RecipeField::Recalc);
    }
    // A recipe of that type in a new window, shown on the page.
    SPanel* OpenOnPage(int type, int pageId) {
        m_window->Destroy();
        Idle();
        OpenWindow(NewRecipe(type));
        return ShowPage(pageId);
    }
    // The ids of the pane's direct children that are enabled, in ascending order.
    static std::vector<int> EnabledChildren(wxWindow* pane) {
        std::vector<int> enabled;
        for (wxWindow* child : pane->GetChildren())
            if (child->IsEnabled()) enabled.push_back(child->GetId());
        std::sort(enabled.begin(), enabled.end());
        return enabled;
    }
};

}  // namespace editortest
