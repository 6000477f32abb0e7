#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ConverterFixture.h"
#include "corekit/data/BSchema.h"
#include "tools/ToolIds.h"

// Each row is typed into one field of a converter, in the user's number format, and every other
// field is read back as the pane shows it. Expected values are published conversion factors
// (1 US gal = 3.785411784 L = 128 US fl oz, 1 imp gal = 4.54609 L, 1 PSI = 6.894757 kPa,
// 1 atm = 101.325 kPa, 1 oz = 28.349523 g, a brewer's barrel = 31 US gal), never the code's.
namespace unit_converters_test {
using namespace ConverterField;

constexpr int kOkIcon = 7383;
constexpr int kErrorIcon = 7382;

struct Reading {
    int fieldId;
    double expected;
    double tolerance;
};

struct Row {
    int toolId;
    int typedField;
    const char* typed;  // with '.' as decimal point; the comma runs replace it
    std::vector<Reading> readings;
};

constexpr double kUsGalLitres = 3.785411784;
constexpr double kImpGalLitres = 4.54609;
constexpr double kImpFlOzLitres = kImpGalLitres / 160;

const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {ToolId::Temperature, Celsius, "100", {{Fahrenheit, 212, 0.05}, {Kelvin, 373.15, 0.005}, {Celsius, 100, 0.05}}},
        {ToolId::Temperature, Kelvin, "273.15", {{Fahrenheit, 32, 0.05}, {Celsius, 0, 0.05}}},
        {ToolId::SpecificGravity, Plato, "9.994", {{Gravity, 1.040, 0.001}}},
        {ToolId::Pressure, Psi, "12", {{Kpa, 82.74, 0.05}, {Bar, 0.827, 0.005}, {Atm, 0.817, 0.005}}},
        {ToolId::Weight, Ounces, "10", {{Pounds, 0.625, 0.005}, {Grams, 283.50, 0.05}, {Kilograms, 0.2835, 0.005}}},
        {ToolId::Weight, Kilograms, "1", {{Pounds, 2.2046, 0.005}, {Ounces, 35.274, 0.005}, {Grams, 1000, 0.05}}},
        {ToolId::Volume,
         Gallons,
         "1",
         {{FluidOunces, 128, 0.005},
          {Cups, 16, 0.005},
          {Can12Oz, 128.0 / 12, 0.005},
          {Pints, 8, 0.005},
          {Bottle22Oz, 128.0 / 22, 0.005},
          {Quarts, 4, 0.005},
          {Gallons, 1, 0.005},
          {Barrels, 1.0 / 31, 0.005},
          {Millilitres, kUsGalLitres * 1000, 0.05},
          {Litres, kUsGalLitres, 0.005},
          {Teaspoons, 768, 0.005},
          {Tablespoons, 256, 0.005},
          {Bottle375Ml, kUsGalLitres / 0.375, 0.005},
          {Bottle750Ml, kUsGalLitres / 0.75, 0.005},
          {ImpOunces, kUsGalLitres / kImpFlOzLitres, 0.005},
          {ImpPints, kUsGalLitres / (kImpGalLitres / 8), 0.005},
          {ImpQuarts, kUsGalLitres / (kImpGalLitres / 4), 0.005},
          {ImpGallons, kUsGalLitres / kImpGalLitres, 0.005},
          {ImpBarrels, kUsGalLitres / (kImpGalLitres * 36), 0.005}}},
        {ToolId::Volume, Gallons, "5.5", {{Litres, 20.820, 0.005}}},
        {ToolId::Volume, ImpGallons, "5.5", {{Litres, 25.003, 0.005}, {ImpPints, 44, 0.005}}},
    };
    return rows;
}

// The shown text read back as a number: one digit of the shown decimals is the rounding.
double Shown(const BData& record, int fieldId, wchar_t point, int& decimals) {
    wxString text;
    record.ToString(fieldId, text, 0);
    decimals = record.GetDecimals(fieldId);
    text.Replace(wxString(point), ".");
    double value = NAN;
    if (!text.ToCDouble(&value)) ADD_FAILURE() << "field " << fieldId << " shows \"" << text << "\"";
    return value;
}

class UnitConverters : public ConverterTest, public ::testing::WithParamInterface<wchar_t> {};

