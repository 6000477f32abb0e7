#include <gtest/gtest.h>

#include <vector>

#include "ConverterFixture.h"
#include "ToolTestHelpers.h"
#include "brewing/HopsSchema.h"
#include "recipe/FigureOptions.h"
#include "recipe/RecipeBitterness.h"
#include "tools/BitternessCalculator.h"

// The bitterness calculator's totals over its own hop list. Form changes are off and the
// utilisation is 100 %, so each model's figure is its published formula's; the program's
// factor of 74.63 where most sources use 75 makes its figures about 0.5 % lower.
namespace bitterness_calculator_test {
using namespace BitternessField;

struct HopSpec {
    double ounces, alpha, minutes;
    int use = HopUse::Boil;
    int form = HopForm::Pellet;
};

class BitternessTest : public ConverterTest {
protected:
    void SetUp() override {
        ConverterTest::SetUp();
        CreateHopsSchema(&m_db);
        Corekit::GetOptions().SetInt(FigureOption::FormChangesOn, 0);
        m_tool = New(TypeId);
    }
    void TearDown() override {
        tooltest::ResetOptions({FigureOption::FormChangesOn});
        ConverterTest::TearDown();
    }
    BData HopList() { return BData(&m_db, m_tool.GetInt(Hops)); }
    BData AddHop(const HopSpec& spec) {
        BData hop(&m_db, m_db.NewRecordById(HopsField::TypeId));
        hop.SetDouble(HopsField::Amount, spec.ounces);
        hop.SetDouble(HopsField::Alpha, spec.alpha);
        hop.SetDouble(HopsField::BoilTime, spec.minutes);
        hop.SetInt(HopsField::Use, spec.use);
        hop.SetInt(HopsField::Form, spec.form);
        BData list = HopList();
        list.TableAppend(hop.GetId());
        return hop;
    }
    BData m_tool;
};

// 1 oz of 5.5 % alpha boiled 60 minutes in 5 US gallons of 1.048 wort:
// - Tinseth (his published utilisation; Palmer, "How to Brew", IBU = AAU x U x 75 / gal):
//   U = 1.65 x 0.000125^0.048 x (1 - e^-2.4) / 4.15 = 0.2348; 5.5 x 0.2348 x 75 / 5 = 19.37,
//   x 74.63 / 75 = 19.28;
// - Rager (Zymurgy 1990 special issue: 30 % at 60 minutes, no correction below 1.050):
//   0.30 x 5.5 x 74.63 / 5 = 24.63;
// - Garetz, worked by hand: 21 % utilisation, iterated to within 0.05 IBU: 16.13.
TEST_F(BitternessTest, EachModelMatchesItsWorkedExample) {
    AddHop({1, 5.5, 60});
    m_tool.SetDouble(Gravity, 1.048);
    m_tool.SetDouble(Volume, 640);
    const std::vector<std::pair<int, double>> models = {{0, 19.28}, {1, 24.63}, {2, 16.13}};
    for (auto [model, ibu] : models) {
        m_tool.SetInt(Model, model);
        EXPECT_NEAR(m_tool.GetDouble(TotalIbu), ibu, 0.05) << "model " << model;
        EXPECT_NEAR(m_tool.GetDouble(TotalAlphaUnits), 5.5, 1e-9) << "model " << model;
    }
}

// Each hop's IBU is the recipe's per-hop figure for the tool's wort, and its share is its part
// of the hop weight (2 + 1 + 1 oz: 50, 25, 25 %). Alpha units count boil and first-wort hops
// boiled 15 minutes or more: 2 x 10 + 1 x 4 = 24.
TEST_F(BitternessTest, EachHopGetsTheRecipesFigureAndItsShare) {
    std::vector<BData> hops = {AddHop({2, 10, 60}), AddHop({1, 4, 20, HopUse::FirstWort}),
                               AddHop({0.5, 6, 10}), AddHop({0.5, 7, 0, HopUse::DryHop})};
    const std::vector<double> shares = {50, 25, 12.5, 12.5};
    m_tool.SetDouble(UtilizationPct, 90);
    for (int model : {0, 1, 2}) {
        m_tool.SetInt(Model, model);
        for (double gravity : {1.040, 1.080}) {
            m_tool.SetDouble(Gravity, gravity);
            double sum = 0;
            for (BData& hop : hops) sum += CalcHopIbuForBoil(hop, false, model, gravity, 640, 90);
            EXPECT_NEAR(m_tool.GetDouble(TotalIbu), sum, 1e-9);
            for (size_t i = 0; i < hops.size(); ++i) {
                EXPECT_DOUBLE_EQ(hops[i].GetDouble(HopsField::Ibu),
                                 CalcHopIbuForBoil(hops[i], false, model, gravity, 640, 90))
                    << "hop " << i << ", model " << model << ", gravity " << gravity;
                EXPECT_DOUBLE_EQ(hops[i].GetDouble(HopsField::Percent), shares[i]) << i;
                EXPECT_EQ(hops[i].GetInt(HopsField::InRecipe), 1) << i;
            }
            EXPECT_GT(hops[0].GetDouble(HopsField::Ibu), 0);
            EXPECT_EQ(hops[3].GetDouble(HopsField::Ibu), 0) << "a dry hop adds no bitterness";
        }
    }
    EXPECT_NEAR(m_tool.GetDouble(TotalAlphaUnits), 24, 1e-9);
}

// A new model or gravity shows in every hop at the next reading.
TEST_F(BitternessTest, ChangingTheModelOrGravityRecomputesEveryHop) {
    BData hop = AddHop({1, 5.5, 60});
    m_tool.GetDouble(TotalIbu);
    const double tinseth = hop.GetDouble(HopsField::Ibu);
    m_tool.SetInt(Model, 1);
    m_tool.GetDouble(TotalIbu);
    EXPECT_NEAR(hop.GetDouble(HopsField::Ibu), 24.63, 0.05);
    m_tool.SetInt(Model, 0);
    m_tool.SetDouble(Gravity, 1.090);
    m_tool.GetDouble(TotalIbu);
    EXPECT_LT(hop.GetDouble(HopsField::Ibu), tinseth);
}

TEST_F(BitternessTest, NoHopsOrWeightlessHopsGiveNothingAndChangeNothing) {
    EXPECT_EQ(m_tool.GetDouble(TotalIbu), 0);
    EXPECT_EQ(m_tool.GetDouble(TotalAlphaUnits), 0);
    BData hop = AddHop({0, 5.5, 60});
    hop.SetDouble(HopsField::Ibu, 12);
    hop.SetDouble(HopsField::Percent, 40);
    EXPECT_EQ(m_tool.GetDouble(TotalIbu), 0);
    EXPECT_EQ(m_tool.GetDouble(TotalAlphaUnits), 0);
    EXPECT_EQ(hop.GetDouble(HopsField::Ibu), 12);
    EXPECT_EQ(hop.GetDouble(HopsField::Percent), 40);
}
}  // namespace
