/*
 * Checks the field validators, which take a record, a field id and a message to fill in, and
 * return a grade of error, warning or valid. The fixture builds a probe record with a plain
 * double, a plain int and the fields that some validators look up by fixed id, plus a style record
 * to link to. Validators that depend on one value run from a table of cases through Grade. Those
 * that compare several fields, need a linked style or assert on misuse have tests of their own.
 * Grade and message are always checked as a pair where the message matters, since neither implies
 * the other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "brewing/Kettlewise.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "support/TestSupport.h"

namespace validators_test {
constexpr int kError = 7382;
constexpr int kValid = 7383;
constexpr int kWarning = 7384;
// The message for a good value, but also the one ValidatePercent gives with an error, so the
// message alone does not show whether a value passed.
constexpr int kNeutral = 6514;
constexpr int kUntouched = 1;  // a message id no validator sets

// Field ids of the probe record: a plain double and int field, and the fields that some
// validators read by their fixed ids.
constexpr int kValue = 100;
constexpr int kIntValue = 101;
constexpr int kCarbonation = 7194;
// Holds the record id of the linked style, which is why the fixture declares it as an int field.
constexpr int kStyleLink = 7185;
constexpr int kMashVolume = 8055;
constexpr int kTunVolume = 8056;
constexpr int kHasRange = 6854;
constexpr int kStart = 6856;
constexpr int kEnd = 6857;
constexpr int kCalcium = 6991;
constexpr int kSodium = 9729;
constexpr int kColourMin = 7065;
constexpr int kColourMax = 7066;
constexpr int kCarbMin = 7063;
constexpr int kCarbMax = 7064;

class ValidatorTest : public ::testing::Test {
protected:
    // The field ids must match those the validators use, while the names are made up from the ids.
    // Both schemas are filled before any record is created from them.
    ValidatorTest() {
        auto* probe = new BSchema(&m_db, 9991, "Probe");
        for (int id : {kValue, kCarbonation, kMashVolume, kTunVolume, kCalcium, kSodium})
            probe->AddDouble(id, wxString::Format("f%d", id), 0, 0);
        for (int id : {kIntValue, kStyleLink, kHasRange}) probe->AddInt(id, wxString::Format("f%d", id), 0, 0);
        probe->AddDate(kStart, "start", 0, 0);
        probe->AddDate(kEnd, "end", 0, 0);
        auto* style = new BSchema(&m_db, 9992, "ProbeStyle");
        for (int id : {kColourMin, kColourMax, kCarbMin, kCarbMax})
            style->AddDouble(id, wxString::Format("f%d", id), 0, 0);
        // Assigned in the body and not in an initializer list, because NewRecord needs the
        // finished schema.
        m_record = BData(&m_db, m_db.NewRecord(probe));
        m_style = BData(&m_db, m_db.NewRecord(style));
    }

    // Grades value in field on the probe record; the message starts as kUntouched.
    int Grade(BFieldValidator validator, int field, double value, int& message) {
        m_record.SetDouble(field, value);
        message = kUntouched;
        return validator(m_record, field, message);
    }

    // Declared before the two records, which hold a pointer to it, so that it is destroyed after
    // them.
    BDb m_db;
    BData m_record;
    BData m_style;
};

struct GradeCase {
    const char* what;
    BFieldValidator validator;
    double value;
    int grade;
    int message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// GradeCase. A failing case is then reported by its description and not as raw bytes.
void PrintTo(const GradeCase& c, std::ostream* os) { *os << c.what; }

// Adds the parameter to the shared fixture, so that TEST_P cases and the plain TEST_F tests use
// the same probe record.
class GradedDouble : public ValidatorTest, public ::testing::WithParamInterface<GradeCase> {};

TEST_P(GradedDouble, GradesTheValue) {
    const GradeCase& c = GetParam();
    int message = 0;
    EXPECT_EQ(Grade(c.validator, kValue, c.value, message), c.grade);
    EXPECT_EQ(message, c.message);
}

using K = Kettlewise;
// The values sit close to the limits to pin down which side a limit belongs to. Temperature,
// weight and amount allow a slack of about 0.01, so 212.01 passes and 212.02 warns. Percent has a
// smaller slack: -0.00005 passes and -0.01 fails. Some validators use one message for warning and
// error, as mash pH does with 9403, while others name the side, as pressure does with 6540 below
// and 6542 above.
INSTANTIATE_TEST_SUITE_P(
    Validators, GradedDouble,
    ::testing::Values(
        GradeCase{"temperature 212.01 F", K::ValidateTemperature, 212.01, kValid, kNeutral},
        GradeCase{"temperature 212.02 F", K::ValidateTemperature, 212.02, kWarning, 6522},
        GradeCase{"temperature 220 F", K::ValidateTemperature, 220, kWarning, 6522},
        GradeCase{"temperature 220.01 F", K::ValidateTemperature, 220.01, kError, 6520},
        GradeCase{"temperature 0 F", K::ValidateTemperature, 0, kError, 6519},
        GradeCase{"temperature 0.01 F", K::ValidateTemperature, 0.01, kWarning, 6521},
        GradeCase{"gravity 0.89", K::ValidateGravity, 0.89, kError, 6523},
        GradeCase{"gravity 0.9", K::ValidateGravity, 0.9, kWarning, 6525},
        GradeCase{"gravity 1.0", K::ValidateGravity, 1.0, kValid, kNeutral},
        GradeCase{"gravity 1.15", K::ValidateGravity, 1.15, kValid, kNeutral},
        GradeCase{"gravity 1.2", K::ValidateGravity, 1.2, kWarning, 6526},
        GradeCase{"gravity 1.21", K::ValidateGravity, 1.21, kError, 6524},
        GradeCase{"hydrometer 40 F", K::ValidateHydrometerTemp, 40, kError, 6517},
        GradeCase{"hydrometer 45 F", K::ValidateHydrometerTemp, 45, kWarning, 6518},
        GradeCase{"hydrometer 60 F", K::ValidateHydrometerTemp, 60, kValid, kNeutral},
        GradeCase{"hydrometer 90.5 F", K::ValidateHydrometerTemp, 90.5, kError, 6517},
        GradeCase{"mash pH 5.1", K::ValidateMashPh, 5.1, kError, 9403},
        GradeCase{"mash pH 5.15", K::ValidateMashPh, 5.15, kWarning, 9403},
        GradeCase{"mash pH 5.2", K::ValidateMashPh, 5.2, kValid, kNeutral},
        GradeCase{"mash pH 5.6", K::ValidateMashPh, 5.6, kWarning, 9403},
        GradeCase{"mash pH 5.61", K::ValidateMashPh, 5.61, kError, 9403},
        GradeCase{"sparge pH 5.95", K::ValidateSpargePh, 5.95, kWarning, 9404},
        GradeCase{"sparge pH 6.1", K::ValidateSpargePh, 6.1, kError, 9404},
        GradeCase{"weight -0.01", K::ValidateWeight, -0.01, kValid, kNeutral},
        GradeCase{"weight -0.02", K::ValidateWeight, -0.02, kError, 6516},
        GradeCase{"amount -0.02", K::ValidateAmount, -0.02, kError, 6515},
        GradeCase{"fraction 0.3", K::ValidateFraction, 0.3, kValid, kNeutral},
        GradeCase{"fraction 0.8", K::ValidateFraction, 0.8, kWarning, 6533},
        GradeCase{"fraction 1.2", K::ValidateFraction, 1.2, kError, 6534},
        GradeCase{"fraction -0.02", K::ValidateFraction, -0.02, kError, 6532},
        GradeCase{"carbonation 0.9", K::ValidateCarbVolumes, 0.9, kError, 6536},
        GradeCase{"carbonation 1.5", K::ValidateCarbVolumes, 1.5, kWarning, 6535},
        GradeCase{"carbonation 2.4", K::ValidateCarbVolumes, 2.4, kValid, kNeutral},
        GradeCase{"carbonation 3.0", K::ValidateCarbVolumes, 3.0, kWarning, 6537},
        GradeCase{"carbonation 3.2", K::ValidateCarbVolumes, 3.2, kError, 6538},
        GradeCase{"pressure 1", K::ValidatePressure, 1, kError, 6540},
        GradeCase{"pressure 5", K::ValidatePressure, 5, kWarning, 6539},
        GradeCase{"pressure 12", K::ValidatePressure, 12, kValid, kNeutral},
        GradeCase{"pressure 25", K::ValidatePressure, 25, kWarning, 6541},
        GradeCase{"pressure 41", K::ValidatePressure, 41, kError, 6542},
        GradeCase{"percent -0.00005", K::ValidatePercent, -0.00005, kValid, kNeutral},
        GradeCase{"percent 100.005", K::ValidatePercent, 100.005, kValid, kNeutral},
        GradeCase{"percent -0.01", K::ValidatePercent, -0.01, kError, 6514},
        GradeCase{"percent 100.02", K::ValidatePercent, 100.02, kError, 6514},
        GradeCase{"not negative -0.00005", K::ValidateNotNegative, -0.00005, kValid, kNeutral},
        GradeCase{"not negative -0.001", K::ValidateNotNegative, -0.001, kError, 6582},
        GradeCase{"calories -1", K::ValidateCalories, -1, kError, 6713},
        GradeCase{"bitterness ratio -1", K::ValidateBitternessRatio, -1, kError, 6714},
        GradeCase{"brix 33", K::ValidateBrix, 33, kValid, kNeutral},
        GradeCase{"brix 45", K::ValidateBrix, 45, kWarning, 6608},
        // Chosen: exactly 60 Brix joins the warning band below it rather than passing as valid.
        GradeCase{"brix exactly 60 is a warning", K::ValidateBrix, 60, kWarning, 6608},
        GradeCase{"brix 61", K::ValidateBrix, 61, kError, 6608},
        GradeCase{"brix -0.01", K::ValidateBrix, -0.01, kError, 6607}));

TEST_F(ValidatorTest, NonDoubleFieldIsValidWithTheNeutralMessage) {
    for (BFieldValidator validator : {K::ValidateTemperature, K::ValidateGravity, K::ValidateAmount, K::ValidateTunVolume,
                                      K::ValidateNotNegative}) {
        // As a number, -500 would fail each of these limits, so a valid grade shows that the field
        // type is checked first.
        m_record.SetInt(kIntValue, -500);
        int message = kUntouched;
        EXPECT_EQ(validator(m_record, kIntValue, message), kValid);
        EXPECT_EQ(message, kNeutral);
    }
}

// Chosen for the validators that assert on misuse: they check first and leave the message
// alone on failure, and set the neutral message once the field is good, so that a value that
// turns valid clears an earlier error icon.
TEST_F(ValidatorTest, AssertingValidatorsReportMisuseAndKeepTheIcon) {
    for (BFieldValidator validator : {K::ValidatePercent, K::ValidateBrix, K::ValidateStyleColor}) {
        // The failure record is shared, so it is cleared for each validator to let the counts
        // below start from zero.
        testsupport::Failures().Clear();
        int message = kUntouched;
        EXPECT_EQ(validator(m_record, kIntValue, message), kError);
        EXPECT_EQ(message, kUntouched);
        EXPECT_EQ(testsupport::Failures().assertions.size(), 1u);

        // A default-constructed record belongs to no database. The assertion count goes from 1 to
        // 2 because nothing is cleared between the two misuses.
        BData invalid;
        EXPECT_EQ(validator(invalid, kValue, message), kError);
        EXPECT_EQ(message, kUntouched);
        EXPECT_EQ(testsupport::Failures().assertions.size(), 2u);
    }
    int message = 0;
    Grade(K::ValidatePercent, kValue, -5, message);
    // Grade resets the message before the call, so finding the neutral id afterwards shows that
    // the validator wrote it. Without that reset the check would prove nothing, as the error for
    // -5 leaves the same id.
    EXPECT_EQ(Grade(K::ValidatePercent, kValue, 50, message), kValid);
    EXPECT_EQ(message, kNeutral);
}

TEST_F(ValidatorTest, TunVolumeComparesTheMashWithTheTun) {
    struct Case {
        const char* what;
        double mash, tun;
        int grade, message;
    };
    const Case cases[] = {
        {"fits", 10, 12, kValid, kNeutral},
        {"fills the tun", 12, 12, kValid, kNeutral},
        {"negative mash", -0.02, 12, kError, 6515},
        {"overflows", 13, 12, kError, 8435},
    };
    for (const Case& c : cases) {
        m_record.SetDouble(kMashVolume, c.mash);
        m_record.SetDouble(kTunVolume, c.tun);
        int message = kUntouched;
        // The field passed in is not the one compared: both volumes are read by their fixed ids.
        // It still has to be a double field, since an int field would be graded valid at once.
        EXPECT_EQ(K::ValidateTunVolume(m_record, kValue, message), c.grade) << c.what;
        EXPECT_EQ(message, c.message) << c.what;
    }
}

TEST_F(ValidatorTest, WaterIonsGradeByTheirOwnTable) {
    struct Case {
        const char* what;
        int field;
        double ppm;
        int grade, message;
    };
    // Unlike the other validators, this one leaves the message alone when the value is good. Each
    // ion has its own limits and message. Calcium can be too low as well as too high, while sodium
    // is fine at 0 and fails only below it or when there is too much. A field that is no ion
    // passes even at -50.
    const Case cases[] = {
        {"calcium 20", kCalcium, 20, kError, 9162},    {"calcium 40", kCalcium, 40, kWarning, 9162},
        {"calcium 100", kCalcium, 100, kValid, kUntouched}, {"calcium 160", kCalcium, 160, kWarning, 9162},
        {"calcium 201", kCalcium, 201, kError, 9162},  {"sodium -1", kSodium, -1, kError, 9164},
        {"sodium 0", kSodium, 0, kValid, kUntouched},  {"sodium 160", kSodium, 160, kWarning, 9164},
        {"not an ion", kValue, -50, kValid, kUntouched},
    };
    for (const Case& c : cases) {
        int message = 0;
        EXPECT_EQ(Grade(K::ValidateWaterIon, c.field, c.ppm, message), c.grade) << c.what;
        EXPECT_EQ(message, c.message) << c.what;
    }
}

TEST_F(ValidatorTest, DateRangeRejectsAnEndBeforeTheStart) {
    // Sets all three fields on each call, so no case depends on what the one before it left in the
    // record.
    auto grade = [&](int hasRange, int64_t startMs, int64_t endMs, int field) {
        m_record.SetInt(kHasRange, hasRange);
        m_record.SetDate(kStart, startMs);
        m_record.SetDate(kEnd, endMs);
        int message = kUntouched;
        int result = K::ValidateDateRange(m_record, field, message);
        return std::make_pair(result, message);
    };
    // Dates are stored in milliseconds, and one day has 24 * 60 * 60 * 1000 of them.
    const int64_t day = 86400000;
    EXPECT_EQ(grade(1, 10 * day, 9 * day, kEnd), std::make_pair(kError, 6557));
    // An end equal to the start is allowed, so only an earlier end is an error.
    EXPECT_EQ(grade(1, 10 * day, 10 * day, kEnd), std::make_pair(kValid, kNeutral));
    EXPECT_EQ(grade(0, 10 * day, 9 * day, kEnd), std::make_pair(kValid, kNeutral)) << "no range on this note";
    EXPECT_EQ(grade(1, 10 * day, 9 * day, kValue), std::make_pair(kValid, kNeutral)) << "not a date field";
}

TEST_F(ValidatorTest, StyleRangeWithTolerance) {
    // The link holds the record id, through which the validators reach the limits set on the style
    // below.
    m_record.SetInt(kStyleLink, m_style.GetId());
    m_style.SetDouble(kColourMin, 10);
    m_style.SetDouble(kColourMax, 30);
    m_style.SetDouble(kCarbMin, 1.5);
    m_style.SetDouble(kCarbMax, 2.0);
    struct Case {
        const char* what;
        BFieldValidator validator;
        int field;
        double value;
        int grade, message;
    };
    // Colour may miss the range of 10 to 30 by 2 and still be only a warning, so 8 to 32 is
    // tolerated, and a miss of 0.00005 counts as in range. Errors tell the side, 6712 below and
    // 6711 above, but warnings share 6710. The wider carbonation limit of 2.9 applies only to the
    // carbonation field: the same 2.5 against a maximum of 2.0 is an error on another field.
    const Case cases[] = {
        {"colour 20", K::ValidateStyleColor, kValue, 20, kValid, kNeutral},
        {"colour a hair under 10", K::ValidateStyleColor, kValue, 9.99995, kValid, kNeutral},
        {"colour 9 (tolerance 2)", K::ValidateStyleColor, kValue, 9, kWarning, 6710},
        {"colour 7.9", K::ValidateStyleColor, kValue, 7.9, kError, 6712},
        {"colour 32", K::ValidateStyleColor, kValue, 32, kWarning, 6710},
        {"colour 32.1", K::ValidateStyleColor, kValue, 32.1, kError, 6711},
        {"carbonation 2.5 (under 2.9)", K::ValidateStyleCarb, kCarbonation, 2.5, kWarning, 6710},
        {"carbonation 2.95", K::ValidateStyleCarb, kCarbonation, 2.95, kError, 6711},
        {"carbonation 2.5 on another field", K::ValidateStyleCarb, kValue, 2.5, kError, 6711},
    };
    for (const Case& c : cases) {
        int message = 0;
        EXPECT_EQ(Grade(c.validator, c.field, c.value, message), c.grade) << c.what;
        EXPECT_EQ(message, c.message) << c.what;
    }
}

TEST_F(ValidatorTest, WithoutAStyleOnlyZeroIsInRange) {
    int message = 0;
    // The fixture is new for each test, so no style is linked here and both limits act as 0. That
    // makes 1 too high, with the same message as a value above a real range.
    EXPECT_EQ(Grade(K::ValidateStyleIbu, kValue, 0, message), kValid);
    EXPECT_EQ(Grade(K::ValidateStyleIbu, kValue, 1, message), kError);
    EXPECT_EQ(message, 6711);
}
}  // namespace
