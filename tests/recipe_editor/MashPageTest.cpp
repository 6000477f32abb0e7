// The recipe's mash page: the step commands on the recipe's own profile, the graph that follows
// them, the acid list and presets, and the lock.
#include <gtest/gtest.h>

#include <wx/choice.h>

#include "brewing/MashSchema.h"
#include "brewing/MashStepSchema.h"
#include "corekit/ui/SGraph.h"
#include "recipe_editor/MashPage.h"
#include "tests/recipe_editor/RecipePageFixture.h"

namespace editortest {
namespace mash_page_test {
namespace Step = MashStepField;
constexpr int kAddStep = 7433, kEditStep = 7436, kDeleteStep = 7437, kStepUp = 7438, kStepDown = 7439;
constexpr int kGraph = 8053;

class MashPage : public RecipePageTest {
protected:
    void SetUp() override {
        RecipePageTest::SetUp();
        m_page = ShowPage(mash_page::kPageTemplate);
    }
    BData Mash() { return BData(&Db(), Working().GetInt(R::Mash)); }
    BData Steps() { return BData(&Db(), Mash().GetInt(MashField::Steps)); }
    std::vector<double> StepTemps() {
        std::vector<double> temps;
        for (int handle : Steps().TableItems()) temps.push_back(BData(&Db(), handle).GetDouble(Step::StepTemp));
        return temps;
    }
    SListCtrl* StepList() { return dynamic_cast<SListCtrl*>(SPanel::FindControl(m_page, R::MashSteps)); }
    SGraph* Graph() { return dynamic_cast<SGraph*>(SPanel::FindControl(m_page, kGraph)); }
    void SelectStep(int row) {
        StepList()->SelectItem(row, true);
        MashPaneUpdate(m_page, &Working(), R::MashSteps);
    }

    // Adds a step at that temperature through the button; the preset its dialog showed is kept.
    BData AddStep(double temperature) {
        testsupport::ScriptedRunner runner([&](wxDialog& dialog) {
            BData& step = PaneOf(&dialog)->GetWorkingCopy();
            m_preset = BData(&Db(), step.Duplicate());
            m_mashAtAdd = BData(&Db(), Mash().Duplicate());
            m_made.push_back(m_mashAtAdd);
            m_recipeGrain = Working().GetDouble(R::MashGrainWeight);
            m_recipeWater = Working().GetDouble(R::MashTotalWater);
            step.SetDouble(Step::StepTemp, temperature);
            step.SetDouble(Step::StepTime, 30);
            step.SetDouble(Step::InfuseAmount, 200);
            return int{SPanel::kOkId};
        });
        Press(kAddStep, m_page);
        m_made.push_back(m_preset);
        return m_preset;
    }

