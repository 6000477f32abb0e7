/*
 * Checks how field values become text and text becomes values. ToString and FromString choose by
 * field kind, and their flags select between the display form, which follows the user's number
 * format, date format and units, and the stored form, which doesn't. Both return false only for
 * fields without a text form or handles without a record; unreadable text still returns true and
 * has a defined result per kind. The number format is shared through Corekit, so the fixture
 * resets it before each test and restores it afterwards.
 */
#include <gtest/gtest.h>
#include <cstring>
#include <wx/datetime.h>

#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/Units.h"
#include "support/TestSupport.h"

namespace bdata_text_test {
constexpr int kType = 7600;
constexpr int kFlag = 7601;
constexpr int kYesNo = 7602;
constexpr int kSource = 7603;
constexpr int kMinutes = 7604;
constexpr int kWeight = 7605;
constexpr int kPricePerLb = 7606;
constexpr int kCost = 7607;
constexpr int kPlain = 7608;
constexpr int kBrewed = 7609;
constexpr int kStarted = 7610;
constexpr int kPicture = 7611;
constexpr int kSteps = 7612;
constexpr int kComputed = 7613;
constexpr int kCount = 7614;
constexpr int kGrams = 7615;
constexpr int kPerPackage = 7616;
constexpr int kPackage = 7617;

double Half(BData&) { return 0.5; }

// Builds the time in the local zone, in which the date texts are written, so expected values hold
// wherever the tests run.
int64_t LocalMs(int day, wxDateTime::Month month, int year, int hour = 0) {
    return wxDateTime(day, month, year, hour).GetValue().GetValue();
}

// One record holding a field of every kind the value texts treat differently, with the number
// format fixed to its initial state (and put back afterwards).
class ValueText : public ::testing::Test {
protected:
    void SetUp() override {
        // The saved copy must be taken before the reset, or TearDown would leave the defaults in
        // place for tests that follow in the same process.
        m_savedFormat = Corekit::Get().m_numberFormat;
        Corekit::Get().m_numberFormat = NumberFormat{};
        auto* s = new BSchema(&m_db, kType, "Texts");
        s->AddInt(kFlag, "flag", 0, FieldBoolean);
        s->AddInt(kYesNo, "yes_no", 0, FieldBoolean);
        s->SetBoolTexts(kYesNo, "Yes", "No");
        s->AddChoice(kSource, "source", {"Grain", "Extract", "Sugar"}, 0);
        s->SetAltChoices(kSource, {"grain", "extract", "sugar"});
        s->AddInt(kMinutes, "minutes", 0, 0);
        s->SetUnitsText(kMinutes, "min", 0);
        s->AddInt(kCount, "count", 0, 0);
        s->AddDouble(kWeight, "weight", 0, 0.0);
        s->SetUnits(kWeight, 0, Unit::Oz, Unit::Lb, 2);
        s->AddDouble(kPricePerLb, "price", 0, 0.0);
        s->SetUnitOptions(kPricePerLb, 256, Unit::Oz, Unit::Lb, 0);
        s->AddDouble(kCost, "cost", 0, 0.0);
        s->SetUnits(kCost, 512, 0, 0, 2);
        s->AddDouble(kPlain, "plain", 0, 0.0);
        s->SetDecimals(kPlain, 3);
        s->AddDouble(kGrams, "grams", 0, 0.0);
        s->SetUnitOptions(kGrams, 0, Unit::Oz, Unit::G, 0);
        s->AddChoice(kPackage, "package", {"pkg", "vial"}, 1);
        s->AddDouble(kPerPackage, "per_package", 0, 0.0);
        s->SetUnits(kPerPackage, 256, 0, 0, 2);
        // This price takes its unit name from another field: kPackage defaults to choice 1, so 2.0
        // prints as "2.00 $/vial".
        s->SetUnitsFrom(kPerPackage, kPackage);
        s->AddDate(kBrewed, "brewed", 0, 0);
        s->AddDate(kStarted, "started", 0, FieldShowTime);
        s->AddBlob(kPicture, "picture", 0, nullptr);
        s->AddTableLink(kSteps, "steps", kType);
        s->AddComputedDouble(kComputed, "half", Half, 0);
        m_record = BData(&m_db, s);
    }
    void TearDown() override { Corekit::Get().m_numberFormat = m_savedFormat; }

