/*
 * Grades record fields as valid, warning or error and reports a message id through an output
 * argument. Fixed limits are written as rule lists that Grade scans, reached mostly through
 * GradeDouble or GradeCheckedDouble, which differ in how they treat a field that is not a double.
 * Water ions take their limits from a table, and style checks read theirs from the style record
 * linked to the recipe. The grade and the message travel separately, so a change to one usually
 * needs a look at the other.
 */
#include <cmath>
#include <initializer_list>

#include "brewing/Kettlewise.h"
#include "corekit/data/BData.h"
#include "corekit/services/Failure.h"
#include "corekit/services/NumberFormat.h"

namespace {
constexpr int kError = 7382;
constexpr int kValid = 7383;
constexpr int kWarning = 7384;
constexpr int kNeutralMessage = 6514;

constexpr int kStyleLinkField = 7185;
constexpr int kCarbonationField = 7194;
constexpr int kTunMashVolumeField = 8055;
constexpr int kTunVolumeField = 8056;
constexpr int kNotesHasRangeField = 6854;
constexpr int kNotesStartField = 6856;
constexpr int kNotesEndField = 6857;

enum class Test { Below, AtOrBelow, Above, Negative };

// One line of a validator's rule: when the value passes the test, the grade and message.
struct Rule {
    // Negative ignores the limit, which is why its rules pass 0 there.
    Test test;
    double limit;
    int grade;
    int message;
};

bool Matches(const Rule& rule, double value) {
    switch (rule.test) {
        case Test::Below: return value < rule.limit;
        case Test::AtOrBelow: return value <= rule.limit;
        case Test::Above: return value > rule.limit;
        // The IsZero check keeps a tiny negative rounding residue from being graded as an error.
        case Test::Negative: return value < 0 && !IsZero(value);
    }
    return false;
}

// Rules list error bounds before warning bounds: the first matching line decides.
int Grade(double value, std::initializer_list<Rule> rules, int& messageId) {
    // Order matters because error and warning ranges overlap. A gravity of 1.25 passes both the
    // 1.2 and 1.15 tests and must meet the error line first, while 1.18 falls through to the
    // warning.
    for (const Rule& rule : rules) {
        if (Matches(rule, value)) {
            messageId = rule.message;
            return rule.grade;
        }
    }
    // The message is not touched here, so the caller decides what a valid value shows.
    return kValid;
}

// The common start of most validators: neutral message, and fields that hold no double are
// not graded.
bool IsGradedDouble(BData& record, int fieldId, int& messageId) {
    // Set before the type check, so a field of another type also ends up with the neutral message.
    messageId = kNeutralMessage;
    return record.GetFieldType(fieldId) == FieldDouble;
}

int GradeDouble(BData& record, int fieldId, int& messageId, std::initializer_list<Rule> rules) {
    if (!IsGradedDouble(record, fieldId, messageId)) return kValid;
    return Grade(record.GetDouble(fieldId), rules, messageId);
}

// Validators that are only ever attached to double fields report a misuse loudly; the icon
// keeps its state because the message is left alone.
bool AssertDoubleField(BData& record, int fieldId) {
    // Validity is tested first, so the field type is not asked of an invalid record.
    bool ok = record.IsValid() && record.GetFieldType(fieldId) == FieldDouble;
    SAssert(ok, __FILE__, __LINE__, __DATE__);
    return ok;
}

// Unlike GradeDouble, a field that is not a double counts as an error here, not as valid.
int GradeCheckedDouble(BData& record, int fieldId, int& messageId, std::initializer_list<Rule> rules) {
    if (!AssertDoubleField(record, fieldId)) return kError;
    // Set the neutral message once the field is known good, so a value that turns valid
    // clears an earlier error icon.
    messageId = kNeutralMessage;
    return Grade(record.GetDouble(fieldId), rules, messageId);
}

// Adds the field type check that ValidateAgainstStyle itself does not make; on failure the message
// stays as it was.
int ValidateStyleRange(BData& record, int fieldId, int minFieldId, int maxFieldId, int& messageId) {
    if (!AssertDoubleField(record, fieldId)) return kError;
    return Kettlewise::ValidateAgainstStyle(record, fieldId, minFieldId, maxFieldId, messageId);
}

// Limits shared by seven field ids: whichever of them is validated, the same bounds and message
// apply.
struct Ion {
    int fieldIds[7];
    double errorBelow;
    double errorAbove;
    double warnBelow;  // equal to errorBelow where the ion has no low warning
    double warnAbove;
    int message;
};

// The rows are filled by position: both error bounds come first, then both warning bounds, so
// swapped numbers would still compile. Calcium at 40 lies within 25 to 200 but below 50, which
// makes it a warning.
constexpr Ion kIons[] = {
    {{6991, 7795, 7814, 9227, 9268, 9689, 9727}, 25, 200, 50, 150, 9162},  // calcium
    {{6992, 7796, 7815, 9228, 9269, 9690, 9728}, 5, 60, 10, 40, 9163},     // magnesium
    {{6993, 7797, 7816, 9265, 9270, 9691, 9729}, 0, 200, 0, 150, 9164},    // sodium
    {{6994, 7798, 7817, 9266, 9271, 9692, 9730}, 0, 350, 50, 250, 9166},   // sulfate
    {{6995, 7799, 7818, 9267, 9272, 9693, 9731}, 0, 275, 0, 250, 9165},    // chloride
    {{6996, 7800, 7819, 9229, 9273, 9694, 9732}, 0, 300, 0, 250, 9167},    // bicarbonate
};

const Ion* IonOfField(int fieldId) {
    for (const Ion& ion : kIons)
        for (int id : ion.fieldIds)
            if (id == fieldId) return &ion;
    // ValidateWaterIon takes a null result to mean that the field has no limits and grades it
    // valid.
    return nullptr;
}
}  // namespace

