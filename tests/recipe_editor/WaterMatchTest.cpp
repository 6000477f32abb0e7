// The water profile match: the fit written into the recipe as water agents, per salt and use,
// and the undo steps of the design page carried across the dialog's OK.
#include <gtest/gtest.h>

#include <wx/filefn.h>
#include <wx/tokenzr.h>

#include "brewing/MiscSchema.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/SStaticText.h"
#include "recipe/RecipeAccess.h"
#include "recipe/WaterMatch.h"
#include "support/Screenshot.h"
#include "recipe_editor/WaterMatchDialog.h"
#include "recipe_editor/WaterPage.h"
#include "tests/recipe_editor/RecipePageFixture.h"

namespace editortest {
namespace water_match_test {
constexpr int kMatchProfile = 9736, kChooseTarget = 9741, kUndo = 9122;
constexpr double kFlOzPerGallon = 128;

struct Agent {
    int agentType, use;
    double amount;
};

class WaterMatch : public RecipePageTest {
protected:
    // The water page of a recipe that mashes in 400 fl oz (3.125 gallons) and sparges the rest.
    SPanel* WaterPage() {
        MashIn(400);
        return Reshow(water_page::kPageTemplate);
    }
    SPanel* OpenOnWaterPage(int type, double mashWater = 400) {
        OpenOnPage(type, recipe_window::kDesignPage);
        MashIn(mashWater);
        return ShowPage(water_page::kPageTemplate);
    }
    std::vector<Agent> WaterAgents() {
        std::vector<Agent> agents;
        for (int handle : Items()) {
            BData item(&Db(), handle);
            if (item.GetSchemaId() == MiscField::Type && item.GetInt(MiscField::Kind) == 5)
                agents.push_back({item.GetInt(MiscField::AgentType), item.GetInt(MiscField::Use),
                                  item.GetDouble(MiscField::Amount)});
        }
        return agents;
    }
    // The match with the targets typed into its dialog (ions in ppm from calcium to
    // bicarbonate), the chalk switch set as asked, and the answer given.
    void Match(SPanel* page, const std::vector<double>& targets, bool withoutChalk, int answer) {
        testsupport::ScriptedRunner runner([&](wxDialog& dialog) {
            SPanel* pane = PaneOf(&dialog);
            if (!pane) return static_cast<int>(SPanel::kCancelId);
            for (size_t ion = 0; ion < targets.size(); ++ion)
                TypeInto(pane, R::TargetCa + static_cast<int>(ion), wxString::Format("%g", targets[ion]));
            if (withoutChalk) testsupport::Check(pane, R::MatchWithoutSixthSalt, true);
            return answer;
        });
        water_match::OnMatchWaterProfile(kMatchProfile, page, &Working());
    }
    double MashGallons() { return Working().GetDouble(R::MashTotalWater) / kFlOzPerGallon; }
    double SpargeGallons() { return Working().GetDouble(R::SpargeVolume) / kFlOzPerGallon; }
};

// One gram of gypsum in a US gallon of distilled water gives 61.5 ppm calcium and 147.4 ppm
// sulfate (gypsum's mass fractions of calcium and sulfate, 0.2328 and 0.5579, times 264.2 mg
// per litre): that target is met by exactly that gypsum and nothing else.
TEST_F(WaterMatch, GypsumTargetGivesOneGramPerGallonForMashAndSparge) {
    SPanel* page = WaterPage();
    ASSERT_GT(MashGallons(), 1) << "the recipe mashes in water";
    ASSERT_GT(SpargeGallons(), 1) << "and sparges";
    Match(page, {61.5, 0, 0, 147.4, 0, 0}, false, SPanel::kOkId);

    const std::vector<Agent> agents = WaterAgents();
    ASSERT_EQ(agents.size(), 2u);
    EXPECT_EQ(agents[0].agentType, WaterAgent::Gypsum);
    EXPECT_EQ(agents[0].use, 1);
    EXPECT_NEAR(agents[0].amount, MashGallons(), 0.01);
    EXPECT_EQ(agents[1].agentType, WaterAgent::Gypsum);
    EXPECT_EQ(agents[1].use, 5);
    EXPECT_NEAR(agents[1].amount, SpargeGallons(), 0.01);
    EXPECT_EQ(Working().GetInt(R::IgnoreWaterAgents), 0);
}

// Chalk brings calcium and bicarbonate; left out of the fit it is never added, whatever the
// target asks.
TEST_F(WaterMatch, ChalkLeftOutOfTheFitAddsNoChalk) {
    const std::vector<double> chalkyTarget = {61.5 + 105.8, 0, 0, 147.4, 0, 322.0};
    for (bool withoutChalk : {false, true}) {
        SPanel* page = OpenOnWaterPage(RecipeType::AllGrain);
        Match(page, chalkyTarget, withoutChalk, SPanel::kOkId);
        int chalkAgents = 0;
        for (const Agent& agent : WaterAgents()) chalkAgents += agent.agentType == WaterAgent::Chalk;
        EXPECT_EQ(chalkAgents, withoutChalk ? 0 : 2) << "without chalk: " << withoutChalk;
    }
}

// Recipes without a mash, or a mash without sparge water, get mash agents only.
TEST_F(WaterMatch, SpargeAgentsOnlyForMashedRecipesWithSpargeWater) {
    struct Case {
        int type;
        bool noSparge;
    };
    for (const Case& c : {Case{RecipeType::Extract, false}, Case{RecipeType::Wine, false},
                          Case{RecipeType::AllGrain, true}, Case{RecipeType::PartialMash, false}}) {
        SPanel* page = OpenOnWaterPage(c.type, c.noSparge ? 4000 : 400);
        const bool sparges = water_page::HasSpargeWater(Working());
        EXPECT_EQ(sparges, c.type == RecipeType::PartialMash) << "type " << c.type;
        Match(page, {61.5, 0, 0, 147.4, 0, 0}, false, SPanel::kOkId);
        int spargeAgents = 0, mashAgents = 0;
        for (const Agent& agent : WaterAgents()) {
            spargeAgents += agent.use == 5;
            mashAgents += agent.use == 1;
        }
        EXPECT_EQ(spargeAgents, sparges ? 1 : 0) << "type " << c.type;
        EXPECT_EQ(mashAgents, MashGallons() > 0.05 ? 1 : 0) << "type " << c.type;
    }
}

// A later match whose fit for a salt falls below 0.05 g removes that salt's agents; Cancel
// changes nothing.
TEST_F(WaterMatch, SmallFitRemovesTheAgentAndCancelChangesNothing) {
    SPanel* page = WaterPage();
    Match(page, {61.5, 0, 0, 147.4, 0, 0}, false, SPanel::kOkId);
    ASSERT_EQ(WaterAgents().size(), 2u);
    const std::vector<int> before = Items();
    Match(page, {0, 0, 0, 0, 0, 0}, false, SPanel::kCancelId);
    EXPECT_EQ(Items(), before);
    Match(page, {0, 0, 0, 0, 0, 0}, false, SPanel::kOkId);
    EXPECT_TRUE(WaterAgents().empty());
}

// OK copies the dialog's duplicate over the recipe, giving every ingredient a new record; the
// design page's undo of a hop added before still removes exactly that hop.
TEST_F(WaterMatch, DesignPageUndoAcrossTheMatchRemovesTheAddedHop) {
    PressAndPick(7445, "Cascade");
    ASSERT_EQ(Names().back(), "Cascade");
    const std::vector<int> withHop = Items();
    SPanel* page = WaterPage();
    Match(page, {61.5, 0, 0, 147.4, 0, 0}, false, SPanel::kOkId);
    std::vector<wxString> expected = Names();
    expected.erase(expected.begin() + static_cast<long>(withHop.size()) - 1);

    ASSERT_TRUE(Book()->SelectPageById(recipe_window::kDesignPage));
    Idle();
    Press(kUndo);
    EXPECT_EQ(Names(), expected);
}

// The target picker fills the target ions and the profile's name from the chosen water; the
// water itself joins nothing.
TEST_F(WaterMatch, ChosenTargetWaterFillsTheTargets) {
    BData burton = LibraryItem(WaterField::Type, "Burton",
                               {{WaterField::Calcium, 295}, {WaterField::Magnesium, 45}, {WaterField::Sodium, 55},
                                {WaterField::Sulfate, 725}, {WaterField::Chloride, 25}, {WaterField::Bicarbonate, 300}});
    SPanel* page = WaterPage();
    const int itemsBefore = static_cast<int>(Items().size());
    wxString shownName;
    testsupport::ScriptedRunner runner([&](wxDialog& dialog) {
        // The picker opens inside the match dialog: one runner answers both.
        SPanel* pane = PaneOf(&dialog);
        if (!pane || pane->GetPickList()) return PickRow(dialog, "Burton");
        testsupport::Click(pane, kChooseTarget);
        if (wxWindow* name = SPanel::FindControl(pane, R::WaterProfileName)) shownName = name->GetLabel();
        return static_cast<int>(SPanel::kOkId);
    });
    water_match::OnMatchWaterProfile(kMatchProfile, page, &Working());
    EXPECT_EQ(shownName, "Burton");
    EXPECT_EQ(Working().GetStringValue(R::WaterProfileName), "Burton");
    const double expected[] = {295, 45, 55, 725, 25, 300};
    for (int ion = 0; ion < 6; ++ion) EXPECT_DOUBLE_EQ(Working().GetDouble(R::TargetCa + ion), expected[ion]) << ion;
    for (int handle : Items()) EXPECT_NE(BData(&Db(), handle).GetSchemaId(), WaterField::Type);
    EXPECT_GE(static_cast<int>(Items().size()), itemsBefore);
}

// The match's texts have the widths of their fields, 85 characters for the salt additions and 104
// for the ion profiles. A match that uses all six salts shows every salt's amount whole: where a
// line is longer than its field it goes on over a second line, and no line runs past the field.
TEST_F(WaterMatch, SixSaltMatchShowsEveryAmountWhole) {
    SPanel* page = WaterPage();
    ASSERT_TRUE(water_page::HasSpargeWater(Working()));
    const struct {
        int id, chars;
    } fields[] = {{R::BaseWaterProfile, 104}, {R::BestWaterAdds, 85}, {R::BestSpargeAdds, 85}, {R::FitWaterProfile, 104}};
    const int charWidth = Corekit::Get().m_xpix;
    int checked = 0;
    testsupport::ScriptedRunner runner([&](wxDialog& dialog) {
        SPanel* pane = PaneOf(&dialog);
        if (!pane) return static_cast<int>(SPanel::kCancelId);
        const double targets[] = {110, 18, 60, 180, 120, 140};
        for (int ion = 0; ion < 6; ++ion) TypeInto(pane, R::TargetCa + ion, wxString::Format("%g", targets[ion]));
        dialog.Show();
        Idle();
        BData& copy = pane->GetWorkingCopy();
        double additions[kSaltCount];
        CalcWaterMatch(copy, additions);
        for (int salt = 0; salt < kSaltCount; ++salt) EXPECT_GT(additions[salt], 0.02) << "salt " << salt;
        for (const auto& field : fields) {
            SCOPED_TRACE(field.id);
            EXPECT_EQ(copy.GetDisplaySize(field.id).x, field.chars * charWidth);
            auto* text = dynamic_cast<SStaticText*>(SPanel::FindControl(pane, field.id));
            if (!text) {
                ADD_FAILURE() << "no text control";
                continue;
            }
            EXPECT_GE(text->GetSize().x, field.chars * charWidth);
            const wxArrayString lines = wxSplit(text->GetLabel(), '\n', 0);
            EXPECT_LE(static_cast<int>(lines.size()) * text->GetCharHeight(), text->GetClientSize().y) << text->GetLabel();
            for (const wxString& line : lines) EXPECT_LE(text->GetTextExtent(line).x, text->GetClientSize().x) << line;
            // Nothing left out: the lines joined again are the field's text.
            EXPECT_EQ(wxJoin(lines, ' ', 0), copy.GetStringValue(field.id));
            ++checked;
        }
        const wxString path = wxGetCwd() + "/screenshots/recipe_editor/water-match-six-salts.png";
        EXPECT_TRUE(testsupport::SaveScreenshot(&dialog, path));
        return static_cast<int>(SPanel::kCancelId);
    });
    water_match::OnMatchWaterProfile(kMatchProfile, page, &Working());
    EXPECT_EQ(checked, 4);
}

}  // namespace
}  // namespace editortest
