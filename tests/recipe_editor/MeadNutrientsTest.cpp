// The mead's nutrient button on the yeast page: the four additions it writes into the recipe,
// copies of the library's nutrient or new records the library never sees, and the report.
#include <gtest/gtest.h>

#include <wx/dialog.h>

#include "brewing/GrainSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/WaterSchema.h"
#include "corekit/data/BDb.h"
#include "corekit/services/BResource.h"
#include "recipe_editor/EditorUndo.h"
#include "recipe_editor/MeadNutrients.h"
#include "recipe_editor/YeastPage.h"
#include "support/gui/ScriptedAnswers.h"
#include "support/gui/WindowActions.h"
#include "tests/recipe_editor/EditorPagesFixture.h"

namespace mead_nutrients_test {
using editortest::EditorPagesTest;
using testsupport::Answers;
namespace R = RecipeField;
namespace M = MiscField;
constexpr int kDays[] = {1, 2, 3, 7};

class MeadNutrients : public EditorPagesTest {
protected:
    // A mead that starts at 1.090 and ferments out to 1.000.
    BData Mead(double og = 1.090) {
        BData mead = NewRecipe(RecipeType::Mead, false);
        reportsamples::AddIngredient(mead, YeastField::TypeId, "Mead Yeast",
                                     {{YeastField::MinAttenuation, 100}, {YeastField::MaxAttenuation, 100},
                                      {YeastField::Tolerance, 0}, {YeastField::Form, 1}, {YeastField::Packages, 1}});
        BData honey(&Db(), BData(&Db(), mead.GetInt(R::Ingredients)).TableGetAt(0));
        honey.SetDouble(GrainField::Amount, honey.GetDouble(GrainField::Amount) * (og - 1) / (mead.GetDouble(R::EstOg) - 1));
        mead.GetDouble(R::Recalc);
        return mead;
    }
    BData Library() { return BData(&Db(), Db().GetTable(M::Type)); }
    std::vector<BData> MiscAdditions() {
        std::vector<BData> found;
        for (int handle : BData(&Db(), Working().GetInt(R::Ingredients)).TableItems())
            if (BData item(&Db(), handle); item.GetSchemaId() == M::Type) found.push_back(item);
        return found;
    }
    void PressAddNutrients() {
        Answers().Press(4);
        testsupport::Click(Page(), mead_nutrients::kAddNutrientsButton);
        Idle();
    }
};

TEST_F(MeadNutrients, TheMeadsFiguresAreTheModels) {
    BData mead = Mead();
    ASSERT_NEAR(mead.GetDouble(R::EstOg), 1.090, 0.0005);
    ASSERT_NEAR(mead.GetDouble(R::EstFg), 1.000, 0.0005);
    OpenWindow(mead);
    ShowPage(yeast_page::kPage);
    EXPECT_NEAR(Working().GetDouble(R::OneThirdBreak), 1.060, 0.0005);
    EXPECT_EQ(Shown(R::OneThirdBreak), "1.060");
    for (int id : {R::TotFermO, R::FermO, R::PctHoney, R::Nutrients}) EXPECT_EQ(Shown(id), Model(id)) << id;
}

// A 5 gal mead of 15 lb of honey at a potential of 1.035 and 5 gal of water, fermented by a
// champagne yeast, with the honey's type chosen by its name as the type choice offers it: honey
// dries a mead out as fruit does (not as table sugar in a beer) and is the whole honey share.
TEST_F(MeadNutrients, HoneyChosenAsHoneyIsTheWholeShareAndDriesAsHoney) {
    BData mead = NewRecipe(RecipeType::Mead, false);
    BData honey(&Db(), BData(&Db(), mead.GetInt(R::Ingredients)).TableGetAt(0));
    honey.SetString(GrainField::Name, "Wildflower Honey");
    honey.SetDouble(GrainField::Amount, 15 * 16);
    honey.FromString(GrainField::Potential, "1.035", 0);
    honey.FromString(GrainField::Type, "Honey", 0);
    ASSERT_EQ(honey.GetInt(GrainField::Type), 7) << "no choice reads Honey";
    reportsamples::AddIngredient(mead, WaterField::Type, "Water", {{WaterField::Amount, 640}});
    reportsamples::AddIngredient(mead, YeastField::TypeId, "Champagne",
                                 {{YeastField::MinAttenuation, 95}, {YeastField::MaxAttenuation, 95}, {YeastField::Tolerance, 18},
                                  {YeastField::Form, 1}, {YeastField::Packages, 1}});
    mead.GetDouble(R::Recalc);
    OpenWindow(mead);
    ShowPage(yeast_page::kPage);
    EXPECT_NEAR(Working().GetDouble(R::EstOg), 1.105, 0.0005);
    EXPECT_NEAR(Working().GetDouble(R::EstFg), 0.995, 0.002);
    EXPECT_EQ(Shown(R::PctHoney), "100.0");
}

// Without a library record each addition is a new one, with the nutrient's own defaults.
TEST_F(MeadNutrients, FourAdditionsOfTheMethodsNutrient) {
    struct Case {
        int method;
        int amountField;
        const char* name;
    };
    for (const Case& c : {Case{0, R::FermO, "Fermaid O"}, Case{1, R::FermK, "Fermaid K"}}) {
        SCOPED_TRACE(c.name);
        const int librarySize = Library().TableSize();
        OpenWindow(Mead());
        ShowPage(yeast_page::kPage);
        testsupport::Choose(Page(), R::MeadMethod, c.method);
        Idle();
        const double amount = Working().GetDouble(c.amountField);
        ASSERT_GT(amount, 1);
        const int undoSteps = UndoStepCount(Page());
        PressAddNutrients();
        ASSERT_EQ(Answers().Asked().size(), 1u);
        EXPECT_EQ(Answers().Asked()[0].message, ResourceText(9994));
        EXPECT_EQ(Answers().Asked()[0].caption, ResourceText(8246));
        Answers().Reset();
        const std::vector<BData> added = MiscAdditions();
        ASSERT_EQ(added.size(), 4u);
        for (size_t i = 0; i < added.size(); ++i) {
            const BData& addition = added[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(addition.GetName(), c.name);
            EXPECT_DOUBLE_EQ(addition.GetDouble(M::Amount), amount);
            EXPECT_DOUBLE_EQ(addition.GetDouble(M::Time), kDays[i]);
            EXPECT_EQ(addition.GetInt(M::TimeUnits), 2) << "days";
            EXPECT_EQ(addition.GetInt(M::Units), 1) << "grams";
            EXPECT_EQ(addition.GetInt(M::Use), 2) << "primary";
            EXPECT_EQ(addition.GetInt(M::Kind), 4) << "other";
            EXPECT_DOUBLE_EQ(addition.GetDouble(M::Price), 0.1);
            EXPECT_DOUBLE_EQ(addition.GetDouble(M::BatchSize), Working().GetDouble(R::BatchSize));
            EXPECT_EQ(addition.GetStringValue(M::UseFor), "Yeast Nutrient");
            EXPECT_EQ(addition.GetStringValue(M::Notes), c.name);
        }
        EXPECT_EQ(Library().TableSize(), librarySize) << "a nutrient went into the library";
        EXPECT_EQ(UndoStepCount(Page()), undoSteps);
        // The design page lists them.
        ShowPage(recipe_window::kDesignPage);
        auto* list = dynamic_cast<SListCtrl*>(Control(R::Ingredients));
        ASSERT_NE(list, nullptr);
        int listed = 0;
        for (long row = 0; row < list->GetItemCount(); ++row)
            listed += list->GetItemText(row, 1).StartsWith(wxString(c.name) + " (Primary");
        EXPECT_EQ(listed, 4);
        m_window->Destroy();
        Idle();
    }
}

// A library "Fermaid K" is copied: its own type, price and notes stay, the plan sets the rest.
TEST_F(MeadNutrients, CopiesTheLibrarysNutrient) {
    BData shelf(&Db(), Db().NewRecordById(M::Type));
    shelf.SetName("Fermaid K");
    shelf.SetInt(M::Kind, 1);
    shelf.SetDouble(M::Price, 0.45);
    shelf.SetString(M::Notes, "From the shelf");
    shelf.SetInt(M::Units, 0);
    shelf.SetInt(M::Use, 0);
    shelf.SetInt(M::TimeUnits, 0);
    shelf.SetDouble(M::Amount, 5);
    Library().TableAppend(shelf.GetId());
    BData mead = Mead();
    mead.SetInt(R::MeadMethod, 1);
    OpenWindow(mead);
    ShowPage(yeast_page::kPage);
    const double amount = Working().GetDouble(R::FermK);
    PressAddNutrients();
    const std::vector<BData> added = MiscAdditions();
    ASSERT_EQ(added.size(), 4u);
    for (size_t i = 0; i < added.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NE(added[i].GetId(), shelf.GetId());
        EXPECT_EQ(added[i].GetInt(M::Kind), 1);
        EXPECT_DOUBLE_EQ(added[i].GetDouble(M::Price), 0.45);
        EXPECT_EQ(added[i].GetStringValue(M::Notes), "From the shelf");
        EXPECT_EQ(added[i].GetInt(M::Units), 1);
        EXPECT_EQ(added[i].GetInt(M::Use), 2);
        EXPECT_EQ(added[i].GetInt(M::TimeUnits), 2);
        EXPECT_DOUBLE_EQ(added[i].GetDouble(M::Amount), amount);
        EXPECT_DOUBLE_EQ(added[i].GetDouble(M::Time), kDays[i]);
    }
    EXPECT_EQ(shelf.GetInt(M::Use), 0) << "the library record changed";
    EXPECT_DOUBLE_EQ(shelf.GetDouble(M::Amount), 5);
    EXPECT_EQ(Library().TableSize(), 1);
}

// Each press appends four more; a plan of nothing (or a hair below it) adds nothing and still
// reports.
TEST_F(MeadNutrients, EveryPressAppendsFourAndNothingAddsNothing) {
    OpenWindow(Mead());
    ShowPage(yeast_page::kPage);
    PressAddNutrients();
    PressAddNutrients();
    EXPECT_EQ(MiscAdditions().size(), 8u);
    m_window->Destroy();
    Idle();
    Answers().Reset();

    BData water = NewRecipe(RecipeType::Mead, false);
    BData(&Db(), BData(&Db(), water.GetInt(R::Ingredients)).TableGetAt(0)).SetDouble(GrainField::Amount, 0);
    water.GetDouble(R::Recalc);
    OpenWindow(water);
    ShowPage(yeast_page::kPage);
    // A must of water alone reads a hair below 0 degrees Plato: a plan of nothing, or less.
    ASSERT_LE(Working().GetDouble(R::FermO), 0.001);
    PressAddNutrients();
    EXPECT_TRUE(MiscAdditions().empty());
    ASSERT_EQ(Answers().Asked().size(), 1u);
    EXPECT_EQ(Answers().Asked()[0].message, ResourceText(9994));
}
}  // namespace