int Kettlewise::ValidateGravity(BData& record, int fieldId, int& messageId) {
    return GradeDouble(record, fieldId, messageId,
                       {{Test::Below, 0.9, kError, 6523},
                        {Test::Above, 1.2, kError, 6524},
                        {Test::Below, 1.0, kWarning, 6525},
                        {Test::Above, 1.15, kWarning, 6526}});
}

// The upper warning starts just above 212, so water at exactly boiling point in Fahrenheit passes.
// The lower error bound is inclusive: 0 is an error, while 32 is valid.
int Kettlewise::ValidateTemperature(BData& record, int fieldId, int& messageId) {
    return GradeDouble(record, fieldId, messageId,
                       {{Test::AtOrBelow, 0, kError, 6519},
                        {Test::Above, 220, kError, 6520},
                        {Test::Below, 32, kWarning, 6521},
                        {Test::Above, 212.01, kWarning, 6522}});
}

// Both sides share one message per grade. 40 is an error, 45 a warning, and 50 and 80 are still
// valid.
int Kettlewise::ValidateHydrometerTemp(BData& record, int fieldId, int& messageId) {
    return GradeDouble(record, fieldId, messageId,
                       {{Test::AtOrBelow, 40, kError, 6517},
                        {Test::Above, 90, kError, 6517},
                        {Test::Below, 50, kWarning, 6518},
                        {Test::Above, 80, kWarning, 6518}});
}

// From 5.2 to 5.5 is valid with both ends included. The error test includes 5.1, so the low
// warning covers only values between 5.1 and 5.2.
int Kettlewise::ValidateMashPh(BData& record, int fieldId, int& messageId) {
    return GradeDouble(record, fieldId, messageId,
                       {{Test::AtOrBelow, 5.1, kError, 9403},
                        {Test::Above, 5.6, kError, 9403},
                        {Test::Below, 5.2, kWarning, 9403},
                        {Test::Above, 5.5, kWarning, 9403}});
}

