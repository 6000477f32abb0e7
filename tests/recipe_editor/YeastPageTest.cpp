// The yeast page: the rows each yeast form, starter and mead shows, the layout following the
// recipe as the user changes it on any page, the list's buttons, and the model's figures.
#include <gtest/gtest.h>

#include <cmath>

#include <wx/dialog.h>

#include "brewing/GrainSchema.h"
#include "corekit/data/BDb.h"
#include "corekit/services/Corekit.h"
#include "recipe_editor/YeastPage.h"
#include "support/gui/ScriptedAnswers.h"
#include "support/gui/WindowActions.h"
#include "tests/recipe_editor/EditorPagesFixture.h"

namespace yeast_page_test {
using editortest::EditorPagesTest;
using testsupport::ScriptedRunner;
namespace R = RecipeField;
constexpr int kLiquid = 0, kDry = 1;
constexpr int kReplace = 7460, kEdit = 7451, kDelete = 7450;
constexpr int kShortDialogs = 9126;  // option, restored by the fixture

class YeastPage : public EditorPagesTest {
protected:
    BData LibraryYeast(const wxString& name, int form) {
        BData yeast(&Db(), Db().NewRecordById(YeastField::TypeId));
        yeast.SetName(name);
        yeast.SetInt(YeastField::Form, form);
        BData(&Db(), Db().GetTable(YeastField::TypeId)).TableAppend(yeast.GetId());
        return yeast;
    }
    SListCtrl* List() const { return dynamic_cast<SListCtrl*>(Control(R::Ingredients)); }
    // The user clicks the row of the recipe's ingredient of that name.
    void SelectRow(const wxString& name) {
        SListCtrl* list = List();
        ASSERT_NE(list, nullptr);
        const int handle = BData(&Db(), Working().GetInt(R::Ingredients)).FindItemByName(name);
        ASSERT_NE(handle, 0) << name;
        list->SelectRecord(handle, true);
        wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, R::Ingredients);
        selected.m_itemIndex = list->GetFirstSelected();
        selected.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(selected);
    }
    bool ShowsStarter() const { return Has(R::StarterSize) && Has(R::PacksNoStarter) && !Has(R::YeastDryGrams); }
    bool ShowsDry() const { return Has(R::YeastDryGrams) && Has(R::GoFerm) && !Has(R::StarterSize) && !Has(R::PacksNoStarter); }
};

// The design page replaces the liquid yeast by a dry one; the yeast page, shown again, lays out
// the dry yeast. Editing it back into a liquid one on the yeast page brings the starter back.
TEST_F(YeastPage, FollowsTheYeastFormWhereverItChanges) {
    LibraryYeast("Dry Ale", kDry);
    BData recipe = NewRecipe(RecipeType::AllGrain);
    AddYeast(recipe, "Liquid Ale", kLiquid);
    OpenWindow(recipe);
    ShowPage(yeast_page::kPage);
    EXPECT_TRUE(ShowsStarter());
    ASSERT_EQ(List()->GetItemCount(), 1) << "only the yeasts are listed";

    ShowPage(recipe_window::kDesignPage);
    SelectRow("Liquid Ale");
    {
        ScriptedRunner runner([](wxDialog& dialog) { return testsupport::PickNamedRow(dialog, "Dry Ale"); });
        testsupport::Click(Page(), kReplace);
    }
    ShowPage(yeast_page::kPage);
    EXPECT_EQ(Working().GetInt(R::YeastForm), kDry);
    EXPECT_TRUE(ShowsDry());
    EXPECT_EQ(List()->GetItemText(0, 0), "Dry Ale");

    // The yeast edited into a liquid one in its full page (the short in-recipe dialogs off),
    // opened from the yeast page.
    Corekit::GetOptions().SetInt(kShortDialogs, 0);
    SelectRow("Dry Ale");
    {
        ScriptedRunner runner([](wxDialog& dialog) {
            for (wxWindow* child : dialog.GetChildren())
                if (auto* pane = dynamic_cast<SPanel*>(child)) testsupport::Choose(pane, YeastField::Form, kLiquid);
            return SPanel::kOkId;
        });
        testsupport::Click(Page(), kEdit);
    }
    Idle();
    EXPECT_EQ(Working().GetInt(R::YeastForm), kLiquid);
    EXPECT_TRUE(ShowsStarter()) << "the page kept the dry yeast's rows";
}

