// Matching the brewing salts to a target profile and writing them as water agents, on the
// shipped resources (the salt names 8557 to 8562).
#include <gtest/gtest.h>

#include <map>

#include "WaterFixture.h"
#include "recipe/WaterMatch.h"
#include "support/TestSupport.h"

namespace water_match_test {
namespace R = RecipeField;
using Salts = std::array<double, kSaltCount>;

class WaterMatch : public WaterTest {
protected:
    // 2 gal of mash water (256 fl oz on 160 oz grain); the sparge is 768 + 153.6 - 256 =
    // 665.6 fl oz = 5.2 gal. One water: Ca 20, Mg 5, Na 10, SO4 30, Cl 15, HCO3 50.
    BData Brew() {
        BData recipe = MakeRecipe(RecipeType::AllGrain, {});
        SetMash(recipe, 160, 256);
        AddWaterProfile(recipe, "Tap", 640, kTap);
        return recipe;
    }
    // The target that the water reaches with these grams per gallon of each salt.
    static void SetTargetFor(BData& recipe, const Salts& grams) {
        double ions[kIonCount];
        std::copy(kTap.begin(), kTap.end(), ions);
        AddSaltIons(grams.data(), ions);
        for (int i = 0; i < kIonCount; ++i) recipe.SetDouble(R::TargetCa + i, ions[i]);
    }
    static Salts Match(const BData& recipe) {
        Salts a{};
        CalcWaterMatch(recipe, a.data());
        return a;
    }
    // What the water pane does with the match: each salt's grams for the mash water.
    static void WriteMashMatch(BData& recipe) {
        const Salts a = Match(recipe);
        for (int i = 0; i < kSaltCount; ++i)
            AddWaterAgentAmount(recipe, kSaltAgents[i].agentType, kSaltAgents[i].nameTextId, true,
                                a[i] * recipe.GetDouble(R::MashTotalWater) / 128);
    }
    // The recipe's Misc records by name with their amounts.
    std::map<wxString, double> Agents(const BData& recipe) {
        std::map<wxString, double> agents;
        const BData table = Ingredients(recipe);
        for (int i = 0; i < table.TableSize(); ++i) {
            const BData item(&db, table.TableGetAt(i));
            if (item.GetSchemaId() == MiscField::Type) agents[item.GetName()] += item.GetDouble(MiscField::Amount);
        }
        return agents;
    }
    // A water agent of that name in the Misc library, which is made on first use.
    BData StockInLibrary(const wxString& name) {
        if (!library.IsValid()) {
            library.Attach(&db, db.NewTable(MiscField::Type, MiscField::Type, L"Misc", true, 16));
            db.RegisterTable(library.GetId(), false);
        }
        BData stocked = New(MiscField::Type);
        stocked.SetString(MiscField::Name, name);
        stocked.SetInt(MiscField::Kind, 5);
        library.TableAppend(stocked.GetId());
        return stocked;
    }
    BData AgentNamed(const BData& recipe, const wxString& name) {
        const BData table = Ingredients(recipe);
        return BData(&db, table.FindItemByName(name));
    }
    static constexpr Ions kTap = {20, 5, 10, 30, 15, 50};
    BData library;
};

TEST_F(WaterMatch, FitsTheDifferencesAndTracesThem) {
    const struct {
        const char* what;
        Salts target;
        bool noChalk;
        Salts fit;
    } cases[] = {
        {"three salts", {1, 0, 0.2, 0.5, 0, 0}, false, {1, 0, 0.2, 0.5, 0, 0}},
        {"chalk", {0, 0, 0, 0, 0, 1}, false, {0, 0, 0, 0, 0, 1}},
        {"target at the water", {0, 0, 0, 0, 0, 0}, false, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BData recipe = Brew();
        SetTargetFor(recipe, c.target);
        const Salts a = Match(recipe);
        for (int i = 0; i < kSaltCount; ++i) EXPECT_NEAR(a[i], c.fit[i], 1e-9) << i;
    }

    // The differences go to the log before the solver works in them, then the fit.
    testsupport::Failures().log.clear();
    BData recipe = Brew();
    SetTargetFor(recipe, {0, 0, 0, 0, 0, 1});  // Ca +105.8, HCO3 +158.4
    Match(recipe);
    ASSERT_EQ(testsupport::Failures().log.size(), 2u);
    EXPECT_EQ(testsupport::Failures().log[0], "CalcWaterMatch: tgt=105.80, 0.00, 0.00, 0.00, 0.00, 158.40");
    EXPECT_TRUE(testsupport::Failures().log[1].StartsWith("CalcWaterMatch: additions=0.00000000, 0.00000000, "))
        << testsupport::Failures().log[1];

    // A target below the water or no target at all: nothing to add.
    for (double target : {0.0, 1.0}) {
        for (int i = 0; i < kIonCount; ++i) recipe.SetDouble(R::TargetCa + i, target);
        for (double grams : Match(recipe)) EXPECT_EQ(grams, 0);
    }
}

// Chalk alone would fit exactly; without the sixth salt the fit makes do with the others and
// chalk stays 0.
TEST_F(WaterMatch, NoSixthSaltKeepsChalkOut) {
    BData recipe = Brew();
    SetTargetFor(recipe, {0, 0, 0, 0, 0, 1});
    recipe.SetInt(R::MatchWithoutSixthSalt, 1);
    const Salts a = Match(recipe);
    EXPECT_EQ(a[SaltChalk], 0);
    EXPECT_GT(a[SaltBakingSoda], 0.1);  // the bicarbonate comes from baking soda instead
    for (double grams : a) EXPECT_GE(grams, 0);
}

// The same per-gallon fit scaled by 2 gal of mash water and 5.2 gal of sparge, and the profile
// the fit reaches.
TEST_F(WaterMatch, BestAdditionsAndTheFittedProfile) {
    BData recipe = Brew();
    ASSERT_NEAR(recipe.GetDouble(R::SpargeVolume), 665.6, 1e-9);
    SetTargetFor(recipe, {1, 1, 0.2, 0, 0, 0});
    EXPECT_EQ(recipe.GetStringValue(R::BestWaterAdds),
              "Gypsum:  2.0 g, Table Salt:  2.0 g, Epsom Salt:  0.4 g, Calcium Chloride:  0.0 g, "
              "Baking Soda:  0.0 g, Chalk:  0.0 g");
    EXPECT_EQ(recipe.GetStringValue(R::BestSpargeAdds),
              "Gypsum:  5.2 g, Table Salt:  5.2 g, Epsom Salt:  1.0 g, Calcium Chloride:  0.0 g, "
              "Baking Soda:  0.0 g, Chalk:  0.0 g");
    // Ca 20 + 61.5 = 81.5; Mg 5 + 5.22; Na 10 + 103.9; SO4 30 + 147.4 + 20.6; Cl 15 + 165.
    EXPECT_EQ(recipe.GetStringValue(R::FitWaterProfile),
              "Calcium: 81.5 ppm, Magnesium: 10.2 ppm, Sodium: 113.9 ppm, Sulfate: 198.0 ppm, "
              "Chloride: 180.0 ppm, Bicarbonate: 50.0 ppm");
}

// A second match updates the agents the first one wrote: the recipe's Misc count does not grow
// and a salt that drops below 0.05 g goes.
TEST_F(WaterMatch, MatchingAgainUpdatesTheAgents) {
    BData recipe = Brew();
    SetTargetFor(recipe, {1, 0, 0.2, 0.5, 0, 0});
    WriteMashMatch(recipe);
    EXPECT_EQ(CountOf(recipe, MiscField::Type), 3);
    const std::map<wxString, double> first = {{"Gypsum", 2}, {"Epsom Salt", 0.4}, {"Calcium Chloride", 1}};
    for (const auto& [name, grams] : Agents(recipe)) EXPECT_NEAR(grams, first.at(name), 1e-9) << name;
    BData gypsum = AgentNamed(recipe, "Gypsum");
    EXPECT_EQ(gypsum.GetInt(MiscField::Kind), 5);
    EXPECT_EQ(gypsum.GetInt(MiscField::AgentType), 1);
    EXPECT_EQ(gypsum.GetStringValue(MiscField::UseFor), "Water Agent");
    EXPECT_EQ(gypsum.GetInt(MiscField::Units), MiscUnit::G);
    EXPECT_DOUBLE_EQ(gypsum.GetDouble(MiscField::BatchSize), 256);
    EXPECT_DOUBLE_EQ(gypsum.GetDouble(MiscField::Price), 0.1);
    EXPECT_EQ(gypsum.GetInt(MiscField::Use), 1);
    EXPECT_DOUBLE_EQ(gypsum.GetDouble(MiscField::Time), 60);
    EXPECT_EQ(gypsum.GetInt(MiscField::TimeUnits), 0);
    EXPECT_EQ(gypsum.GetStringValue(MiscField::Notes), "Gypsum");

    // 0.02 g/gal of calcium chloride is 0.04 g: below 0.05, its agent goes.
    SetTargetFor(recipe, {2, 0, 0.2, 0.02, 0, 0});
    WriteMashMatch(recipe);
    const std::map<wxString, double> second = {{"Gypsum", 4}, {"Epsom Salt", 0.4}};
    EXPECT_EQ(Agents(recipe).size(), second.size());
    for (const auto& [name, grams] : Agents(recipe)) EXPECT_NEAR(grams, second.at(name), 1e-9) << name;
    EXPECT_EQ(AgentNamed(recipe, "Gypsum").GetId(), gypsum.GetId());  // the same record, updated
}

TEST_F(WaterMatch, SpargeAgentsOfTheBoilAndLibraryCopies) {
    BData stocked = StockInLibrary("Table Salt");
    stocked.SetDouble(MiscField::Price, 2.5);
    stocked.SetInt(MiscField::Units, MiscUnit::Oz);

    const struct {
        const char* what;
        bool toBoil;
        int existingUse;  // -1: none
        int count, use;
    } cases[] = {
        {"sparge agent updated", false, 5, 1, 5},
        {"boil agent of the sparge salts updated", true, 0, 1, 0},
        {"sparge salts to the boil, agent at the sparge: a new one", true, 5, 2, 5},
        {"none: made at the sparge", true, -1, 1, 5},
        {"a boil agent is not the sparge's", false, 0, 2, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BData recipe = Brew();
        recipe.SetInt(R::SaltAgentsToBoil, c.toBoil);
        if (c.existingUse >= 0) AddAgent(recipe, "Gypsum", c.existingUse, 9);
        AddWaterAgentAmount(recipe, 1, 8557, false, 3);
        EXPECT_EQ(CountOf(recipe, MiscField::Type), c.count);
        const BData table = Ingredients(recipe);
        BData last(&db, table.TableGetAt(table.TableSize() - 1));
        EXPECT_DOUBLE_EQ(last.GetDouble(MiscField::Amount), 3);
        EXPECT_EQ(last.GetInt(MiscField::Use), c.use);
        EXPECT_DOUBLE_EQ(last.GetDouble(MiscField::BatchSize), 665.6);
    }

    // A salt stocked in the library is copied with its own fields, in grams.
    BData recipe = Brew();
    AddWaterAgentAmount(recipe, 2, 8558, true, 1.5);
    BData salt = AgentNamed(recipe, "Table Salt");
    ASSERT_TRUE(salt.IsValid());
    EXPECT_NE(salt.GetId(), stocked.GetId());
    EXPECT_DOUBLE_EQ(salt.GetDouble(MiscField::Price), 2.5);
    EXPECT_EQ(salt.GetInt(MiscField::Units), MiscUnit::G);
    EXPECT_DOUBLE_EQ(salt.GetDouble(MiscField::Amount), 1.5);
    EXPECT_EQ(salt.GetInt(MiscField::Use), 1);
    EXPECT_EQ(library.TableSize(), 1);
    // Too little to add: nothing is made.
    AddWaterAgentAmount(recipe, 3, 8559, true, 0.049);
    EXPECT_EQ(CountOf(recipe, MiscField::Type), 1);
}

// A water's own salt (oz per reference volume) as an agent in the record's unit: 0.1 oz per
// 640 fl oz in 1280 fl oz is 0.2 oz = 5.6699 g.
TEST_F(WaterMatch, WaterSaltsBecomeAgentsInTheirOwnUnit) {
    BData stocked = StockInLibrary("Epsom Salt");

    const struct {
        int unit;  // of the stocked Epsom salt
        double referenceVolume, amount;
    } cases[] = {
        {MiscUnit::G, 640, 5.669904625}, {MiscUnit::Mg, 640, 5669.9}, {MiscUnit::Lb, 640, 0.0125},
        {MiscUnit::Kg, 640, 0.0056699}, {MiscUnit::Oz, 640, 0.2},     {MiscUnit::Tsp, 640, 0.2},
        {MiscUnit::G, 0, 0.1 * 1280 / 0.01 * 28.349523125},  // no reference volume: 0.01
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unit << " " << c.referenceVolume);
        stocked.SetInt(MiscField::Units, c.unit);
        BData recipe = Brew();
        BData water = AddWaterProfile(recipe, "Salted", 1280, kTap);
        water.SetDouble(WaterField::Epsom, 0.1);
        water.SetDouble(WaterField::SaltVolume, c.referenceVolume);
        BData table = Ingredients(recipe);
        AddWaterAgentForSalt(recipe, table, water, WaterField::Epsom, 8559);
        AddWaterAgentForSalt(recipe, table, water, WaterField::Gypsum, 8557);  // none listed
        ASSERT_EQ(CountOf(recipe, MiscField::Type), 1);
        BData agent = AgentNamed(recipe, "Epsom Salt");
        EXPECT_NEAR(agent.GetDouble(MiscField::Amount), c.amount, c.amount * 1e-5);
        EXPECT_EQ(agent.GetInt(MiscField::Use), 1);
        EXPECT_EQ(agent.GetInt(MiscField::AgentType), 3);
    }

    // Not stocked: a new agent in grams for 640 fl oz.
    BData recipe = Brew();
    BData water = AddWaterProfile(recipe, "Salted", 1280, kTap);
    water.SetDouble(WaterField::Chalk, 0.1);
    water.SetDouble(WaterField::SaltVolume, 640);
    BData table = Ingredients(recipe);
    AddWaterAgentForSalt(recipe, table, water, WaterField::Chalk, 8562);
    BData chalk = AgentNamed(recipe, "Chalk");
    EXPECT_NEAR(chalk.GetDouble(MiscField::Amount), 5.669904625, 1e-9);
    EXPECT_EQ(chalk.GetInt(MiscField::Units), MiscUnit::G);
    EXPECT_DOUBLE_EQ(chalk.GetDouble(MiscField::BatchSize), 640);
    EXPECT_EQ(chalk.GetInt(MiscField::Use), 1);
}
}  // namespace
