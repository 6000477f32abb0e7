// The recipe water's ions, with and without the salt agents, and the water figures built on
// them, on the shipped options (colour unit SRM).
#include <gtest/gtest.h>

#include "WaterFixture.h"
#include "brewing/RecordTypeText.h"
#include "corekit/services/Corekit.h"
#include "recipe/WaterChemistry.h"
#include "recipe/WaterFilters.h"
#include "support/TestSupport.h"

namespace water_chemistry_test {
namespace R = RecipeField;

// Checks the water figures by building a recipe, adding waters and agents through the base
// fixture, and reading computed fields back by id. The figures follow the records as they stand at
// each read, so a test can change a water and read again. The flag that makes ion figures ignore
// the agents is different: it is stored, and has to be set by InitWaterAgentFlag or
// FixRecipeAfterLoad once the agents are in place. Colour text also depends on option 7530, which
// outlives a single recipe.
class WaterChemistry : public WaterTest {
protected:
    // Runs even when an assertion has ended the test early, so the EBC setting of the colour test
    // cannot leak into later tests that expect SRM.
    void TearDown() override {
        Corekit::GetOptions().SetDefault(7530);
        WaterTest::TearDown();
    }
    // An agent dosed into 2 gallons, as the recalculation pass doses a mash of 256 fl oz.
    BData AddDosedAgent(BData& recipe, const wxString& name, int use, double grams) {
        // No unit is passed, so the amount is in grams; over 256 fl oz, 2 g make 1 g/gal.
        BData agent = AddAgent(recipe, name, use, grams);
        agent.SetDouble(MiscField::WaterVolume, 256);
        return agent;
    }
};

// Means are weighted by amount, so a total of 0 needs its own answer: calcium 0 and pH 7. The name
// depends on how many waters there are, not on their amounts: one water gives its own name even at
// 0 fl oz.
TEST_F(WaterChemistry, IonMeansWaterPhAndNameFollowTheWaterAmounts) {
    const struct {
        const char* what;
        std::vector<std::pair<double, double>> waters;  // amount (fl oz), calcium; pH is calcium / 10
        double calcium, ph;
        wxString name;
    } cases[] = {
        {"no water", {}, 0, 7, ResourceValue(9374)},
        {"a water of no amount", {{0, 50}}, 0, 7, "Water 0"},
        // (10 x 40 + 30 x 80) / 40 = 70; pH (10 x 4 + 30 x 8) / 40 = 7.
        {"two waters", {{10, 40}, {30, 80}}, 70, 7, ResourceValue(9375)},
        {"amounts adding up to nothing", {{10, 40}, {-10, 0}}, 0, 7, ResourceValue(9375)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BData recipe = NewRecipe();
        // Calcium also sets the pH, so the water of no amount has pH 5; reading 7 shows that the
        // neutral default is used and not the water's own value.
        for (size_t i = 0; i < c.waters.size(); ++i)
            AddWaterProfile(recipe, wxString::Format("Water %zu", i), c.waters[i].first,
                            {c.waters[i].second, 0, 0, 0, 0, 0}, c.waters[i].second / 10);
        // The recipe field and the averaging function have to agree on the same mean.
        EXPECT_NEAR(recipe.GetDouble(R::BaseCa), c.calcium, 1e-9);
        EXPECT_NEAR(AverageWaterField(recipe, WaterField::Calcium), c.calcium, 1e-9);
        EXPECT_NEAR(recipe.GetDouble(R::WaterPh), c.ph, 1e-9);
        EXPECT_EQ(recipe.GetStringValue(R::WaterName), c.name);
    }
}

// The mash ions add the mash agents, the sparge profile the sparge agents; a water that lists
// its own salts beside salt agents makes every ion figure ignore the agents.
TEST_F(WaterChemistry, AgentsCountOnceAndOnlyInTheirWater) {
    const struct {
        bool waterListsSalts, saltAgents, ignored;
    } cases[] = {{false, true, false}, {true, false, false}, {true, true, true}, {false, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.waterListsSalts << c.saltAgents);
        BData recipe = NewRecipe();
        BData water = AddWaterProfile(recipe, "Tap", 640, {20, 5, 10, 30, 15, 50});
        if (c.waterListsSalts) water.SetDouble(WaterField::Gypsum, 0.1);
        if (c.saltAgents) {
            AddDosedAgent(recipe, "Gypsum", 1, 2);            // 1 g/gal: Ca +61.5, SO4 +147.4
            AddDosedAgent(recipe, "Calcium Chloride", 5, 4);  // sparge, 2 g/gal: Ca +144, Cl +254.8
            AddDosedAgent(recipe, "Epsom Salt", 0, 2);        // boil: in neither water
        }
        // Present in every case. With a water that lists salts and no salt agents the flag must
        // stay 0, which would fail if an acid counted as a salt.
        AddAcidAgent(recipe, "Lactic Acid", 1, 5, 88);  // not a salt
        // Has to come after the water's salts and the agents are set, since the flag is worked out
        // from both at this call.
        InitWaterAgentFlag(recipe);
        EXPECT_EQ(recipe.GetInt(R::IgnoreWaterAgents), c.ignored ? 1 : 0);

        const bool counted = c.saltAgents && !c.ignored;
        // 20 + 61.5 = 81.5 from the mash gypsum alone; the calcium chloride of the sparge must not
        // show here.
        EXPECT_NEAR(recipe.GetDouble(R::WaterCa), counted ? 81.5 : 20, 1e-9);
        // Epsom salt would raise the magnesium, so a steady 5 shows that the boil agent is left
        // out.
        EXPECT_NEAR(recipe.GetDouble(R::WaterMg), 5, 1e-9);
        EXPECT_NEAR(recipe.GetDouble(R::WaterSo4), counted ? 177.4 : 30, 1e-9);
        EXPECT_NEAR(recipe.GetDouble(R::WaterCl), 15, 1e-9);
        // Passing false asks for the sparge water: 20 + 144 = 164, and for chloride 15 + 254.8 =
        // 269.8.
        EXPECT_NEAR(GetIonWithAgents(recipe, R::WaterCa, false), counted ? 164 : 20, 1e-9);
        EXPECT_NEAR(GetIonWithAgents(recipe, R::WaterCl, false), counted ? 269.8 : 15, 1e-9);
        // Any other id keeps the given base.
        EXPECT_DOUBLE_EQ(GetIonWithAgents(recipe, R::BaseCa, true, 3.5), 3.5);
        // The sparge text carries ppm after each ion, while the two profiles below are written
        // without a unit.
        EXPECT_EQ(recipe.GetStringValue(R::SpargeProfile),
                  counted ? "Calcium: 164.0 ppm, Magnesium: 5.0 ppm, Sodium: 10.0 ppm, Sulfate: 30.0 ppm, "
                            "Chloride: 269.8 ppm, Bicarbonate: 50.0 ppm"
                          : "Calcium: 20.0 ppm, Magnesium: 5.0 ppm, Sodium: 10.0 ppm, Sulfate: 30.0 ppm, "
                            "Chloride: 15.0 ppm, Bicarbonate: 50.0 ppm");
        EXPECT_EQ(recipe.GetStringValue(R::WaterProfile),
                  counted ? "Calcium: 81.5, Magnesium: 5.0, Sodium: 10.0, Sulfate: 177.4, Chloride: 15.0, "
                            "Bicarbonate: 50.0"
                          : "Calcium: 20.0, Magnesium: 5.0, Sodium: 10.0, Sulfate: 30.0, Chloride: 15.0, "
                            "Bicarbonate: 50.0");
        // The base profile is the water before any agent, so it is the same in all four cases.
        EXPECT_EQ(recipe.GetStringValue(R::BaseWaterProfile),
                  "Calcium: 20.0, Magnesium: 5.0, Sodium: 10.0, Sulfate: 30.0, Chloride: 15.0, Bicarbonate: 50.0");
    }
}

// The after-read fix-up sets the flag by the same rule, once in the life of the recipe.
TEST_F(WaterChemistry, TheAfterReadFixUpSetsTheFlagOnce) {
    BData recipe = NewRecipe();
    AddWaterProfile(recipe, "Tap", 640, {20, 5, 10, 30, 15, 50}).SetDouble(WaterField::Chalk, 0.1);
    BData agent = AddDosedAgent(recipe, "Chalk", 1, 2);
    FixRecipeAfterLoad(recipe);
    EXPECT_EQ(recipe.GetInt(R::IgnoreWaterAgents), 1);
    // From here the rule itself would give 0, so the 1 after the second fix-up shows that the
    // stored flag was left alone.
    agent.SetString(MiscField::Name, "Coriander");  // no longer a salt
    FixRecipeAfterLoad(recipe);
    EXPECT_EQ(recipe.GetInt(R::IgnoreWaterAgents), 1);
    // A direct call works the flag out afresh, without the once-only guard of the fix-up.
    InitWaterAgentFlag(recipe);
    EXPECT_EQ(recipe.GetInt(R::IgnoreWaterAgents), 0);
}

// Alkalinity is bicarbonate x 50 / 61 = 50; hardness is 14 / 1.4 + 17 / 1.7 = 20; the residual is
// their difference, 30.
TEST_F(WaterChemistry, AlkalinityHardnessAndTheSulfateBalance) {
    BData recipe = NewRecipe();
    BData water = AddWaterProfile(recipe, "Tap", 640, {14, 17, 0, 0, 0, 61});
    EXPECT_NEAR(recipe.GetDouble(R::Alkalinity), 50, 1e-9);
    EXPECT_NEAR(recipe.GetDouble(R::Hardness), 20, 1e-9);
    EXPECT_NEAR(recipe.GetDouble(R::ResidualAlkalinity), 30, 1e-9);

    const struct {
        double sulfate, chloride, ratio;
        int text;
    } cases[] = {
        {20.1, 10, 2.01, 9178},  // not the unused 9177
        {4, 10, 0.4, 9173},
        {3.9, 10, 0.39, 9172},
        {15, 10, 1.5, 9176},
        {80, 10, 8, 9179},
        {10, 0, 1000, 9181},  // a chloride of 0 counts as 0.01
        {0, 0, 0, 9172},
    };
    // The pairs 4 and 3.9 to 10 sit on either side of a band edge: a ratio of exactly 0.4 already
    // belongs to the upper text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ratio);
        water.SetDouble(WaterField::Sulfate, c.sulfate);
        water.SetDouble(WaterField::Chloride, c.chloride);
        EXPECT_NEAR(recipe.GetDouble(R::SulfateChloride), c.ratio, 1e-9);
        EXPECT_EQ(recipe.GetStringValue(R::WaterSulfateBal), ResourceValue(c.text));
    }
}

// Residual alkalinity -100 (calcium 140, no bicarbonate): low 5.2 - 8.2 is below 0, high
// 22.4 / 12.2 = 1.836 SRM, 3.617 EBC.
TEST_F(WaterChemistry, ColourRangeOfTheResidualAlkalinity) {
    BData recipe = NewRecipe();
    AddWaterProfile(recipe, "Soft", 640, {140, 0, 0, 0, 0, 0});
    // The range below is worked out from this figure, so there is no point in going on if it is
    // off.
    ASSERT_NEAR(recipe.GetDouble(R::ResidualAlkalinity), -100, 1e-9);
    EXPECT_EQ(recipe.GetStringValue(R::WaterColorRange), "0-2 SRM");
    // The same recipe is read again: the unit is looked up when the text is made, and 3.617 rounds
    // to 4.
    Corekit::GetOptions().SetInt(7530, 30);
    EXPECT_EQ(recipe.GetStringValue(R::WaterColorRange), "0-4 EBC");
}

TEST_F(WaterChemistry, FiltersOfTheWaterAndAcidLists) {
    BData recipe = NewRecipe();
    // Same weight and colour as the pale malt in the table, so only the name can set the two
    // apart.
    BData acidMalt = AddMashGrain(recipe, "Acid Malt", 8, 2);  // known by its name
    // The mash agent filter takes salts of the mash (1), boil (0) and sparge (5), but not of the
    // primary (2). The unmarked gypsum is made with kind 4 instead of the 5 that AddAgent passes,
    // so a salt's name alone is not enough.
    const struct {
        const char* what;
        BData record;
        bool water, mashAgent, acid;
    } cases[] = {
        {"water", AddWater(recipe, "Tap"), true, false, false},
        {"gypsum in the mash", AddAgent(recipe, "Gypsum", 1, 1), false, true, false},
        {"chalk in the boil", AddAgent(recipe, "Chalk", 0, 1), false, true, false},
        {"salt in the sparge", AddAgent(recipe, "Table Salt", 5, 1), false, true, false},
        {"baking soda in the primary", AddAgent(recipe, "Baking Soda", 2, 1), false, false, false},
        {"gypsum not marked a water agent", AddMisc(recipe, "Gypsum", 1, 4), false, false, false},
        {"lactic acid", AddAcidAgent(recipe, "Lactic Acid", 1, 2, 88), false, false, true},
        {"phosphoric acid in the sparge", AddAcidAgent(recipe, "Phosphoric Acid 10%", 5, 2, 10), false, false, true},
        {"acid malt", acidMalt, false, false, true},
        {"pale malt", AddMashGrain(recipe, "Pale", 8, 2), false, false, false},
    };
    // Each record goes through all three filters, so a record that slips into a second list fails
    // as well.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsWaterRecord(c.record), c.water);
        EXPECT_EQ(IsMashWaterAgent(c.record), c.mashAgent);
        EXPECT_EQ(IsAcidAddition(c.record), c.acid);
    }
}
}  // namespace
