// The design page's own buttons: the estimate bars, the display colour, the refractometer
// buttons and the custom fields; the water agents' move between sparge and boil.
#include <gtest/gtest.h>

#include <vector>
#include <wx/dialog.h>
#include <wx/listbox.h>

#include "brewing/MiscSchema.h"
#include "corekit/data/BDb.h"
#include "corekit/ui/SButton.h"
#include "corekit/ui/SDialogTemplate.h"
#include "corekit/ui/SFieldChooser.h"
#include "corekit/ui/SFrame.h"
#include "recipe/Refractometer.h"
#include "recipe_editor/DesignHandlers.h"
#include "recipe_editor/DesignPane.h"
#include "recipe_editor/RecipeRules.h"
#include "support/gui/WindowActions.h"
#include "tests/recipe_editor/RecipeEditorFixture.h"

namespace design_handlers_test {
using editortest::RecipeEditorTest;
using testsupport::ScriptedRunner;
namespace R = RecipeField;
constexpr int kReadingColor = 9467;

class DesignHandlers : public RecipeEditorTest {
protected:
    static SPanel* PaneOf(wxWindow* dialog) {
        for (wxWindow* child : dialog->GetChildren())
            if (auto* pane = dynamic_cast<SPanel*>(child)) return pane;
        return nullptr;
    }
    BData CustomTable() { return BData(&Db(), Db().GetTable(design_pane::kCustomFieldType)); }
    void ChooseCustomFields(std::initializer_list<int> ids) {
        BData table = CustomTable();
        table.ClearTable(false);
        for (int id : ids) {
            BData field(&Db(), Db().NewRecordById(design_pane::kCustomFieldType));
            field.SetInt(design_pane::kCustomFieldId, id);
            table.TableAppend(field.GetId());
        }
    }
    std::vector<int> CustomIds() {
        std::vector<int> ids;
        for (const BData& field : design_pane::ChosenCustomFields(&Db()))
            ids.push_back(field.IsValid() ? field.GetInt(design_pane::kCustomFieldId) : 0);
        return ids;
    }
};

// Ok takes the chosen colour; Cancel keeps the old one; the scratch reading goes either way.
TEST_F(DesignHandlers, DisplayColorChooserKeepsNoScratchRecord) {
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        OpenWindow(NewRecipe(RecipeType::Mead));
        BData& recipe = Design()->GetWorkingCopy();
        recipe.SetInt(R::ColorSwatch, -1);
        int scratch = 0, opensAt = -2;
        wxString title;
        ScriptedRunner runner([&](wxDialog& dialog) {
            title = dialog.GetTitle();
            SPanel* chooser = PaneOf(&dialog);
            if (!chooser) return int{SPanel::kCancelId};
            scratch = chooser->GetRecord().GetId();
            opensAt = chooser->GetWorkingCopy().GetInt(kReadingColor);
            chooser->GetWorkingCopy().SetInt(kReadingColor, 7);
            return int{ok ? SPanel::kOkId : SPanel::kCancelId};
        });
        testsupport::Click(Design(), 9748);
        EXPECT_EQ(title, "Choose Color");
        EXPECT_EQ(opensAt, 0) << "a negative index opens at 0";
        EXPECT_EQ(recipe.GetInt(R::ColorSwatch), ok ? 7 : -1);
        EXPECT_NE(scratch, 0);
        EXPECT_FALSE(BData(&Db(), scratch).IsValid()) << "the scratch reading was left behind";
        m_window->Destroy();
        Idle();
    }
}

