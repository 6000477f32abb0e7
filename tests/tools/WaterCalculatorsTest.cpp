#include <gtest/gtest.h>

#include "CalculatorRows.h"
#include "brewing/RecordTypeText.h"
#include "brewing/WaterSchema.h"
#include "corekit/data/BField.h"
#include "corekit/services/Units.h"
#include "tools/ToolIds.h"
#include "tools/WaterCalculators.h"

// The water-needed and water-profile calculators against figures worked by hand from their
// formulas and from the salt table (ppm one gram adds to a US gallon). Volumes in fl oz, salts
// in oz.
namespace water_calculators_test {
using calcrows::Row;
using namespace WaterProfileField;

constexpr double kGramsPerOz = 28.349523125;
constexpr int kColourUnitOption = 7530;
constexpr int kCa = 0, kMg = 1, kNa = 2, kSo4 = 3, kCl = 4, kHco3 = 5;
constexpr int kSaltGypsum = 0, kSaltChalk = 5;

TEST_F(ConverterTest, WaterNeeded) {
    using namespace WaterNeededField;
    const int tool = ToolId::WaterNeeded;
    const Row rows[] = {
        // Shrinkage 640 x 0.04 / 0.96; pre-boil 96 + 26.67 + 64 + 640; boil-off 96 / 826.67.
        {"defaults, extract", tool, {},
         {{Shrinkage, 26.667, 0.001}, {PreBoil, 826.667, 0.001}, {Total, 826.667, 0.001}, {AfterLoss, 576, 1e-9},
          {BoilOffPercent, 11.613, 0.001}}},
        // Absorption 128 oz x 0.96; sparge 32 + 122.88 + 826.67 - 0 - 384.
        {"defaults, all grain", tool, {{BrewType, 2}},
         {{Absorbed, 122.88, 1e-9}, {Sparge, 597.547, 0.001}, {Total, 981.547, 0.001}}},
        {"partial mash with further mash water and top-up", tool, {{BrewType, 1}, {ExtraMash, 64}, {TopUp, 128}},
         // Boiled batch 512: shrink 21.333, pre-boil 693.333, sparge 32 + 122.88 + 693.33 - 64 - 384.
         {{Shrinkage, 21.333, 0.001}, {PreBoil, 693.333, 0.001}, {Sparge, 400.213, 0.001}, {Total, 976.213, 0.001}}},
        {"extract counts the top-up water", tool, {{TopUp, 128}}, {{Total, 821.333, 0.001}}},
        {"100 % shrinkage counts as 99.9 %", tool, {{ShrinkPercent, 100}}, {{Shrinkage, 639360, 1e-6}}},
        {"no pre-boil volume: boil-off percent 0", tool, {{BoilOff, 0}, {KettleLoss, 0}, {Batch, 0}},
         {{PreBoil, 0, 0}, {BoilOffPercent, 0, 0}}},
    };
    for (const Row& row : rows) calcrows::Check(m_db, row);
}

// A profile record: the source water's ions, the salts in grams, and the volumes.
struct Profile {
    double source[6] = {};
    double target[6] = {};
    double dilution[6] = {};
    double v1 = 640, v2 = 0;
};
BData MakeProfile(BDb& db, const Profile& p) {
    BData r(&db, db.NewRecordById(ToolId::WaterProfile));
    for (int ion = 0; ion < 6; ++ion) {
        r.SetDouble(Source + ion, p.source[ion]);
        r.SetDouble(Target + ion, p.target[ion]);
        r.SetDouble(Dilution + ion, p.dilution[ion]);
    }
    r.SetDouble(SourceVolume, p.v1);
    r.SetDouble(DilutionVolume, p.v2);
    return r;
}
double Grams(const BData& r, int salt) { return r.GetDouble(Salts + salt) * kGramsPerOz; }

// Distilled water and a target of exactly one gram of gypsum per gallon: 61.5 ppm calcium and
// 147.4 sulfate.
TEST_F(ConverterTest, SaltFitMeetsTheTargetWithAndWithoutDilution) {
    struct Case {
        const char* what;
        double v1, v2, gypsumGrams;
    };
    const Case cases[] = {
        {"5 gal of source: 5 g", 640, 0, 5},
        {"as much dilution water again: the salts serve 10 gal", 640, 640, 10},
        {"3 gal of source, 1 gal of dilution: 4 g", 384, 128, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile p;
        p.target[kCa] = 61.5;
        p.target[kSo4] = 147.4;
        p.v1 = c.v1;
        p.v2 = c.v2;
        BData r = MakeProfile(m_db, p);
        CalcWaterAdditions(r);
        EXPECT_NEAR(Grams(r, kSaltGypsum), c.gypsumGrams, 1e-6);
        for (int salt = 1; salt < 6; ++salt) EXPECT_NEAR(Grams(r, salt), 0, 1e-6) << "salt " << salt;
        for (int ion = 0; ion < 6; ++ion) {
            EXPECT_NEAR(r.GetDouble(Result + ion), p.target[ion], 1e-6) << "ion " << ion;
            EXPECT_NEAR(r.GetDouble(Difference + ion), 0, 1e-6) << "ion " << ion;
        }
    }
}

TEST_F(ConverterTest, SaltFitLeavesChalkOutWhenAsked) {
    // One gram of chalk per gallon exactly: 105.8 calcium and 158.4 bicarbonate.
    Profile p;
    p.target[kCa] = 105.8;
    p.target[kHco3] = 158.4;
    BData r = MakeProfile(m_db, p);
    CalcWaterAdditions(r);
    EXPECT_NEAR(Grams(r, kSaltChalk), 5, 1e-6) << "with chalk";
    r.SetInt(NoChalk, 1);
    CalcWaterAdditions(r);
    EXPECT_EQ(Grams(r, kSaltChalk), 0);
    for (int salt = 0; salt < 6; ++salt) EXPECT_GE(Grams(r, salt), 0) << "no salt below 0, salt " << salt;
}

TEST_F(ConverterTest, WaterProfileWithoutAnyWater) {
    Profile p;
    p.source[kCa] = 50;
    p.target[kCa] = 100;
    p.v1 = 0;
    BData r = MakeProfile(m_db, p);
    r.SetDouble(Salts + kSaltGypsum, 1);
    for (int ion = 0; ion < 6; ++ion) EXPECT_EQ(r.GetDouble(Result + ion), 0) << ion;
    CalcWaterAdditions(r);
    for (int salt = 0; salt < 6; ++salt) EXPECT_EQ(r.GetDouble(Salts + salt), 0) << salt;
}

// The salts go into the source water; the dilution water thins source and salts alike.
TEST_F(ConverterTest, WaterProfileMixesAndAddsSalts) {
    Profile p;
    p.source[kCa] = 40;
    p.source[kHco3] = 200;
    p.dilution[kCa] = 10;
    p.v1 = 384;  // 3 gal
    p.v2 = 128;  // 1 gal
    BData r = MakeProfile(m_db, p);
    r.SetDouble(Salts + 3, 6 / kGramsPerOz);  // 6 g calcium chloride: 2 g per source gallon
    // Calcium chloride adds 2 x 72 = 144 ca and 2 x 127.4 = 254.8 cl to the source gallons.
    EXPECT_NEAR(r.GetDouble(Contributions + 6), 144, 1e-9);
    EXPECT_NEAR(r.GetDouble(Contributions + 7), 254.8, 1e-9);
    EXPECT_EQ(r.GetDouble(Contributions + 0), 0);
    // Ca (10 x 1 + (40 + 144) x 3) / 4 = 140.5; Cl 254.8 x 3 / 4 = 191.1; HCO3 200 x 3 / 4 = 150.
    EXPECT_NEAR(r.GetDouble(Result + kCa), 140.5, 1e-9);
    EXPECT_NEAR(r.GetDouble(Result + kCl), 191.1, 1e-9);
    EXPECT_NEAR(r.GetDouble(Result + kHco3), 150, 1e-9);
    // Alkalinity 150 x 50 / 61 = 122.95; hardness 140.5 / 1.4 = 100.36; RA 22.60; ratio 0 / 191.1.
    EXPECT_NEAR(r.GetDouble(Alkalinity), 122.951, 0.001);
    EXPECT_NEAR(r.GetDouble(Hardness), 100.357, 0.001);
    EXPECT_NEAR(r.GetDouble(ResidualAlkalinity), 22.594, 0.001);
    EXPECT_EQ(r.GetDouble(Ratio), 0);
    EXPECT_NEAR(r.GetDouble(Difference + kCa), 140.5, 1e-9);
    // No source volume: the salts count against 0.01 gallon.
    r.SetDouble(SourceVolume, 0);
    EXPECT_NEAR(r.GetDouble(Contributions + 6), 72 * 6 / 0.01, 1e-6);
}

TEST_F(ConverterTest, SulfateChlorideBands) {
    struct Case {
        double sulfate, chloride;
        int textId;
    };
    const Case cases[] = {
        {39, 100, 9172},   {40, 100, 9173},  {60, 100, 9174},  {80, 100, 9175},   {150, 100, 9176},
        {200, 100, 9176},  {201, 100, 9178}, {601, 100, 9179}, {801, 100, 9180}, {1800, 100, 9180},
        {1801, 100, 9181}, {-10, 100, 9181}, {1, 0, 9181},  // chloride 0 counts as 0.01: ratio 100
    };
    for (const Case& c : cases) {
        Profile p;
        p.source[kSo4] = c.sulfate;
        p.source[kCl] = c.chloride;
        BData r = MakeProfile(m_db, p);
        EXPECT_EQ(r.GetStringValue(RatioText), ResourceValue(c.textId)) << c.sulfate << " / " << c.chloride;
    }
}

TEST_F(ConverterTest, WaterColourRange) {
    struct Case {
        double calcium, bicarbonate;
        int unit;
        const char* text;
    };
    const Case cases[] = {
        // Hardness 280 / 1.4 = 200: RA -200, both ends raised to 0.
        {280, 0, Unit::SRM, "0-0 SRM"},
        // RA 0: 5.2 to 10.03 SRM.
        {0, 0, Unit::SRM, "5-10 SRM"},
        // In EBC (x 1.97): 10.2 to 19.8.
        {0, 0, Unit::EBC, "10-20 EBC"},
    };
    for (const Case& c : cases) {
        Corekit::GetOptions().SetInt(kColourUnitOption, c.unit);
        Profile p;
        p.source[kCa] = c.calcium;
        p.source[kHco3] = c.bicarbonate;
        BData r = MakeProfile(m_db, p);
        EXPECT_EQ(r.GetStringValue(ColourRange), c.text);
    }
}

// The profile takes a library water's ions, name and amount, and gives its salts and result
// back to Water records.
TEST_F(ConverterTest, WaterProfileExchangesWithWaterRecords) {
    CreateWaterSchema(&m_db);
    BData water(&m_db, m_db.NewRecordById(WaterField::Type));
    water.SetString(WaterField::Name, "Soft Tap");
    const double ions[6] = {20, 5, 10, 30, 15, 40};
    const int waterIons[6] = {WaterField::Calcium, WaterField::Magnesium, WaterField::Sodium,
                              WaterField::Sulfate, WaterField::Chloride, WaterField::Bicarbonate};
    for (int ion = 0; ion < 6; ++ion) water.SetDouble(waterIons[ion], ions[ion]);
    water.SetDouble(WaterField::Amount, 768);

    BData r = MakeProfile(m_db, Profile{});
    TakeWaterIntoProfile(r, ProfileWater::Dilution, water);
    EXPECT_EQ(r.GetStringValue(DilutionName), "Soft Tap");
    EXPECT_EQ(r.GetDouble(DilutionVolume), 768);
    TakeWaterIntoProfile(r, ProfileWater::Target, water);
    EXPECT_EQ(r.GetStringValue(TargetName), "Soft Tap");
    EXPECT_EQ(r.GetDouble(SourceVolume), 640) << "the target brings no volume";
    for (int ion = 0; ion < 6; ++ion) {
        EXPECT_EQ(r.GetDouble(Dilution + ion), ions[ion]);
        EXPECT_EQ(r.GetDouble(Target + ion), ions[ion]);
        EXPECT_EQ(r.GetDouble(Source + ion), 0);
    }

    r.SetDouble(Salts + kSaltGypsum, 0.25);
    r.SetDouble(Salts + kSaltChalk, 0.5);
    BData saved(&m_db, m_db.NewRecordById(WaterField::Type));
    PutResultIntoWater(saved, r);
    EXPECT_EQ(saved.GetDouble(WaterField::Gypsum), 0.25);
    EXPECT_EQ(saved.GetDouble(WaterField::Chalk), 0.5);
    EXPECT_EQ(saved.GetDouble(WaterField::SaltVolume), 640);
    for (int ion = 0; ion < 6; ++ion)
        EXPECT_NEAR(saved.GetDouble(waterIons[ion]), r.GetDouble(Result + ion), 1e-12) << ion;
    EXPECT_GT(saved.GetDouble(WaterField::Calcium), 0);
    water.Delete();
    saved.Delete();
}
}  // namespace
