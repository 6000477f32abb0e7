// Pictures of the design page for the kinds of recipe it lays out differently.
#include <gtest/gtest.h>

#include <wx/filefn.h>

#include "brewing/YeastSchema.h"
#include "corekit/data/BDb.h"
#include "recipe_editor/DesignPane.h"
#include "support/Screenshot.h"
#include "tests/recipe_editor/RecipeEditorFixture.h"

namespace design_pane_pictures_test {
using editortest::RecipeEditorTest;
namespace R = RecipeField;

class DesignPanePictures : public RecipeEditorTest {
protected:
    // Closes the window once its picture is saved, and the idle pass lets a deferred destruction
    // finish before the next recipe opens. Each call therefore needs its own OpenWindow first.
    void Save(const char* file) {
        SavePicture(file);
        m_window->Destroy();
        Idle();
    }
};

TEST_F(DesignPanePictures, AllGrainExtractCiderAndMead) {
    BData allGrain = NewRecipe(RecipeType::AllGrain);
    reportsamples::AddIngredient(allGrain, YeastField::TypeId, "Clean Ale Yeast", {});
    OpenWindow(allGrain);
    Save("design-all-grain");

    OpenWindow(NewRecipe(RecipeType::Extract));
    Save("design-extract");

    // The false argument makes a recipe without boil ingredients, for which the page leaves out
    // the bitterness row.
    BData cider = NewRecipe(RecipeType::Cider, false);
    cider.SetString(R::Name, "Orchard Cider");
    OpenWindow(cider);
    Save("design-cider-no-boil");

    // The custom fields are stored in a database table and not in a recipe, so pages opened from
    // here on show them; the mead comes last to keep the earlier pictures free of them.
    BData table(&Db(), Db().GetTable(design_pane::kCustomFieldType));
    for (int id : {7205, 7207, 7176, 7181, 7186, 7187, 7188}) {
        BData field(&Db(), Db().NewRecordById(design_pane::kCustomFieldType));
        field.SetInt(design_pane::kCustomFieldId, id);
        table.TableAppend(field.GetId());
    }
    BData mead = NewRecipe(RecipeType::Mead, false);
    mead.SetString(R::Name, "Wildflower Mead");
    OpenWindow(mead);
    Save("design-mead-custom-fields");
}
}  // namespace
