#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ConverterFixture.h"
#include "ToolTestHelpers.h"
#include "brewing/StarterModel.h"
#include "corekit/services/Clock.h"
#include "tools/YeastStarterCalculator.h"

// The yeast starter calculator on the shipped options and a fixed clock. Cell counts follow the
// pitching rates of White and Zainasheff, "Yeast" (2010): 0.75 million cells per millilitre per
// degree Plato for ales, 1.5 for lagers; 640 fl oz = 18.93 l, 1.045 = 11.20 degrees Plato, so
// an ale needs 0.75 x 18 927 ml x 11.20 = 158.9 billion cells. Other figures are worked by hand
// from the calculator's formulas; tolerances cover the rounding of the hand figures.
namespace yeast_starter_calculator_test {
using namespace YeastStarterField;

constexpr int64_t kNow = 1'750'000'000'000;  // a fixed "now" in milliseconds
constexpr int64_t kMinute = 60'000;
constexpr int64_t kDay = 1440 * kMinute;

class YeastStarterTest : public ConverterTest {
protected:
    void SetUp() override {
        ConverterTest::SetUp();
        tooltest::ResetOptions({7677, 7678, 7710});
        SetClock([] { return kNow; });
    }
    void TearDown() override {
        SetClock({});
        tooltest::ResetOptions({7677, 7678, 7710});
        ConverterTest::TearDown();
    }
    BData Starter(int form, int64_t madeMs) {
        BData r = New(TypeId);
        r.SetInt(Form, form);
        r.SetDate(MadeDate, &madeMs);
        return r;
    }
};

struct ViabilityRow {
    const char* what;
    int form;
    int64_t age;
    double viability;
};

// Liquid 97 % losing 21 % per 30 days, dry 90 % losing 1.66 %, slurry 94 % losing 50 %.
TEST_F(YeastStarterTest, ViabilityFollowsTheProductionDateOnTheFixedClock) {
    Corekit::GetOptions().SetDouble(7677, 97);
    Corekit::GetOptions().SetDouble(7678, 21);
    const std::vector<ViabilityRow> rows = {
        {"45 days: 97 x 0.79^1.5", StarterYeastForm::Liquid, 45 * kDay, 68.11},
        {"a minute short of 45 days counts 44 whole days: 97 x 0.79^(44/30)", StarterYeastForm::Liquid,
         45 * kDay - kMinute, 68.65},
        {"23 hours: not yet a day", StarterYeastForm::Liquid, 23 * 60 * kMinute, 97},
        {"made tomorrow", StarterYeastForm::Liquid, -kDay, 97},
        {"20 years: never below 5", StarterYeastForm::Liquid, 7300 * kDay, 5},
        {"dry, 45 days: 90 x 0.9834^1.5", StarterYeastForm::Dry, 45 * kDay, 87.77},
        {"slurry, 45 days: 94 x 0.5^1.5", StarterYeastForm::Slurry, 45 * kDay, 33.23},
    };
    for (const ViabilityRow& row : rows) {
        BData r = Starter(row.form, kNow - row.age);
        EXPECT_NEAR(r.GetDouble(Viability), row.viability, 0.01) << row.what;
    }
}

TEST_F(YeastStarterTest, ATypedViabilityIsUsedWhenTheDateIsNot) {
    BData r = Starter(StarterYeastForm::Liquid, kNow - 45 * kDay);
    r.SetInt(ViabilityFromDate, 0);
    r.SetDouble(TypedViability, 42);
    EXPECT_EQ(r.GetDouble(Viability), 42);
}

// Type 3 counts dry yeast by gravity: 0.25 g per litre up to 24 degrees Plato, 18 billion
// cells per gram. A type beyond the list counts as an ale.
TEST_F(YeastStarterTest, CellsNeededFollowTheYeastType) {
    const std::vector<std::pair<int, double>> rows = {
        {0, 158.93}, {1, 317.85}, {2, 211.90}, {3, 85.17}, {4, 158.93}, {7, 158.93}};
    for (auto [type, cells] : rows) {
        BData r = New(TypeId);
        r.SetInt(Type, type);
        EXPECT_NEAR(r.GetDouble(CellsNeeded), cells, 0.05) << "type " << type;
    }
}

// Fresh dry yeast (90 %) for 158.9 billion cells: 158.9 / (18 x 0.9) = 9.81 g, 10 ml of water
// and 1.25 g of nutrient per gram. Fresh liquid yeast (97 %) in packs of 100 billion: 2 packs
// pitched straight. A fresh slurry (94 %) of 2.4 billion per ml, 15 % not yeast: 82.9 ml.
TEST_F(YeastStarterTest, DryYeastPacksAndSlurryAtTheDefaults) {
    BData dry = Starter(StarterYeastForm::Dry, kNow);
    EXPECT_NEAR(dry.GetDouble(DryGrams), 9.810, 0.005);
    EXPECT_NEAR(dry.GetDouble(Dry11), 0.853, 0.001);
    EXPECT_NEAR(dry.GetDouble(Dry5), 1.962, 0.001);
    EXPECT_NEAR(dry.GetDouble(DryHydrate), 98.10 / 29.5735, 0.001);
    EXPECT_NEAR(dry.GetDouble(Goferm), 12.26, 0.01);

    BData liquid = Starter(StarterYeastForm::Liquid, kNow);
    EXPECT_EQ(liquid.GetInt(RawPacks), 2);

    BData slurry = Starter(StarterYeastForm::Slurry, kNow);
    EXPECT_NEAR(slurry.GetDouble(Slurry), 82.88 / 29.5735, 0.001);
}

// The starter comes from the starter model the recipe uses, for the cells and the viable
// cells per pack; its extract is (gravity - 1) x 1000 x fl oz / 128 / 45 x 16 ounces.
TEST_F(YeastStarterTest, TheStarterIsTheStarterModelsForThisPitch) {
    for (bool stirPlate : {false, true}) {
        BData r = Starter(StarterYeastForm::Liquid, kNow);
        r.SetInt(StirPlate, stirPlate);
        r.SetInt(Type, 1);
        double packs = 0;
        const double volume = CalcStarterSizeAndPacks(stirPlate, packs, r.GetDouble(CellsNeeded), 97);
        EXPECT_GT(volume, 0);
        EXPECT_DOUBLE_EQ(r.GetDouble(StarterVolume), volume) << stirPlate;
        EXPECT_EQ(r.GetInt(Packs), static_cast<int>(packs)) << stirPlate;
        EXPECT_NEAR(r.GetDouble(StarterExtract), 0.036 * 1000 * volume / 128 / 45 * 16, 1e-9) << stirPlate;
    }
}

// Empty inputs count as the smallest sensible figure instead of dividing by zero.
TEST_F(YeastStarterTest, EmptyPackAndViabilityCountAsOne) {
    BData r = Starter(StarterYeastForm::Liquid, kNow);
    r.SetDouble(CellsPerPack, 0);
    EXPECT_EQ(r.GetInt(RawPacks), 159);  // 158.93 / 1 + 0.99
    r.SetInt(ViabilityFromDate, 0);
    r.SetDouble(TypedViability, 0);
    EXPECT_NEAR(r.GetDouble(DryGrams), 158.93 / (18 * 0.01), 0.1);
    EXPECT_NEAR(r.GetDouble(Slurry), 158.93 / (0.01 * 2.4 * 0.85) / 29.5735, 0.01);
    EXPECT_TRUE(std::isfinite(r.GetDouble(StarterVolume)));
    Corekit::GetOptions().SetDouble(7710, 0);
    EXPECT_NEAR(r.GetDouble(DryGrams), 158.93 / (0.1 * 0.01), 10);
}
}  // namespace