TEST_P(UnitConverters, TypingIntoOneFieldShowsTheValueInEveryOther) {
    const wchar_t point = GetParam();
    Corekit::Get().m_numberFormat.decimalPoint = point;
    for (const Row& row : Rows()) {
        wxString typed = row.typed;
        typed.Replace(".", wxString(point));
        SCOPED_TRACE(wxString::Format("tool %d, \"%s\" typed into %d", row.toolId, typed, row.typedField).ToStdString());
        BData record = New(row.toolId);
        ASSERT_TRUE(record.FromString(row.typedField, typed, 0));
        for (const Reading& r : row.readings) {
            // Full precision, then as the pane shows it at the unit's decimals.
            EXPECT_NEAR(record.GetDisplayValue(r.fieldId), r.expected, r.tolerance) << "field " << r.fieldId;
            int decimals = 0;
            const double shown = Shown(record, r.fieldId, point, decimals);
            EXPECT_NEAR(shown, r.expected, 0.5 * std::pow(10.0, -decimals) + r.tolerance) << "field " << r.fieldId;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DecimalPoints, UnitConverters, ::testing::Values(L'.', L','),
                         [](const auto& info) { return info.param == L'.' ? "Point" : "Comma"; });

// What the converters keep: the internal unit only. A typed value is converted into it, every
// other field reads from it, and nothing but the stored field reaches the record's bytes.
// A value typed into one field and what the stored field then holds, in the internal unit.
struct TypedValue {
    int toolId;
    int typedField;
    const char* typed;
    int storedField;
    double stored;
    int otherField = 0;  // a field that shows the same value
};

TEST_F(ConverterTest, OnlyTheStoredFieldHoldsTheValueInItsInternalUnit) {
    const TypedValue cases[] = {
        {ToolId::Temperature, Celsius, "100", Fahrenheit, 212},
        {ToolId::Volume, Gallons, "1", FluidOunces, 128},
        {ToolId::Weight, Pounds, "2", Ounces, 32},
        {ToolId::Pressure, Bar, "1", Psi, 14.5038},
        {ToolId::SpecificGravity, Plato, "12", Gravity, 1.0484},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toolId);
        BData record = New(c.toolId);
        BData fresh = New(c.toolId);
        ASSERT_TRUE(record.FromString(c.typedField, c.typed, 0));
        EXPECT_NEAR(record.GetDouble(c.storedField), c.stored, 0.001);
        // Writing the stored value into a fresh record makes an equal record: no other field
        // holds a copy of a result.
        fresh.SetDouble(c.storedField, record.GetDouble(c.storedField));
        EXPECT_TRUE(fresh.IsEqual(record));
    }
}

// A value outside a validator's range is kept and flagged, never refused; the aliases show the
// same grade, as they show the same value.
TEST_F(ConverterTest, OutOfRangeValuesAreKeptAndFlagged) {
    const TypedValue cases[] = {
        {ToolId::Temperature, Celsius, "-40", Fahrenheit, -40, Kelvin},
        {ToolId::Pressure, Psi, "50", Psi, 50, Kpa},
        {ToolId::Volume, Litres, "-1", FluidOunces, -33.814, Gallons},
        {ToolId::Weight, Grams, "-5", Ounces, -0.17637, Pounds},
        {ToolId::SpecificGravity, Gravity, "1.3", Gravity, 1.3, Plato},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.toolId);
        BData record = New(c.toolId);
        ASSERT_TRUE(record.FromString(c.typedField, c.typed, 0));
        EXPECT_NEAR(record.GetDouble(c.storedField), c.stored, 0.001);
        int message = 0;
        const int icon = record.ValidateField(c.storedField, &message);
        EXPECT_EQ(icon, kErrorIcon);
        EXPECT_NE(message, 0);
        int aliasMessage = 0;
        EXPECT_EQ(record.ValidateField(c.otherField, &aliasMessage), icon);
        EXPECT_EQ(aliasMessage, message);
    }
    // The defaults themselves are valid.
    for (int tool : {ToolId::Temperature, ToolId::SpecificGravity, ToolId::Pressure, ToolId::Weight, ToolId::Volume}) {
        BData record = New(tool);
        const int stored = record.GetSchema()->FieldAt(BSchema::kReservedFieldCount)->id;
        EXPECT_EQ(record.ValidateField(stored, nullptr), kOkIcon) << tool;
    }
}
}  // namespace