// Only high values are graded; there is no lower limit.
int Kettlewise::ValidateSpargePh(BData& record, int fieldId, int& messageId) {
    return GradeDouble(record, fieldId, messageId, {{Test::Above, 6, kError, 9404}, {Test::Above, 5.9, kWarning, 9404}});
}

// The limit of -0.01 leaves room for rounding: -0.005 passes, -0.02 is an error.
int Kettlewise::ValidateWeight(BData& record, int fieldId, int& messageId) {
    return GradeDouble(record, fieldId, messageId, {{Test::Below, -0.01, kError, 6516}});
}

int Kettlewise::ValidateAmount(BData& record, int fieldId, int& messageId) {
    return GradeDouble(record, fieldId, messageId, {{Test::Below, -0.01, kError, 6515}});
}

// fieldId only decides whether grading takes place. The value graded is the mash volume field of
// the same record, and a volume equal to the tun's passes.
int Kettlewise::ValidateTunVolume(BData& record, int fieldId, int& messageId) {
    if (!IsGradedDouble(record, fieldId, messageId)) return kValid;
    double mashVolume = record.GetDouble(kTunMashVolumeField);
    return Grade(mashVolume,
                 {{Test::Below, -0.01, kError, 6515},
                  {Test::Above, record.GetDouble(kTunVolumeField), kError, 8435}},
                 messageId);
}

// The error above 1 must precede the warning above 0.6, or 1.2 would only warn. Exactly 1 is a
// warning.
int Kettlewise::ValidateFraction(BData& record, int fieldId, int& messageId) {
    return GradeDouble(record, fieldId, messageId,
                       {{Test::Below, -0.01, kError, 6532},
                        {Test::Above, 1, kError, 6534},
                        {Test::Above, 0.6, kWarning, 6533}});
}

// The low bounds are inclusive and the high ones are not: 1.6 warns, while 2.9 is valid.
int Kettlewise::ValidateCarbVolumes(BData& record, int fieldId, int& messageId) {
    return GradeDouble(record, fieldId, messageId,
                       {{Test::AtOrBelow, 1, kError, 6536},
                        {Test::Above, 3.1, kError, 6538},
                        {Test::AtOrBelow, 1.6, kWarning, 6535},
                        {Test::Above, 2.9, kWarning, 6537}});
}

// As with carbonation, the low bounds belong to the worse grade: 1 is an error and 5 a warning,
// but 20 is valid and 40 only a warning.
int Kettlewise::ValidatePressure(BData& record, int fieldId, int& messageId) {
    return GradeDouble(record, fieldId, messageId,
                       {{Test::AtOrBelow, 1, kError, 6540},
                        {Test::Above, 40, kError, 6542},
                        {Test::AtOrBelow, 5, kWarning, 6539},
                        {Test::Above, 20, kWarning, 6541}});
}

int Kettlewise::ValidateWaterIon(BData& record, int fieldId, int& messageId) {
    const Ion* ion = IonOfField(fieldId);
    if (!ion) return kValid;
    return Grade(record.GetDouble(fieldId),
                 {{Test::Below, ion->errorBelow, kError, ion->message},
                  {Test::Above, ion->errorAbove, kError, ion->message},
                  {Test::Below, ion->warnBelow, kWarning, ion->message},
                  {Test::Above, ion->warnAbove, kWarning, ion->message}},
                 messageId);
}

// Grades only date fields of records whose range flag is 1. Start and end come from fixed fields,
// so validating either one gives the same answer, and equal dates are valid.
int Kettlewise::ValidateDateRange(BData& record, int fieldId, int& messageId) {
    messageId = kNeutralMessage;
    if (record.GetFieldType(fieldId) != FieldDate || record.GetInt(kNotesHasRangeField) != 1) return kValid;
    int64_t start = 0;
    int64_t end = 0;
    record.GetDate(kNotesStartField, start);
    record.GetDate(kNotesEndField, end);
    if (end < start) {
        messageId = 6557;
        return kError;
    }
    return kValid;
}