TEST_F(YeastPage, TheSecondStepComesAndGoesWithItsFlag) {
    BData recipe = NewRecipe(RecipeType::AllGrain);
    AddYeast(recipe, "Liquid Ale", kLiquid);
    OpenWindow(recipe);
    ShowPage(yeast_page::kPage);
    EXPECT_FALSE(Has(R::StarterSize2));
    for (bool on : {true, false}) {
        SCOPED_TRACE(on);
        testsupport::Check(Page(), R::SecondStarterStep, on);
        Idle();
        for (int id : {R::StarterSize2, R::StarterGravity2, R::StarterDme2, R::SecCellsStarter}) EXPECT_EQ(Has(id), on) << id;
    }
}

TEST_F(YeastPage, OnlyAMeadShowsTheNutrientsOfItsMethod) {
    for (int type : {RecipeType::AllGrain, RecipeType::Cider, RecipeType::Wine}) {
        SCOPED_TRACE(type);
        OpenWindow(NewRecipe(type, false));
        ShowPage(yeast_page::kPage);
        for (int id : {R::MeadMethod, R::PctHoney, R::Nutrients, 9993}) EXPECT_FALSE(Has(id)) << id;
        m_window->Destroy();
        Idle();
    }
    OpenWindow(NewRecipe(RecipeType::Mead, false));
    ShowPage(yeast_page::kPage);
    for (int method : {0, 1, 0}) {
        SCOPED_TRACE(method);
        testsupport::Choose(Page(), R::MeadMethod, method);
        Idle();
        EXPECT_EQ(Has(R::TotFermO) && Has(R::FermO), method == 0);
        EXPECT_EQ(Has(R::TotFermK) && Has(R::FermK), method == 1);
        for (int id : {R::YeastFactor, R::PctHoney, R::OneThirdBreak, R::Nutrients, 9993}) EXPECT_TRUE(Has(id)) << id;
    }
}

TEST_F(YeastPage, EditAndDeleteNeedASelectedYeast) {
    BData recipe = NewRecipe(RecipeType::AllGrain);
    AddYeast(recipe, "Liquid Ale", kLiquid);
    OpenWindow(recipe);
    ShowPage(yeast_page::kPage);
    EXPECT_FALSE(Control(kEdit)->IsEnabled());
    EXPECT_FALSE(Control(kDelete)->IsEnabled());
    SelectRow("Liquid Ale");
    EXPECT_TRUE(Control(kEdit)->IsEnabled());
    EXPECT_TRUE(Control(kDelete)->IsEnabled());
}

// The figures are the recipe model's, shown as its fields read.
TEST_F(YeastPage, ShowsTheModelsFigures) {
    BData recipe = NewRecipe(RecipeType::AllGrain);
    AddYeast(recipe, "Liquid Ale", kLiquid);
    OpenWindow(recipe);
    ShowPage(yeast_page::kPage);
    for (int id : {R::CellsNeeded, R::CellsNoStarter, R::PacksNoStarter, R::StarterSize, R::StarterDme,
                   R::CellsWithStarter, R::RecommendedStarterSize, R::RecStart1, R::RecStart2}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Model(id).empty());
        EXPECT_EQ(Shown(id), Model(id));
    }
}

// A published example: an ale of 1.048 in 5.25 US gallons at 0.75 million cells per ml and
// degree Plato needs about 180 billion cells, 177.6 worked out exactly.
TEST_F(YeastPage, CellsNeededForAPublishedAle) {
    BData recipe = NewRecipe(RecipeType::AllGrain);
    AddYeast(recipe, "Liquid Ale", kLiquid);
    recipe.SetDouble(R::BatchSize, 5.25 * 128);
    recipe.GetDouble(R::Recalc);
    BData malt(&Db(), BData(&Db(), recipe.GetInt(R::Ingredients)).TableGetAt(0));
    malt.SetDouble(GrainField::Amount, malt.GetDouble(GrainField::Amount) * 0.048 / (recipe.GetDouble(R::EstOg) - 1));
    recipe.GetDouble(R::Recalc);
    ASSERT_NEAR(recipe.GetDouble(R::EstOg), 1.048, 0.0005);
    OpenWindow(recipe);
    ShowPage(yeast_page::kPage);
    EXPECT_NEAR(Working().GetDouble(R::CellsNeeded), 177.6, 177.6 * 0.02);
    EXPECT_EQ(Shown(R::CellsNeeded), Model(R::CellsNeeded));
}
}  // namespace