    SPanel* m_page = nullptr;
    BData m_preset;
    // The profile and the recipe's mash figures as the dialog of the last added step saw them.
    BData m_mashAtAdd;
    double m_recipeGrain = 0, m_recipeWater = 0;
};

// A new step learns the recipe's mash grain and water and the profile's tun; the first step
// the profile's mash addition and no earlier temperature, the next the first step's temperature
// and no extra water.
TEST_F(MashPage, NewStepsArePresetFromTheRecipeAndTheProfile) {
    BData mash = Mash();
    ASSERT_TRUE(Steps().IsTable());
    ASSERT_EQ(Steps().TableSize(), 0);
    mash.SetDouble(MashField::TunSpecificHeat, 0.3);
    testsupport::Check(m_page, R::EquipAdjust, true);
    mash.SetDouble(MashField::FirstStepAddition, 32);

    struct Source {
        int stepField, mashField;
    };
    const Source fromMash[] = {{Step::TunSpecificHeat, MashField::TunSpecificHeat}, {Step::TunVolume, MashField::TunVolume},
                               {Step::TunTemp, MashField::TunTemp},                 {Step::GrainTemp, MashField::GrainTemp},
                               {Step::TunWeight, MashField::TunWeight}};
    for (double temperature : {152.0, 168.0}) {
        SCOPED_TRACE(temperature);
        BData step = AddStep(temperature);
        const bool first = temperature == 152.0;
        EXPECT_GT(m_recipeGrain, 0);
        EXPECT_DOUBLE_EQ(step.GetDouble(Step::GrainWeight), m_recipeGrain);
        EXPECT_DOUBLE_EQ(step.GetDouble(Step::MashWater), m_recipeWater);
        if (!first) EXPECT_GT(m_recipeWater, 0) << "the first step's water is in the mash";
        for (const Source& source : fromMash)
            EXPECT_DOUBLE_EQ(step.GetDouble(source.stepField), m_mashAtAdd.GetDouble(source.mashField)) << source.stepField;
        EXPECT_DOUBLE_EQ(step.GetDouble(Step::PreviousTemp), first ? 0 : 152);
        EXPECT_DOUBLE_EQ(step.GetDouble(Step::Addition), first ? 32 : 0);
    }
    EXPECT_EQ(StepTemps(), (std::vector<double>{152, 168}));
    EXPECT_EQ(StepList()->GetFirstSelected(), 1) << "the new step is selected";

    // Without the tun in the mash, a step learns no tun weight.
    EXPECT_GT(m_mashAtAdd.GetDouble(MashField::TunWeight), 0);
    testsupport::Check(m_page, R::EquipAdjust, false);
    EXPECT_DOUBLE_EQ(AddStep(170).GetDouble(Step::TunWeight), 0);
}

TEST_F(MashPage, CancelledStepLeavesNoRecord) {
    int offered = 0;
    {
        testsupport::ScriptedRunner runner([&](wxDialog& dialog) {
            offered = PaneOf(&dialog)->GetWorkingCopy().GetId();
            return int{SPanel::kCancelId};
        });
        Press(kAddStep, m_page);
    }
    EXPECT_EQ(Steps().TableSize(), 0);
    EXPECT_FALSE(Db().Exists(offered));
}

// Moves keep to the table's order (the list is never sorted by a column); the graph follows each
// change, and the steps are the recipe's own, saved with it.
TEST_F(MashPage, StepButtonsMoveEditAndDeleteInTheProfilesOrder) {
    AddStep(170);
    AddStep(150);
    AddStep(160);
    ASSERT_EQ(StepTemps(), (std::vector<double>{170, 150, 160}));
    EXPECT_GE(Graph()->YRange().max, 170);

    struct Move {
        int row, button;
        std::vector<double> temps;
        long selected;
    };
    for (const Move& m : {Move{0, kStepUp, {170, 150, 160}, 0}, Move{2, kStepDown, {170, 150, 160}, 2},
                          Move{0, kStepDown, {150, 170, 160}, 1}, Move{2, kStepUp, {150, 160, 170}, 1}}) {
        SelectStep(m.row);
        Press(m.button, m_page);
        EXPECT_EQ(StepTemps(), m.temps) << "row " << m.row << " button " << m.button;
        EXPECT_EQ(StepList()->GetFirstSelected(), m.selected) << "row " << m.row << " button " << m.button;
    }

    SelectStep(1);
    {
        testsupport::ScriptedRunner runner([&](wxDialog& dialog) {
            PaneOf(&dialog)->GetWorkingCopy().SetDouble(Step::StepTemp, 190);
            return int{SPanel::kOkId};
        });
        Press(kEditStep, m_page);
    }
    EXPECT_EQ(StepTemps(), (std::vector<double>{150, 190, 170}));
    EXPECT_EQ(StepList()->GetFirstSelected(), 1);
    EXPECT_GE(Graph()->YRange().max, 190) << "the graph shows the edited step";

    // Saving copies the working copy over the stored recipe: the profile's steps go with it.
    BData stored = m_made.front();
    stored.CopyFrom(Working().GetId());
    const BData storedSteps(&Db(), BData(&Db(), stored.GetInt(R::Mash)).GetInt(MashField::Steps));
    ASSERT_EQ(storedSteps.TableSize(), 3);
    EXPECT_DOUBLE_EQ(BData(&Db(), storedSteps.TableGetAt(1)).GetDouble(Step::StepTemp), 190);

    SelectStep(2);
    Press(kDeleteStep, m_page);
    EXPECT_EQ(StepTemps(), (std::vector<double>{150, 190}));
    EXPECT_EQ(StepList()->GetFirstSelected(), 1) << "the row before the deleted one";
    EXPECT_LT(Graph()->YRange().max, 190 + 20) << "the graph lost the hotter step";
    SelectStep(0);
    Press(kDeleteStep, m_page);
    EXPECT_EQ(StepTemps(), (std::vector<double>{190}));
    EXPECT_EQ(StepList()->GetFirstSelected(), -1) << "deleting the first step selects nothing";
    EXPECT_FALSE(SPanel::FindControl(m_page, kDeleteStep)->IsEnabled());
    EXPECT_FALSE(SPanel::FindControl(m_page, kEditStep)->IsEnabled());
}

// A profile chosen or edited elsewhere reaches the page through its update with the profile's
// field: the graph then draws the new steps.
TEST_F(MashPage, GraphFollowsAProfileChangedElsewhere) {
    AddStep(150);
    const double before = Graph()->YRange().max;
    BData(&Db(), Steps().TableGetAt(0)).SetDouble(Step::StepTemp, 200);
    MashPaneUpdate(m_page, &Working(), R::Mash);
    EXPECT_LT(before, 200);
    EXPECT_GE(Graph()->YRange().max, 200);
}

// The acid's concentration follows the acid choice for the three acids sold at a known strength.
TEST_F(MashPage, AcidChoicePresetsItsConcentration) {
    struct Case {
        int choice;
        double concentration;
    };
    Working().SetDouble(R::AcidConcentration, 37);
    for (const Case& c : {Case{2, 10}, Case{0, 10}, Case{1, 88}, Case{3, 2}}) {
        if (c.choice == 0) {
            Working().SetDouble(R::AcidConcentration, 37);
            testsupport::Choose(m_page, R::Acid, 0);
            EXPECT_DOUBLE_EQ(Working().GetDouble(R::AcidConcentration), 37) << "typed value kept";
            continue;
        }
        testsupport::Choose(m_page, R::Acid, c.choice);
        EXPECT_DOUBLE_EQ(Working().GetDouble(R::AcidConcentration), c.concentration) << c.choice;
        EXPECT_TRUE(Text(m_page, R::AcidConcentration)->GetValue().StartsWith(wxString::Format("%g", c.concentration)))
            << "shown again: " << Text(m_page, R::AcidConcentration)->GetValue();
    }
}

// The acid list shows acids and acid malts only, and lists an acid the design page adds after
// its next reload.
TEST_F(MashPage, AcidListShowsTheRecipesAcidAdditions) {
    BData lactic = reportsamples::AddIngredient(Working(), MiscField::Type, "Lactic Acid",
                                                {{MiscField::Kind, 5}, {MiscField::Use, 1}});
    lactic.SetInt(MiscField::AgentType, WaterAgent::LacticAcid);
    MashPaneUpdate(m_page, &Working(), 0);
    SListCtrl* acids = List(m_page);
    ASSERT_NE(acids, nullptr);
    ASSERT_EQ(acids->GetItemCount(), 1);
    EXPECT_EQ(acids->RecordAt(0), lactic.GetId());
}

}  // namespace
}  // namespace editortest