    wxString Text(int id, int flags) const {
        // Starts with a leftover text so that a conversion which returns true without setting its
        // output is noticed.
        wxString out = "stale";
        EXPECT_TRUE(m_record.ToString(id, out, flags));
        return out;
    }

    BDb m_db;
    BData m_record;
    NumberFormat m_savedFormat;
};

// Any non-zero value is true, but the stored form keeps the number itself. An index outside the
// choices shows as empty text, while the stored form still writes 9, so saving doesn't lose it.
// TextWithUnits adds nothing to a field without a units text.
TEST_F(ValueText, IntsAsText) {
    const struct {
        int id;
        int value;
        int flags;
        const char* text;
    } cases[] = {
        {kFlag, 0, 0, "FALSE"},          {kFlag, 7, 0, "TRUE"},         {kFlag, 7, TextStored, "7"},
        {kYesNo, 7, 0, "Yes"},           {kYesNo, 0, 0, "No"},          {kSource, 9, 0, ""},
        {kSource, 9, TextStored, "9"},   {kSource, -1, 0, ""},          {kSource, 1, 0, "Extract"},
        {kSource, 1, TextAlt, "extract"}, {kMinutes, 60, TextWithUnits, "60 min"},
        {kMinutes, 60, 0, "60"},         {kCount, -3, TextWithUnits, "-3"},
    };
    for (const auto& c : cases) {
        m_record.SetInt(c.id, c.value);
        EXPECT_EQ(Text(c.id, c.flags), c.text) << c.id << " " << c.value << " flags " << c.flags;
    }
}

// Five ounces are 5 / 16 = 0.3125 lb, shown with two decimals. TextAlt alone gives the same
// display unit with seven decimals, TextStored gives the ounces, and TextNoUnits wins over
// TextWithUnits. A price converts the other way round: 1 $ per ounce is 16 $ per pound.
TEST_F(ValueText, DoublesAsText) {
    const struct {
        int id;
        double stored;
        int flags;
        const char* text;
    } cases[] = {
        {kWeight, 5.0, 0, "0.31"},  // ounces shown in pounds with the pound's two decimals
        {kWeight, 5.0, TextStored, "5.0000000"},
        {kWeight, 5.0, TextWithUnits, "0.31 lb"},
        {kWeight, 5.0, TextWithUnits | TextNoUnits, "0.31"},
        {kWeight, 5.0, TextAlt, "0.3125000"},
        {kWeight, 5.0, TextAlt | TextWithUnits, "0.31 lb"},
        {kPricePerLb, 1.0, 0, "16.00"},  // a price per ounce is sixteen times that per pound
        {kPricePerLb, 1.0, TextWithUnits, "16.00 $/lb"},
        {kPricePerLb, 1.0, TextStored, "1.0000000"},
        {kPerPackage, 2.0, TextWithUnits, "2.00 $/vial"},
        {kCost, 3.5, TextWithUnits, "$3.50"},
        {kCost, 3.5, 0, "3.50"},
        {kPlain, 1.23456, 0, "1.235"},
        {kPlain, 1.23456, TextWithUnits, "1.235"},
        {kGrams, 1.0, TextWithUnits, "28.3 g"},
    };
    for (const auto& c : cases) {
        m_record.SetDouble(c.id, c.stored);
        EXPECT_EQ(Text(c.id, c.flags), c.text) << c.id << " flags " << c.flags;
    }
}

TEST_F(ValueText, UserFormatsOnlyTheDisplayForm) {
    Corekit::Get().m_numberFormat.decimalPoint = ',';
    m_record.SetDouble(kWeight, 5.0);
    EXPECT_EQ(Text(kWeight, 0), "0,31");
    EXPECT_EQ(Text(kWeight, TextStored), "5.0000000");
    EXPECT_EQ(Text(kWeight, TextAlt), "0.3125000");

    // 40 ounces split into 2 lbs 8 oz, but only when units are asked for; the bare number stays
    // 2.50 lb because a split value means nothing without its units. Prices are not split.
    Corekit::Get().m_numberFormat.lbsOzDisplay = true;
    m_record.SetDouble(kWeight, 40.0);
    EXPECT_EQ(Text(kWeight, TextWithUnits), "2 lbs 8,0 oz");
    EXPECT_EQ(Text(kWeight, 0), "2,50");
    m_record.SetDouble(kPricePerLb, 1.0);
    EXPECT_EQ(Text(kPricePerLb, TextWithUnits), "16,00 $/lb");
}

// Format 1 puts the month first, 2 the day, 3 the year; 0 and the unknown 9 fall back to the long
// form. The stored form ignores this setting, and includes the time when either the flag or the
// field's FieldShowTime asks for it.
TEST_F(ValueText, DatesAsText) {
    m_record.SetDate(kBrewed, LocalMs(28, wxDateTime::May, 2021, 10));
    m_record.SetDate(kStarted, LocalMs(28, wxDateTime::May, 2021, 10));
    // The month name is the user's language: "May" in English, "Mai" under de_DE.
    const wxString longForm = "28 " + wxDateTime(28, wxDateTime::May, 2021).Format("%b") + " 2021";
    const struct {
        int id;
        int dateFormat;
        int flags;
        wxString text;
    } cases[] = {
        {kBrewed, 2, 0, "28/05/21"},
        {kBrewed, 1, 0, "05/28/21"},
        {kBrewed, 3, 0, "2021-05-28"},
        {kBrewed, 0, 0, longForm},
        {kBrewed, 9, 0, longForm},
        {kBrewed, 2, TextStored, "2021-05-28"},
        {kBrewed, 2, TextStored | TextWithTime, "2021-05-28 10:00:00"},
        {kStarted, 2, TextStored, "2021-05-28 10:00:00"},
    };
    for (const auto& c : cases) {
        m_db.SetDateFormat(c.dateFormat);
        EXPECT_EQ(Text(c.id, c.flags), c.text) << c.id << " format " << c.dateFormat << " flags " << c.flags;
    }
    m_db.SetDateFormat(3);
    const wxString withTime = Text(kStarted, 0);
    EXPECT_TRUE(withTime.StartsWith("2021-05-28 ")) << withTime;
    // The prefix is 11 characters with its space, so a longer text means a time follows; its exact
    // form isn't checked.
    EXPECT_GT(withTime.length(), 11u);
}

TEST_F(ValueText, OtherKindsAsText) {
    EXPECT_EQ(Text(kPicture, TextStored), "");
    const unsigned char bytes[] = {1, 2, 3};
    m_record.SetBlob(kPicture, bytes, 3);
    EXPECT_EQ(Text(kPicture, TextStored), "AQID");
    EXPECT_EQ(Text(kComputed, TextStored), "0.5000000");
    // An id the type lacks still returns true with empty text, whereas the table link below
    // returns false. Both clear the output.
    EXPECT_EQ(Text(4242, 0), "");  // a field the type lacks

    wxString out = "stale";
    EXPECT_FALSE(m_record.ToString(kSteps, out, 0));
    EXPECT_EQ(out, "");
    EXPECT_FALSE(BData().ToString(kFlag, out, 0));
}

// The 5 set beforehand shows which texts change nothing: "yes" for a flag and "12abc" for a
// number. A choice matches by exact text, then by index; "sugar" and the out-of-range 7 both end
// at 0, though the stored form accepts 9. "1-2" is read up to the minus, and a number too large
// for an int stops at 2147483647.
TEST_F(ValueText, IntsFromText) {
    const struct {
        int id;
        const char* text;
        int flags;
        int expected;  // the field starts at 5
    } cases[] = {
        {kFlag, "true", 0, 1},     {kFlag, "T", 0, 1},         {kFlag, "False", 0, 0},   {kFlag, "", 0, 0},
        {kFlag, "yes", 0, 5},      {kFlag, "1", 0, 1},         {kSource, "Sugar", 0, 2}, {kSource, "sugar", 0, 0},
        {kSource, "1", 0, 1},      {kSource, "7", 0, 0},       {kSource, "9", TextStored, 9},
        {kSource, "Extract", TextStored, 1},                  {kCount, "-12", 0, -12},  {kCount, "12abc", 0, 5},
        {kCount, "1-2", 0, 1},     {kCount, "99999999999", 0, 2147483647},           {kCount, "", 0, 0},
    };
    for (const auto& c : cases) {
        m_record.SetInt(c.id, 5);
        EXPECT_TRUE(m_record.FromString(c.id, c.text, c.flags)) << c.text;
        EXPECT_EQ(m_record.GetInt(c.id), c.expected) << c.id << " '" << c.text << "' flags " << c.flags;
    }
}

// Input is taken in the display unit unless a flag says otherwise: "1" lb is stored as 16 oz, and
// 2 lbs 3 oz as 2 * 16 + 3 = 35. Sums are worked out. Starting from -1 shows that unreadable
// stored text writes 0 rather than keeping the old value.
TEST_F(ValueText, DoublesFromText) {
    const struct {
        int id;
        const char* text;
        int flags;
        double stored;
    } cases[] = {
        {kWeight, "5.0000000", TextStored, 5.0},
        {kWeight, "1", 0, 16.0},
        {kWeight, "2 lbs 3 oz", 0, 35.0},
        {kWeight, "3", TextInStoredUnit, 3.0},
        {kPricePerLb, "16", 0, 1.0},
        {kPlain, "2+3", 0, 5.0},
        {kWeight, "junk", TextStored, 0.0},
    };
    for (const auto& c : cases) {
        m_record.SetDouble(c.id, -1.0);
        EXPECT_TRUE(m_record.FromString(c.id, c.text, c.flags)) << c.text;
        EXPECT_DOUBLE_EQ(m_record.GetDouble(c.id), c.stored) << c.id << " '" << c.text << "'";
    }
}

TEST_F(ValueText, StoredFormIgnoresTheUserDecimalPoint) {
    Corekit::Get().m_numberFormat.decimalPoint = ',';
    EXPECT_TRUE(m_record.FromString(kWeight, "5.25", TextStored));
    EXPECT_DOUBLE_EQ(m_record.GetDouble(kWeight), 5.25);
    EXPECT_TRUE(m_record.FromString(kWeight, "0,5", 0));
    // 0,5 lb is 8 oz.
    EXPECT_DOUBLE_EQ(m_record.GetDouble(kWeight), 8.0);
}

// One third of an ounce shows as "0.02" lb, and converting that back would give 0.32 oz. Text
// equal to what the field shows must therefore leave the value alone, or opening and confirming an
// edit would lose precision. Comparing bytes catches even a change in the last bit.
TEST_F(ValueText, ShownTextReadBackKeepsEveryBit) {
    for (double stored : {1.0 / 3.0, 5.0, 1e-9, 12345.678901234}) {
        m_record.SetDouble(kWeight, stored);
        const wxString shown = Text(kWeight, 0);
        EXPECT_TRUE(m_record.FromString(kWeight, shown, 0));
        const double back = m_record.GetDouble(kWeight);
        EXPECT_EQ(std::memcmp(&back, &stored, sizeof back), 0) << shown;
    }
}

TEST_F(ValueText, StoredFormRoundTrips) {
    for (double stored : {5.0, 0.1234567, -273.15, 1.0 / 3.0}) {
        m_record.SetDouble(kPlain, stored);
        const wxString text = Text(kPlain, TextStored);
        // Cleared in between, since the text would otherwise match the current value and prove
        // nothing. Seven decimals allow an error of half the last place, 5e-8: one third comes
        // back as 0.3333333.
        m_record.SetDouble(kPlain, 0.0);
        EXPECT_TRUE(m_record.FromString(kPlain, text, TextStored));
        EXPECT_NEAR(m_record.GetDouble(kPlain), stored, 5e-8) << text;
    }
}

// Reading accepts a T or a space between date and time, so the stored form can be read back. A
// date alone means midnight, local time.
TEST_F(ValueText, DatesFromText) {
    int64_t ms = 0;
    EXPECT_TRUE(m_record.FromString(kStarted, "2021-05-28T10:00:00", 0));
    m_record.GetDate(kStarted, ms);
    EXPECT_EQ(ms, LocalMs(28, wxDateTime::May, 2021, 10));

    wxString written;
    m_record.ToString(kStarted, written, TextStored);
    EXPECT_TRUE(m_record.FromString(kStarted, written, TextStored));
    m_record.GetDate(kStarted, ms);
    EXPECT_EQ(ms, LocalMs(28, wxDateTime::May, 2021, 10));

    EXPECT_TRUE(m_record.FromString(kBrewed, "2021-05-28", TextStored));
    m_record.GetDate(kBrewed, ms);
    EXPECT_EQ(ms, LocalMs(28, wxDateTime::May, 2021));

    for (const char* unreadable : {"28/05/21", "2021-05-28 and more", ""}) {
        // A known old date goes in first, so the result shows that unreadable text sets the
        // current time instead of keeping the field. Trailing words make an otherwise good date
        // unreadable.
        m_record.SetDate(kBrewed, LocalMs(1, wxDateTime::Jan, 2000));
        EXPECT_TRUE(m_record.FromString(kBrewed, unreadable, 0));
        m_record.GetDate(kBrewed, ms);
        EXPECT_EQ(ms / 1000, testsupport::kTestNowMs / 1000) << unreadable;
    }
}

TEST_F(ValueText, OtherKindsFromText) {
    EXPECT_TRUE(m_record.FromString(kPicture, "AQID", TextStored));
    ASSERT_EQ(m_record.GetVarSize(kPicture), 3);
    const auto* bytes = static_cast<const unsigned char*>(m_record.GetVarBytes(kPicture));
    EXPECT_EQ(bytes[2], 3);
    EXPECT_TRUE(m_record.FromString(kPicture, "", TextStored));
    EXPECT_EQ(m_record.GetVarSize(kPicture), 0);

    EXPECT_FALSE(m_record.FromString(kComputed, "1", 0));
    EXPECT_FALSE(m_record.FromString(kSteps, "1", 0));
    EXPECT_FALSE(BData().FromString(kFlag, "1", 0));
}

TEST_F(ValueText, UnitOperations) {
    EXPECT_EQ(m_record.GetUnitType(kWeight), Unit::Lb);
    EXPECT_EQ(m_record.GetStoredUnit(kWeight), Unit::Oz);
    EXPECT_EQ(m_record.GetUnitType(kGrams), Unit::G);
    // No decimals were set for this field, so the 1 comes with its display unit, as in "28.3 g".
    EXPECT_EQ(m_record.GetDecimals(kGrams), 1);
    EXPECT_EQ(m_record.GetUnitType(kPlain), 0);
    EXPECT_EQ(m_record.GetDecimals(kPlain), 3);
    EXPECT_EQ(m_record.GetDecimals(kCost), 2);
    EXPECT_TRUE(m_record.IsCostPerUnit(kPricePerLb));
    EXPECT_TRUE(m_record.IsCurrency(kCost));
    EXPECT_FALSE(m_record.IsCurrency(4242));
    m_record.SetDouble(kWeight, 8.0);
    EXPECT_DOUBLE_EQ(m_record.GetDisplayValue(kWeight), 0.5);
    EXPECT_TRUE(testsupport::Failures().assertions.empty());

    const struct {
        const char* line;
        int (*ask)(const BData&);
    } misuse[] = {
        {"BData.cpp:3752", [](const BData& r) { return r.GetUnitType(kMinutes); }},
        {"BData.cpp:3781", [](const BData& r) { return r.GetStoredUnit(kMinutes); }},
        {"BData.cpp:3725", [](const BData& r) { return r.GetDecimals(kMinutes); }},
        {"BData.cpp:3752", [](const BData&) { return BData().GetUnitType(kWeight); }},
    };
    // Asking for units of an int field, or through an empty handle, returns 0 and records one
    // assertion. The list is cleared on each pass because failures add up, and the count of 1
    // would fail from the second case on.
    for (const auto& m : misuse) {
        testsupport::Failures().Clear();
        EXPECT_EQ(m.ask(m_record), 0) << m.line;
        ASSERT_EQ(testsupport::Failures().assertions.size(), 1u) << m.line;
        EXPECT_TRUE(testsupport::Failures().assertions[0].Contains(m.line)) << testsupport::Failures().assertions[0];
    }
}

TEST_F(ValueText, ChoiceTexts) {
    wxString out = "stale";
    m_record.GetChoiceText(kSource, 2, out);
    EXPECT_EQ(out, "Sugar");
    // Three choices make 2 the last index, so 3 clears the output instead of leaving "Sugar" in
    // it.
    m_record.GetChoiceText(kSource, 3, out);
    EXPECT_EQ(out, "");
    m_record.GetChoiceAltText(kSource, 2, out);
    EXPECT_EQ(out, "sugar");
    m_record.GetChoiceAltText(kPackage, 1, out);  // no alternatives: the choice itself
    EXPECT_EQ(out, "vial");
}
}  // namespace
