/*
 * Checks how text typed by a user becomes a unit, an amount or the result of a sum. Three levels
 * are covered: single unit words, amounts made of several number and unit groups, and expressions,
 * which are turned into postfix form and then evaluated. EvaluateWithUnits joins the levels by
 * converting operands to the wanted unit before calculating. Bad or overlong input is expected to
 * give 0 or to be skipped, not to raise an error. The tests depend on the number format in force,
 * which CommaDecimalPoint changes through Format().
 */
#include <string>

#include "NumberFormatFixture.h"
#include "corekit/services/TypedInput.h"
#include "corekit/services/Units.h"

namespace typed_input_test {
class TypedInputTest : public NumberFormatTest {};

TEST_F(TypedInputTest, UnitFromText) {
    // Case does not matter, but the whole word must match: "gallon" and "lb s" give 0, the code
    // for no unit.
    const std::pair<const char*, int> cases[] = {
        {"LBS", Unit::Lb},   {"Gal", Unit::Gal},        {"c", Unit::C},         {"Cup", Unit::Cup},
        {"kg", Unit::Kg},    {"l", Unit::L},            {"K", Unit::K},         {"p", Unit::Plato},
        {"b", Unit::Brix},   {"IGAL", Unit::ImpGal},    {"ibbl", Unit::ImpBarrel}, {"Pints", Unit::Pt},
        {"cans", Unit::Can12Oz}, {"fl oz", Unit::FlOz}, {"100G", Unit::HundredGrams},
        {"Items", 0},        {"", 0},                   {"lb s", 0},            {"gallon", 0},
    };
    for (const auto& [word, unit] : cases) EXPECT_EQ(UnitFromText(word), unit) << word;
}

TEST_F(TypedInputTest, ParseNumberWithUnit) {
    struct Case {
        const char* text;
        double value;
        int unit;
    };
    // Groups are converted to the first unit named and added up: "3 oz 2 lb" is 3 + 2 * 16 = 35
    // oz, and "5 lbs 3 oz" is 5 + 3 / 16 = 5.1875 lb. In "lb 8 oz" the leading word sets the unit
    // although it has no number.
    const Case cases[] = {
        {"1.5kg", 1.5, Unit::Kg},
        {"3 oz 2 lb", 35, Unit::Oz},
        {"5 lbs 3 oz", 5.1875, Unit::Lb},
        {"250 g", 250, Unit::G},
        {"12", 12, 0},
        {"", 0, 0},
        {"lb 8 oz", 0.5, Unit::Lb},
        {"5 lb 3", 8, Unit::Lb},         // a number without its own word is not converted
        {"5 xyz 3 oz", 8, Unit::Oz},     // the first word that names a unit sets it
        {"1 lb 2 oz 3 g", 1 + 0.125 + 3.0 / 1000 * 2.204623, Unit::Lb},  // every group into the first unit
        {"-4 kg", 4, Unit::Kg},          // signs are skipped
        {"1,000 g", 1, Unit::G},         // thousands are never read
    };
    for (const Case& c : cases) {
        // Starts at a value that is no unit code, to show that the unit is written even for empty
        // text.
        int unit = -1;
        EXPECT_NEAR(ParseNumberWithUnit(c.text, unit), c.value, 1e-12) << c.text;
        EXPECT_EQ(unit, c.unit) << c.text;
    }
}

TEST_F(TypedInputTest, ParseNumberWithUnitRefusesOverlongNumbersAndIgnoresOverlongWords) {
    int unit = -1;
    // 126 digits are the longest number accepted; one more refuses the whole amount and its unit
    // with it.
    EXPECT_EQ(ParseNumberWithUnit(std::string(127, '9') + " kg", unit), 0);
    EXPECT_EQ(unit, 0);
    EXPECT_GT(ParseNumberWithUnit(std::string(126, '9') + " kg", unit), 1e125);
    EXPECT_EQ(unit, Unit::Kg);
    // The overlong word is not cut down to "lb": the number still counts, but no unit is found.
    EXPECT_EQ(ParseNumberWithUnit("5 lb" + std::string(200, 's'), unit), 5);
    EXPECT_EQ(unit, 0);
}

TEST_F(TypedInputTest, EvaluateExpression) {
    // Dividing by zero gives 0 and the calculation goes on, so "1+8/0" is 1, whereas a result too
    // large for a double makes the whole answer 0.
    const std::pair<std::string, double> cases[] = {
        {"2+3*4", 14},
        {"(2+3)*4", 20},
        {"2^3^2", 64},  // left-associative
        {"10-2-3", 5},
        {"8/4/2", 1},
        {"8/0", 0},
        {"1+8/0", 1},
        {"-2*3", -6},
        {"2*-3", -6},
        {"$12.50*2", 25},
        {"", 0},
        {"2 3", 2},
        {"((1+2)", 3},   // a leftover '(' is dropped
        {"2+3)*4", 14},  // a ')' without '(' is skipped
        {"2*(3", 6},
        {std::string(70, '(') + "2" + std::string(70, ')'), 2},  // parentheses past 63 are dropped
        {std::string(126, '9') + "^9", 0},  // overflow is no amount
        {std::string(127, '1'), 0},         // a number over 126 characters is refused
    };
    for (const auto& [text, value] : cases) EXPECT_DOUBLE_EQ(EvaluateExpression(text), value) << text;
}

TEST_F(TypedInputTest, EvaluateExpressionLengthLimits) {
    // One digit padded with blanks to exactly the limit, so that length alone decides; the extra
    // blank on the second call is what gets it refused.
    const std::string longestText = "1" + std::string(kMaxExpressionChars - 1, ' ');
    EXPECT_EQ(EvaluateExpression(longestText), 1);
    EXPECT_EQ(EvaluateExpression(longestText + " "), 0);
    EXPECT_EQ(EvaluateExpression("$$" + longestText), 1);  // currency characters removed first

    // n ones added take 3n - 1 postfix characters: 170 fit, 171 do not.
    auto ones = [](int n) {
        std::string text = "1";
        for (int i = 1; i < n; ++i) text += "+1";
        return text;
    };
    // That is 509 characters against 512. The typed text is shorter, 339 and 341 characters, so it
    // is the postfix form that hits its limit.
    EXPECT_EQ(EvaluateExpression(ones(170)), 170);
    EXPECT_EQ(EvaluateExpression(ones(171)), 0);
}

TEST_F(TypedInputTest, EvaluateWithUnits) {
    struct Case {
        const char* text;
        int unit;
        double value;
    };
    // Operands are converted first, then combined: "1 gal - 1 qt" in quarts is 4 - 1 = 3. A number
    // without a unit is taken to be in the wanted one, so "20 C + 2" in F is 68 + 2 = 70. In "2^3"
    // the ^ does not split the text and its digits run together as 23.
    const Case cases[] = {
        {"1 gal - 1 qt", Unit::Qt, 3},
        {"12", Unit::Kg, 12},
        {"12", Unit::SG, 12},
        {"2 lbs 3 oz + 100 g", Unit::Lb, 2.4079623},
        {"2^3", 0, 23},  // no splitting character: one number
        {"5 kg", Unit::Lb, 5 * 2.204623},
        {"(2 lb + 8 oz) * 2", Unit::Oz, 80},
        {"2 * (3)", 0, 6},     // blanks between operators are no operand
        {"20 C + 2", Unit::F, 70},
        {"$4.50 * 2", 0, 9},
    };
    for (const Case& c : cases) EXPECT_NEAR(EvaluateWithUnits(c.text, c.unit), c.value, 1e-9) << c.text;
    EXPECT_EQ(EvaluateWithUnits(std::string(512, ' ') + "1", Unit::Kg), 0);
}

TEST_F(TypedInputTest, CommaDecimalPoint) {
    // Both characters are swapped, since the point cannot serve as decimal point and thousands
    // separator at once.
    Format().decimalPoint = ',';
    Format().thousandsSeparator = '.';
    EXPECT_DOUBLE_EQ(EvaluateExpression("2,5*2"), 5);
    EXPECT_NEAR(EvaluateWithUnits("1,5 kg + 500 g", Unit::Kg), 2, 1e-12);
    int unit = 0;
    EXPECT_DOUBLE_EQ(ParseNumberWithUnit("0,5 lb", unit), 0.5);
}

TEST_F(TypedInputTest, PostfixForm) {
    // A blank goes before each number and none before an operator. A leading minus becomes m,
    // which keeps it apart from subtraction. For "2^3^2" the order is 2 3^ first, then 2^, giving
    // 8 and then 64.
    const std::pair<const char*, const char*> cases[] = {
        {"-2*3", " m2 3*"},
        {"2^3^2", " 2 3^ 2^"},
        {"(1+2)*3", " 1 2+ 3*"},
        {"1.5 / 2", " 1.5 2/"},
    };
    for (const auto& [infix, postfix] : cases) {
        wxString out;
        EXPECT_TRUE(InfixToPostfix(out, infix));
        EXPECT_EQ(out, postfix) << infix;
    }
    // A no-value number empties the stack; so does a result equal to it.
    EXPECT_EQ(EvaluatePostfix(" 3 14000000000000000000000000 1+"), 1);
    // Here 2 times the long number is the no-value number, so the waiting 5 is dropped as well and
    // only the 4 remains.
    EXPECT_EQ(EvaluatePostfix(" 5 2 7000000000000000000000000* 4+"), 4);
}
}  // namespace
