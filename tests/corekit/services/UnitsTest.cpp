/*
 * Checks the unit conversions and the lookup of names, classes and decimals for unit codes.
 * Conversions run as one parameterized test over a table whose rows carry the function to call,
 * its arguments and the allowed error. The lookups take either a unit code or the number of an
 * option that holds one, and the latter reads the global options record. The UnitDecimals fixture
 * swaps in a record of its own and puts the old one back, which the last test relies on.
 */
#include <gtest/gtest.h>

#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Units.h"
#include "support/TestSupport.h"

namespace units_test {
// One row of the conversion table. The converters share one signature, so a row can name the
// function it tests and a new conversion needs only a new row.
struct ConversionCase {
    const char* what;
    double (*convert)(int, int, double);
    int from;
    int to;
    double x;
    double expected;
    // Zero demands an exactly equal result, used mostly where the number should come back
    // unchanged or the arithmetic is exact.
    double tolerance;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ConversionCase. Without it, a failing row would be printed as raw bytes.
void PrintTo(const ConversionCase& c, std::ostream* os) { *os << c.what; }

class Conversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, GivesTheStoredFilesConstants) {
    const ConversionCase& c = GetParam();
    EXPECT_NEAR(c.convert(c.from, c.to, c.x), c.expected, c.tolerance) << c.what;
}

// Leaves room for rounding in the last digits only. Rows whose expected value is itself written
// rounded, such as 12.3876, need a wider tolerance.
constexpr double kExact = 1e-12;

// A gravity without its point is scaled back: 1050, 105 and 10.5 all stand for 1.05. Yield counts
// 1.046 as 100 percent, so 80 gives 1 + 0.8 * 0.046 = 1.0368. Weight and volume meet at 1 kg = 1
// L: 16 oz is 0.453592 L, then 453.592 ml, then fluid ounces, and finally gallons at 128 each.
// Units with no conversion between them, such as a temperature and a weight, return the number as
// it came. Expected values keep the constants in use, even where two differ slightly for the same
// unit.
INSTANTIATE_TEST_SUITE_P(
    Units, Conversion,
    ::testing::Values(
        // ConvertUnits: the SG target restores a gravity typed without its point, also SG to SG.
        ConversionCase{"SG to SG 1050", ConvertUnits, Unit::SG, Unit::SG, 1050, 1.05, kExact},
        ConversionCase{"Plato 1050 to SG", ConvertUnits, Unit::Plato, Unit::SG, 1050,
                       1.05 / (258.6 - 227.1 * 1.05 / 258.6) + 1, kExact},
        ConversionCase{"temperature to weight", ConvertUnits, Unit::C, Unit::Kg, 20, 20, 0},
        ConversionCase{"SG to yield", ConvertUnits, Unit::SG, Unit::None, 1.046, 100, 0},
        ConversionCase{"SG below water to yield", ConvertUnits, Unit::SG, Unit::None, 0.99, 0, 0},
        ConversionCase{"yield to SG", ConvertUnits, Unit::None, Unit::SG, 80, 1.0368, kExact},
        ConversionCase{"oz weight to gal through kg = L", ConvertUnits, Unit::Oz, Unit::Gal, 16,
                       0.453592 * 1000 / 29.57352956 / 128, kExact},
        ConversionCase{"L to lb through kg = L", ConvertUnits, Unit::L, Unit::Lb, 2, 2 * 2.204623, kExact},
        ConversionCase{"ft to m", ConvertUnits, Unit::Ft, Unit::M, 10, 3.048, kExact},
        ConversionCase{"RI has no partner", ConvertUnits, Unit::RI, Unit::Brix, 1.35, 1.35, 0},
        ConversionCase{"option number is class 0", ConvertUnits, 7518, Unit::Kg, 5, 5, 0},
        // Gravity.
        ConversionCase{"10.5 SG to Plato", ConvertGravity, Unit::SG, Unit::Plato, 10.5, 12.3876, 5e-5},
        ConversionCase{"105 SG to Plato", ConvertGravity, Unit::SG, Unit::Plato, 105, 12.3876, 5e-5},
        ConversionCase{"Plato to SG", ConvertGravity, Unit::Plato, Unit::SG, 12, 1.048375, 5e-7},
        ConversionCase{"Brix to SG uses 258.2", ConvertGravity, Unit::Brix, Unit::SG, 12, 1.048378, 5e-7},
        ConversionCase{"SG to Brix", ConvertGravity, Unit::SG, Unit::Brix, 1.05,
                       ((182.4601 * 1.05 - 775.6821) * 1.05 + 1262.7794) * 1.05 - 669.5622, kExact},
        ConversionCase{"SG unchanged by ConvertGravity to itself", ConvertGravity, Unit::SG, Unit::SG, 1050, 1050, 0},
        // Volume.
        ConversionCase{"gal to L", ConvertVolume, Unit::Gal, Unit::L, 1, 3.78541178368, kExact},
        ConversionCase{"fl oz to ml direct", ConvertVolume, Unit::Oz, Unit::Ml, 1, 29.5737, kExact},
        ConversionCase{"code 39 fl oz to ml direct", ConvertVolume, Unit::FlOz, Unit::Ml, 2, 59.1474, kExact},
        ConversionCase{"Imp gal to gal", ConvertVolume, Unit::ImpGal, Unit::Gal, 1, 1.20095, kExact},
        ConversionCase{"gal to Imp Barrel", ConvertVolume, Unit::Gal, Unit::ImpBarrel, 43.2342, 1, kExact},
        ConversionCase{"750 ml bottles to gal", ConvertVolume, Unit::Bottle750Ml, Unit::Gal, 1,
                       750 / 29.57352956 / 128, kExact},
        ConversionCase{"gal to tsp", ConvertVolume, Unit::Gal, Unit::Tsp, 1, 768, kExact},
        ConversionCase{"weight code is no volume", ConvertVolume, Unit::Kg, Unit::L, 3, 3, 0},
        // Weight.
        ConversionCase{"pkg converts to nothing", ConvertWeight, Unit::Pkg, Unit::Kg, 3, 3, 0},
        ConversionCase{"kg to oz", ConvertWeight, Unit::Kg, Unit::Oz, 1, 2.204623 * 16, kExact},
        ConversionCase{"lb to kg", ConvertWeight, Unit::Lb, Unit::Kg, 1, 0.453592, kExact},
        ConversionCase{"oz to g", ConvertWeight, Unit::Oz, Unit::G, 1, 28.349523125, kExact},
        ConversionCase{"100g to oz as grams", ConvertWeight, Unit::HundredGrams, Unit::Oz, 1, 100 / 28.349523125, kExact},
        ConversionCase{"mg to 100g", ConvertWeight, Unit::Mg, Unit::HundredGrams, 50000, 0.5, kExact},
        // Temperature.
        ConversionCase{"F to C", ConvertTemperature, Unit::F, Unit::C, 212, 100, 1e-9},
        ConversionCase{"C to F", ConvertTemperature, Unit::C, Unit::F, -40, -40, kExact},
        ConversionCase{"K to F", ConvertTemperature, Unit::K, Unit::F, 273.15, 32, kExact},
        ConversionCase{"F to K", ConvertTemperature, Unit::F, Unit::K, 32, 273.15, kExact},
        // Pressure: PSI to KPA alone uses 6.8947624.
        ConversionCase{"PSI to KPA", ConvertPressure, Unit::PSI, Unit::KPA, 1, 6.8947624, kExact},
        ConversionCase{"KPA to PSI", ConvertPressure, Unit::KPA, Unit::PSI, 6.8947625, 1, kExact},
        ConversionCase{"PSI to bar", ConvertPressure, Unit::PSI, Unit::Bar, 1, 0.068947625, kExact},
        ConversionCase{"atm to PSI", ConvertPressure, Unit::Atm, Unit::PSI, 1, 101.325 / 6.8947625, kExact},
        // Colour and time.
        ConversionCase{"SRM to EBC", ConvertColor, Unit::SRM, Unit::EBC, 10, 19.7, kExact},
        ConversionCase{"months to weeks", ConvertTime, Unit::Months, Unit::Weeks, 1, 30.0 / 7, 0},
        ConversionCase{"mins to days", ConvertTime, Unit::Mins, Unit::Days, 2880, 2, 0},
        ConversionCase{"days to mins", ConvertTime, Unit::Days, Unit::Mins, 1, 1440, 0}));

TEST(Units, FlOzToMlAndBackIsSlightlyAboveOne) {
    // One ounce goes out as 29.5737 ml but comes back through 29.57352956 ml per ounce, and
    // 29.5737 / 29.57352956 is about 1.0000058. Making the two constants equal would break the
    // first check below.
    const double back = ConvertVolume(Unit::Ml, Unit::Oz, 29.5737);
    EXPECT_GT(back, 1.0);
    EXPECT_LT(back, 1.00001);
}

TEST(Units, TableAccessOutOfRange) {
    struct Case {
        int code;
        const wchar_t* name;
        int decimals;
        int unitClass;
    };
    // The last valid code is 46. One past it and a negative code must give an empty name and
    // zeros, not a read outside the table.
    const Case cases[] = {
        {0, L"", 0, UnitClass::None},          {3, L"SG", 3, UnitClass::Gravity},
        {32, L"RI", 4, UnitClass::Refraction}, {46, L"m", 1, UnitClass::Length},
        {47, L"", 0, 0},                       {-1, L"", 0, 0},
    };
    for (const Case& c : cases) {
        // Compares the characters; EXPECT_EQ on these types would compare pointers.
        EXPECT_STREQ(GetUnitName(c.code), c.name) << c.code;
        EXPECT_EQ(GetUnitDefaultDecimals(c.code), c.decimals) << c.code;
        EXPECT_EQ(GetUnitClass(c.code), c.unitClass) << c.code;
    }
}

// An options record holding a volume unit choice (7517 = gal) and a decimals option (7903 = 4).
class UnitDecimals : public ::testing::Test {
protected:
    void SetUp() override {
        // The tests store nothing in the record, so the values they read are the ones given here:
        // gal, SG and 4 decimals.
        auto* schema = new BSchema(&m_db, 7000, "Options");
        schema->AddInt(kVolumeUnitOption, "volume_unit", Unit::Gal, 0);
        schema->AddInt(kGravityUnitOption, "gravity_unit", Unit::SG, 0);
        schema->AddInt(kVolumeDecimalsOption, "volume_decimals", 4, 0);
        // Must come before the assignment below, which overwrites the only other reference to the
        // old options.
        m_saved = Corekit::GetOptions();
        Corekit::GetOptions() = BData(&m_db, schema);
    }
    // Runs before the members are destroyed, so the global options do not go on using m_db after
    // it is gone.
    void TearDown() override { Corekit::GetOptions() = m_saved; }