// Each button reads its own field and writes its target; only the final gravity is a final reading.
TEST_F(DesignHandlers, RefractometerButtonsReadAndWriteTheirFields) {
    struct Row {
        int button, source, target;
        bool finalReading;
    };
    const Row rows[] = {{9495, R::Og, R::Og, false},
                        {9496, R::RunningGravity, R::RunningGravity, false},
                        {9497, R::MashGravMeasured, R::MashGravMeasured, false},
                        {9498, R::BoilGravMeasured, R::BoilGravMeasured, false},
                        {9499, R::Og, R::Fg, true}};
    OpenWindow(NewRecipe(RecipeType::AllGrain));
    BData& recipe = Design()->GetWorkingCopy();
    const SDialogTemplate* design = recipe.GetDialogTemplate(recipe_window::kDesignPage);
    ASSERT_NE(design, nullptr);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.button);
        recipe.SetDouble(row.source, 1.060);
        std::vector<bool> finals;
        SetRefractometerHooks({[&](wxWindow*, bool finalReading, double, double) {
                                   finals.push_back(finalReading);
                                   return 1.044;
                               },
                               nullptr});
        EXPECT_TRUE(design->CallHandler(row.button, Design(), &recipe));
        EXPECT_EQ(finals, std::vector<bool>{row.finalReading});
        EXPECT_NEAR(recipe.GetDouble(row.target), 1.044, 1e-9);
    }
    SetRefractometerHooks({});
}

// Chosen among the custom fields, the measured gravities carry their refractometer buttons right
// beside them, readable without an icon, and a click reaches the handler.
TEST_F(DesignHandlers, RefractometerButtonsSitBesideTheirGravityFields) {
    struct Pair {
        int field, button;
    };
    const Pair pairs[] = {{R::Og, 9495}, {R::Fg, 9499}, {R::BoilGravMeasured, 9498}, {R::MashGravMeasured, 9497}};
    ChooseCustomFields({R::Og, R::Fg, R::BoilGravMeasured, R::MashGravMeasured});
    OpenWindow(NewRecipe(RecipeType::AllGrain));
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.button);
        wxWindow* field = SPanel::FindControl(Design(), pair.field);
        auto* button = dynamic_cast<SButton*>(SPanel::FindControl(Design(), pair.button));
        ASSERT_TRUE(field && button);
        EXPECT_EQ(button->GetContainingSizer(), field->GetContainingSizer()) << "not beside its field";
        EXPECT_EQ(button->GetLabel(), "Refractometer");
        EXPECT_GT(button->GetSize().GetWidth(), 20) << "a button nobody can see";
    }
    BData& recipe = Design()->GetWorkingCopy();
    recipe.SetDouble(R::Og, 1.060);
    SetRefractometerHooks({[](wxWindow*, bool, double, double) { return 1.012; }, nullptr});
    testsupport::Click(Design(), 9499);
    SetRefractometerHooks({});
    EXPECT_NEAR(recipe.GetDouble(R::Fg), 1.012, 1e-9);
}

// The chooser offers the candidates and shows what is chosen; Ok rewrites the table in the
// chooser's order, Cancel leaves it; the page is built again with the new fields.
TEST_F(DesignHandlers, CustomFieldsAreRewrittenOnOk) {
    ChooseCustomFields({7205, 7207});
    OpenWindow(NewRecipe(RecipeType::AllGrain));
    EXPECT_NE(SPanel::FindControl(Design(), 7205), nullptr);
    for (bool ok : {false, true}) {
        size_t offered = 0;
        std::vector<int> shown;
        ScriptedRunner runner([&](wxDialog& dialog) {
            auto* chooser = dynamic_cast<SFieldChooser*>(&dialog);
            if (!chooser) return int{SPanel::kCancelId};
            offered = chooser->GetAvailable().size() + chooser->GetDisplayed().size();
            shown = chooser->GetDisplayed();
            wxInitDialogEvent init;
            chooser->ProcessWindowEvent(init);
            chooser->DisplayedBox()->SetSelection(0);
            chooser->MoveDown();
            return int{ok ? SPanel::kOkId : SPanel::kCancelId};
        });
        testsupport::Click(Design(), 8033);
        EXPECT_EQ(offered, std::size(design_handlers::kCustomFieldCandidates));
        EXPECT_EQ(shown, (std::vector<int>{7205, 7207}));
        EXPECT_EQ(CustomIds(), ok ? (std::vector<int>{7207, 7205}) : (std::vector<int>{7205, 7207}));
    }
    EXPECT_TRUE(Design()->rebuildRequested);
    Idle();
    EXPECT_NE(SPanel::FindControl(Design(), 7207), nullptr);
}