// The slack of 0.01 above 100 lets a total that rounding pushed slightly over still pass.
int Kettlewise::ValidatePercent(BData& record, int fieldId, int& messageId) {
    return GradeCheckedDouble(record, fieldId, messageId,
                              {{Test::Negative, 0, kError, 6514}, {Test::Above, 100.01, kError, 6514}});
}

int Kettlewise::ValidateNotNegative(BData& record, int fieldId, int& messageId) {
    return GradeDouble(record, fieldId, messageId, {{Test::Negative, 0, kError, 6582}});
}

int Kettlewise::ValidateCalories(BData& record, int fieldId, int& messageId) {
    return GradeDouble(record, fieldId, messageId, {{Test::Negative, 0, kError, 6713}});
}

int Kettlewise::ValidateBitternessRatio(BData& record, int fieldId, int& messageId) {
    return GradeDouble(record, fieldId, messageId, {{Test::Negative, 0, kError, 6714}});
}

int Kettlewise::ValidateBrix(BData& record, int fieldId, int& messageId) {
    // Exactly 60 Brix is a warning: the warning band runs up to the error bound.
    return GradeCheckedDouble(record, fieldId, messageId,
                              {{Test::Negative, 0, kError, 6607},
                               {Test::Above, 60, kError, 6608},
                               {Test::Above, 33, kWarning, 6608}});
}

// The two ids name the minimum and maximum fields in the style record, not in the recipe; the same
// holds for the four validators that follow.
int Kettlewise::ValidateStyleColor(BData& record, int fieldId, int& messageId) {
    return ValidateStyleRange(record, fieldId, 7065, 7066, messageId);
}

int Kettlewise::ValidateStyleFg(BData& record, int fieldId, int& messageId) {
    return ValidateStyleRange(record, fieldId, 7059, 7060, messageId);
}

int Kettlewise::ValidateStyleIbu(BData& record, int fieldId, int& messageId) {
    return ValidateStyleRange(record, fieldId, 7061, 7062, messageId);
}

int Kettlewise::ValidateStyleAbv(BData& record, int fieldId, int& messageId) {
    return ValidateStyleRange(record, fieldId, 7067, 7068, messageId);
}

int Kettlewise::ValidateStyleCarb(BData& record, int fieldId, int& messageId) {
    return ValidateStyleRange(record, fieldId, 7063, 7064, messageId);
}

int Kettlewise::ValidateAgainstStyle(BData& record, int fieldId, int minFieldId, int maxFieldId, int& messageId) {
    SAssert(record.IsValid(), __FILE__, __LINE__, __DATE__);
    if (!record.IsValid()) return kError;
    messageId = kNeutralMessage;
    double value = record.GetDouble(fieldId);
    // A recipe without a style reads both bounds as 0.
    BData style(record.GetDb(), record.GetLink(kStyleLinkField));
    double low = style.GetDouble(minFieldId);
    double high = style.GetDouble(maxFieldId);
    // The IsZero tests accept a value that misses a bound only by rounding.
    if ((value >= low && value <= high) || IsZero(value - low) || IsZero(value - high)) return kValid;
    // The tolerance is a tenth of the range's midpoint. For a range of 20 to 40 it is 3, so 18 and
    // 42 are warnings and 44 is an error.
    double tolerance = (low + high) / 20;
    bool nearRange = value >= low - tolerance && value <= high + tolerance;
    // Carbonation above a style's range stays plausible up to 2.9 volumes.
    bool plausibleCarbonation = fieldId == kCarbonationField && value > high && value < 2.9;
    if (nearRange || plausibleCarbonation) {
        messageId = 6710;
        return kWarning;
    }
    messageId = value > high ? 6711 : 6712;
    return kError;
}