    static constexpr int kVolumeUnitOption = 7517;
    static constexpr int kGravityUnitOption = 7518;
    static constexpr int kVolumeDecimalsOption = 7903;
    BDb m_db;
    BData m_saved;
};

TEST_F(UnitDecimals, CodesOptionsAndRegisteredDecimals) {
    EXPECT_EQ(GetUnitDecimals(Unit::SG), 3);
    EXPECT_EQ(GetUnitDecimals(47), 0);
    EXPECT_EQ(GetUnitDecimals(kVolumeUnitOption), 2);  // holds gal, nothing registered
    // Links the two options: the decimals for 7518 now come from the value of 7903, which is 4,
    // instead of the 3 that belong to SG.
    SetUnitDecimalsOption(kGravityUnitOption, kVolumeDecimalsOption);
    EXPECT_EQ(GetUnitDecimalsOption(kGravityUnitOption), kVolumeDecimalsOption);
    EXPECT_EQ(GetUnitDecimals(kGravityUnitOption), 4);
    // The link is kept outside the fixture, so clearing it also stops it from reaching later
    // tests.
    SetUnitDecimalsOption(kGravityUnitOption, 0);  // replaced: back to the unit's own decimals
    EXPECT_EQ(GetUnitDecimals(kGravityUnitOption), 3);
    EXPECT_TRUE(testsupport::Failures().assertions.empty());
}

TEST(Units, DecimalsOfAnOptionBeforeTheOptionsExistAsserts) {
    // Stops the test at once if an earlier one left its options in place, since the lookup below
    // would then take another path.
    ASSERT_FALSE(Corekit::GetOptions().IsValid());
    EXPECT_EQ(GetUnitDecimals(7600), 0);
    // Returning 0 is not enough: the early call must also be reported, and just once.
    EXPECT_EQ(testsupport::Failures().assertions.size(), 1u);
}
}  // namespace