// With five fields the first group holds three and the second two; an invalid record keeps
// its place but shows nothing.
TEST_F(DesignHandlers, InvalidCustomRecordIsSkippedButCounts) {
    ChooseCustomFields({7205, 7207, 7176, 7181, 7188});
    // A handle no record ever had: the slot stays, the record is gone.
    BData third(&Db(), CustomTable().TableGetAt(2));
    CustomTable().TableSetAt(2, BPool::kDataHandleBase - 1);
    third.Delete();
    EXPECT_EQ(CustomIds(), (std::vector<int>{7205, 7207, 0, 7181, 7188}));
    OpenWindow(NewRecipe(RecipeType::AllGrain));
    for (int id : {7205, 7207, 7181, 7188}) EXPECT_NE(SPanel::FindControl(Design(), id), nullptr) << id;
}

// The gravity, bitterness and colour bars run their tool as a menu command of the frame.
TEST_F(DesignHandlers, EstimateBarsRunTheirToolsThroughTheFrame) {
    auto* frame = new SFrame(nullptr, "editor", nullptr);
    std::vector<int> commands;
    frame->Bind(wxEVT_MENU, [&commands](wxCommandEvent& event) { commands.push_back(event.GetId()); });
    OpenWindow(NewRecipe(RecipeType::AllGrain));
    m_window->Reparent(frame);
    for (int bar : {7226, 7227, 7228, 8039})
        EXPECT_TRUE(design_handlers::OnEstimateBar(bar, Design(), &Design()->GetWorkingCopy()));
    EXPECT_EQ(commands, (std::vector<int>{7469, 7468, 7472}));
    m_window->Reparent(m_frame);
    frame->Destroy();
    commands.clear();
    EXPECT_TRUE(design_handlers::OnEstimateBar(7226, Design(), &Design()->GetWorkingCopy()));
    EXPECT_TRUE(commands.empty()) << "a plain frame takes no tool command";
}

// Salts move between sparge and boil; acids, other uses and other ingredients stay.
TEST_F(DesignHandlers, WaterAgentsMoveBetweenSpargeAndBoil) {
    BData recipe = NewRecipe(RecipeType::AllGrain);
    // The agent's kind of salt or acid follows from its name.
    auto agent = [&](int kind, const char* name, int use) {
        BData misc = reportsamples::AddIngredient(recipe, MiscField::Type, name, {});
        misc.SetInt(MiscField::Kind, kind);
        misc.SetInt(MiscField::Use, use);
        return misc;
    };
    const BData gypsum = agent(5, "Gypsum", 5), chalk = agent(5, "Chalk", 0), acid = agent(5, "Lactic Acid", 5),
                mashSalt = agent(5, "Table Salt", 1), spice = agent(0, "Gypsum", 5);
    ASSERT_EQ(gypsum.GetInt(MiscField::AgentType), WaterAgent::Gypsum);
    ASSERT_EQ(acid.GetInt(MiscField::AgentType), WaterAgent::LacticAcid);
    recipe_rules::SetWaterAgentUses(recipe, true);
    EXPECT_EQ(gypsum.GetInt(MiscField::Use), 0);
    EXPECT_EQ(chalk.GetInt(MiscField::Use), 0);
    EXPECT_EQ(acid.GetInt(MiscField::Use), 5);
    EXPECT_EQ(mashSalt.GetInt(MiscField::Use), 1);
    EXPECT_EQ(spice.GetInt(MiscField::Use), 5);
    recipe_rules::SetWaterAgentUses(recipe, false);
    EXPECT_EQ(gypsum.GetInt(MiscField::Use), 5);
    EXPECT_EQ(chalk.GetInt(MiscField::Use), 5);
    EXPECT_EQ(acid.GetInt(MiscField::Use), 5);
}
}  // namespace
