#include <gtest/gtest.h>

#include <vector>

#include "ConverterFixture.h"
#include "ToolTestHelpers.h"
#include "corekit/services/Units.h"
#include "tools/WineCalculators.h"

// The backsweetening, sulfite and mead calculators on the shipped options. Expected figures are
// worked by hand from the calculators' formulas (5 US gallons = 640 fl oz = 18.93 l; 1 oz =
// 28.35 g); tolerances cover the rounding of the hand figures.
namespace wine_calculators_test {

class WineCalculatorsTest : public ConverterTest {
protected:
    void SetUp() override {
        ConverterTest::SetUp();
        tooltest::ResetOptions({7710});
    }
    void TearDown() override {
        tooltest::ResetOptions({7710});
        ConverterTest::TearDown();
    }
    void SetDoubles(BData& r, std::initializer_list<std::pair<int, double>> values) {
        for (auto [id, value] : values) r.SetDouble(id, value);
    }
};

// --- Backsweetening ---------------------------------------------------------------------------

struct SweetenRow {
    const char* what;
    double volumeFlOz, current, target, contentBrix;
    double agentFlOz, agentOz;  // worked by hand
};

TEST_F(WineCalculatorsTest, BacksweeteningGivesTheAgentsVolumeAndWeight) {
    using namespace BacksweetenField;
    // Agent gravity from the content read as Plato: c / (258.6 - 227.1 c / 258.6) + 1; its density
    // from the content read as Brix: c / (258.6 - 227.1 c / 258.2) + 1.
    const std::vector<SweetenRow> rows = {
        {"defaults: honey into 5 gal, 1.015 to 1.025", 640, 1.015, 1.025, 82.5, 15.30, 23.04},
        {"juice of 15 Brix", 640, 1.015, 1.025, 15, 177.2, 196.1},
        {"a current gravity above the target gives negative amounts", 640, 1.030, 1.020, 82.5, -15.12, -22.77},
    };
    for (const SweetenRow& row : rows) {
        BData r = New(TypeId);
        SetDoubles(r, {{Volume, row.volumeFlOz}, {Current, row.current}, {Target, row.target},
                       {Content, row.contentBrix}});
        EXPECT_NEAR(r.GetDouble(AgentVolume), row.agentFlOz, 0.05) << row.what;
        EXPECT_NEAR(r.GetDouble(AgentWeight), row.agentOz, 0.05) << row.what;
    }
}

// The agent matching the target would divide by zero: the amounts are 0 instead.
TEST_F(WineCalculatorsTest, AnAgentAsStrongAsTheTargetNeedsNothing) {
    using namespace BacksweetenField;
    BData r = New(TypeId);
    r.SetDouble(Content, 3);
    r.SetDouble(Target, ConvertGravity(Unit::Plato, Unit::SG, 3));
    EXPECT_EQ(r.GetDouble(AgentVolume), 0);
    EXPECT_EQ(r.GetDouble(AgentWeight), 0);
}

TEST_F(WineCalculatorsTest, EachAgentHasItsSugarContent) {
    const std::vector<std::pair<int, double>> contents = {{0, 82.5}, {1, 70}, {2, 15}, {3, 75}, {4, 98}, {5, 15}};
    for (auto [agent, brix] : contents) EXPECT_EQ(BacksweetenAgentContent(agent), brix) << agent;
    EXPECT_EQ(New(BacksweetenField::TypeId).GetDouble(BacksweetenField::Content), 82.5);
}

// --- Sulfite ----------------------------------------------------------------------------------

struct SulfiteRow {
    const char* what;
    double volumeFlOz, ph, freePpm, targetPpm;
    double sulfiteGrams, sorbateGrams, freeForPh;
};

TEST_F(WineCalculatorsTest, SulfiteGivesTheDoseAndTheFreeLevelOfThePh) {
    using namespace SulfiteField;
    const std::vector<SulfiteRow> rows = {
        // 5 x 3.785 x 30 / 576 = 0.99; 5 x 1.25; e^(3.4 x 2.21828 - 4.27809) = 26.16
        {"defaults", 640, 3.4, 0, 30, 0.9857, 6.25, 26.16},
        // 2.5 x 3.785 x 30 / 576; e^(3.0 x 2.21828 - 4.27809) = 10.77
        {"half the batch, 10 to 40 ppm, pH 3.0", 320, 3.0, 10, 40, 0.4928, 3.125, 10.77},
        {"above the target the dose is negative", 640, 3.4, 40, 30, -0.3286, 6.25, 26.16},
    };
    for (const SulfiteRow& row : rows) {
        BData r = New(TypeId);
        SetDoubles(r, {{Volume, row.volumeFlOz}, {Ph, row.ph}, {FreeSo2, row.freePpm}, {TargetSo2, row.targetPpm}});
        EXPECT_NEAR(r.GetDouble(SulfiteGrams), row.sulfiteGrams, 0.001) << row.what;
        EXPECT_NEAR(r.GetDouble(SorbateGrams), row.sorbateGrams, 0.001) << row.what;
        EXPECT_NEAR(r.GetDouble(PhFreeSo2), row.freeForPh, 0.01) << row.what;
    }
}

// --- Mead -------------------------------------------------------------------------------------

struct MeadRow {
    const char* what;
    int method, yeastFactor;
    double sharePct;
    double total0, total1, addition0, addition1;
};

// 1.09 is 21.57 degrees Plato; 5 US gallons.
TEST_F(WineCalculatorsTest, MeadNutrientsFollowTheMethodFactorAndShare) {
    using namespace MeadField;
    const std::vector<MeadRow> rows = {
        // 5 x (21.57 x 10 x 0.75) / 50 = 16.2, a quarter of it 4.0
        {"defaults", 0, 0, 100, 16.18, 0, 4.04, 0},
        // 5 x (21.57 x 10 x 0.75) / 100
        {"method 1", 1, 0, 100, 0, 8.09, 0, 2.02},
        {"medium demand", 0, 1, 100, 19.41, 0, 4.85, 0},
        {"high demand, method 1", 1, 2, 100, 0, 13.48, 0, 3.37},
        {"half the need", 0, 0, 50, 8.09, 0, 2.02, 0},
    };
    for (const MeadRow& row : rows) {
        BData r = New(TypeId);
        r.SetInt(Method, row.method);
        r.SetInt(YeastFactor, row.yeastFactor);
        r.SetDouble(SharePct, row.sharePct);
        EXPECT_NEAR(r.GetDouble(TotalMethod0), row.total0, 0.01) << row.what;
        EXPECT_NEAR(r.GetDouble(TotalMethod1), row.total1, 0.01) << row.what;
        EXPECT_NEAR(r.GetDouble(AdditionMethod0), row.addition0, 0.01) << row.what;
        EXPECT_NEAR(r.GetDouble(AdditionMethod1), row.addition1, 0.01) << row.what;
    }
}

// 0.25 g per litre up to 24 degrees Plato, 0.5 from 28: 18.93 l at 1.09 need 4.7 g; at 1.130
// (30.7 degrees Plato) 9.46 g. Without cells per gram there is nothing to count by.
TEST_F(WineCalculatorsTest, MeadDryYeastFollowsThePitchRate) {
    using namespace MeadField;
    BData r = New(TypeId);
    EXPECT_NEAR(r.GetDouble(DryYeastNeeded), 4.73, 0.01);
    r.SetDouble(Og, 1.130);
    EXPECT_NEAR(r.GetDouble(DryYeastNeeded), 9.46, 0.01);
    Corekit::GetOptions().SetDouble(7710, 0);
    EXPECT_EQ(r.GetDouble(DryYeastNeeded), 0);
}

// The shipped options: 10 ml of water per gram of yeast, 0.125 g of nutrient per millilitre.
TEST_F(WineCalculatorsTest, MeadRehydrationAndItsSentences) {
    using namespace MeadField;
    BData r = New(TypeId);
    r.SetDouble(DryYeast, 4);
    EXPECT_NEAR(r.GetDouble(RehydrationNutrient), 5.0, 1e-9);   // 4 x 10 x 0.125
    EXPECT_NEAR(r.GetDouble(RehydrationWater), 1.3526, 0.0005);  // 40 ml
    wxString text;
    text = r.GetStringValue(RehydrationText);
    text.Replace(",", ".");
    EXPECT_EQ(text, "Stir 5.0 g of rehydration nutrient into 40 ml of water");
    text = r.GetStringValue(NutrientText);
    text.Replace(",", ".");
    EXPECT_EQ(text, "Four additions of 4.0 g of nutrient");
    r.SetInt(Method, 1);
    text = r.GetStringValue(NutrientText);
    text.Replace(",", ".");
    EXPECT_EQ(text, "Four additions of 2.0 g of nutrient");
}
}  // namespace
