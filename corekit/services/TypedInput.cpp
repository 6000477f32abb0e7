/*
 * Turns typed amounts into numbers. EvaluateWithUnits cuts the text at operators and parentheses,
 * has ReadNumberWithUnit read each operand, converts it into the wanted unit and writes it back as
 * a plain number. The resulting arithmetic goes through EvaluateExpression, which reorders it into
 * postfix text and computes that on a small stack. Reading relies on the application's shared
 * number format for the decimal point and the negative sign, so the format must not change between
 * the stages.
 */
#include "corekit/services/TypedInput.h"

#include <cmath>

#include "corekit/services/Corekit.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/Units.h"

namespace {
// No unit word is this long, so a longer word cut to this length still names no unit.
constexpr size_t kMaxWordChars = 32;

struct UnitWord {
    const char* word;
    int unit;
};
// Typed words hold letters only, so these reach the units whose names have blanks or digits.
constexpr UnitWord kExtraWords[] = {
    {"ioz", Unit::ImpOz},   {"iqt", Unit::ImpQt},     {"ipt", Unit::ImpPt},   {"igal", Unit::ImpGal},
    {"ibarrel", Unit::ImpBarrel}, {"ibbl", Unit::ImpBarrel}, {"p", Unit::Plato}, {"sg", Unit::SG},
    {"gm", Unit::G},        {"hg", Unit::HundredGrams}, {"lbs", Unit::Lb},    {"pint", Unit::Pt},
    {"pints", Unit::Pt},    {"quart", Unit::Qt},      {"quarts", Unit::Qt},   {"gals", Unit::Gal},
    {"mls", Unit::Ml},      {"cans", Unit::Can12Oz},  {"can", Unit::Can12Oz}, {"bbl", Unit::Barrel},
    {"bbls", Unit::Barrel}, {"b", Unit::Brix},
};

bool IsAsciiLetter(wxChar c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(wxChar c) { return c >= '0' && c <= '9'; }
wxChar AsciiLower(wxChar c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; }

// Case-insensitive in ASCII only, so that no locale's case rules change what a word means.
template <typename Char>
bool SameWord(const wxString& typed, const Char* name) {
    size_t i = 0;
    for (; name[i]; ++i) {
        // Running out of typed text first is a mismatch, and the final test catches typed text
        // that goes on after the name, so "lb" and "lbs" differ both ways.
        if (i == typed.length() || AsciiLower(typed[i]) != AsciiLower(static_cast<wxChar>(name[i]))) return false;
    }
    return i == typed.length();
}

bool IsOperator(wxChar c) { return c == '+' || c == '-' || c == '*' || c == '/' || c == '^'; }

int Precedence(wxChar c) {
    switch (c) {
        // Parentheses rank below the operators so that popping stops at an open one; the 0 of an
        // empty stack stops it too.
        case '(': case ')': return 1;
        case '+': case '-': return 2;
        case '*': case '/': return 3;
        case '^': return 4;
        default: return 0;  // the bottom of the stack
    }
}

// The numbers and unit words of one operand. False when a number is longer than the limit.
bool ReadNumberWithUnit(const wxString& text, double& value, int& unitOut) {
    const NumberFormat& format = Corekit::Get().m_numberFormat;
    unitOut = 0;
    value = 0;
    wxString number, word;
    bool wordSinceNumber = false;

    // One number with the word after it. The first word that names a unit sets the unit of
    // the result; every later group is converted into it ("2 lbs 3 oz", "1 lb 2 oz 3 g").
    auto addGroup = [&] {
        // For "2 lbs 3 oz" the first group sets the unit to pounds and the value to 2; the second
        // adds 3 oz as 0.1875, giving 2.1875. A group without a known unit is added unconverted.
        const int unit = UnitFromText(word);
        // A word ahead of the first number forms a group worth 0, yet it can still set the unit:
        // "lbs 5" is 5 pounds.
        double groupValue = number.empty() ? 0 : ParseDouble(number).value;
        if (unitOut == 0) unitOut = unit;
        else if (unit != 0) groupValue = ConvertUnits(unit, unitOut, groupValue);
        value += groupValue;
        number.clear();
        word.clear();
        wordSinceNumber = false;
    };

    for (wxChar c : text) {
        if (IsAsciiDigit(c) || c == format.decimalPoint || c == format.thousandsSeparator) {
            // Only a word ends a number. Blanks are passed over, so "1 000" reads as 1000 and "fl
            // oz" as the word "floz".
            if (wordSinceNumber) addGroup();
            if (number.length() == kMaxNumberChars) return false;
            number += c;
        } else if (IsAsciiLetter(c)) {
            if (word.length() < kMaxWordChars) word += c;
            wordSinceNumber = true;
        }
    }
    // The last group has no number after it to close it.
    addGroup();
    return true;
}

double InUnit(double value, int valueUnit, int unit) {
    // Unit 0 means that no word named one, so the value already counts as in the wanted unit.
    return valueUnit != 0 && valueUnit != unit ? ConvertUnits(valueUnit, unit, value) : value;
}
}  // namespace

int UnitFromText(const wxString& word) {
    if (word.empty()) return 0;
    // Code 0 is kept for "no unit", so the search starts at 1. Unit names are tried before the
    // extra words and win over them.
    for (int code = 1; code < Unit::Count; ++code) {
        if (SameWord(word, GetUnitName(code))) return code;
    }
    for (const UnitWord& extra : kExtraWords) {
        if (SameWord(word, extra.word)) return extra.unit;
    }
    return 0;
}

double ParseNumberWithUnit(const wxString& text, int& unitOut) {
    double value;
    if (ReadNumberWithUnit(text, value, unitOut)) return value;
    // A failed read may already have set the unit from an earlier group.
    unitOut = 0;
    return 0;
}

double EvaluateWithUnits(const wxString& text, int unit) {
    if (text.length() > kMaxExpressionChars) return 0;
    double value;
    int valueUnit;
    // Without these operators the text is a single operand, whose value is returned directly and
    // not rounded by a trip through text.
    if (text.find_first_of("-+*/") == wxString::npos) {
        return ReadNumberWithUnit(text, value, valueUnit) ? InUnit(value, valueUnit, unit) : 0;
    }
    // Each operand becomes a plain number in the field's unit; the operators stay.
    wxString expression, operand;
    auto addOperand = [&] {
        // Nothing is written for an empty operand, as before a leading sign or between '*' and '('
        // in "2*(3+1)"; reading it would put a stray 0 there.
        if (operand.find_first_not_of(" \t") == wxString::npos) {  // blanks between operators
            operand.clear();
            return true;
        }
        if (!ReadNumberWithUnit(operand, value, valueUnit)) return false;
        wxString number;
        FormatNumber(number, 8, 0, InUnit(value, valueUnit, unit));
        expression += number;
        operand.clear();
        return true;
    };
    for (wxChar c : text) {
        if (c == '(' || c == ')' || c == '*' || c == '+' || c == '-' || c == '/') {
            // The operand must be written before the operator that ended it. "1 gal - 1 qt" in
            // quarts becomes 4 minus 1, which gives 3.
            if (!addOperand()) return 0;
            expression += c;
        } else {
            operand += c;
        }
    }
    if (!addOperand()) return 0;
    return EvaluateExpression(expression);
}

double EvaluateExpression(const wxString& text) {
    wxString currency;
    GetCurrencySymbol(currency);
    wxString arithmetic = text;
    // Only the symbol's first character is removed, wherever it stands; further letters of a
    // longer symbol are skipped by InfixToPostfix.
    if (!currency.empty()) arithmetic.Replace(wxString(currency[0]), wxString());
    if (arithmetic.length() > kMaxExpressionChars) return 0;
    wxString postfix;
    if (!InfixToPostfix(postfix, arithmetic)) return 0;
    const double value = EvaluatePostfix(postfix);
    return std::isfinite(value) ? value : 0;  // an overflow is no amount
}

bool InfixToPostfix(wxString& out, const wxString& in) {
    const NumberFormat& format = Corekit::Get().m_numberFormat;
    out.clear();
    wxChar pending[kMaxPendingOperators];
    int depth = 0;
    bool fits = true;
    auto emit = [&](wxChar c) {
        if (out.length() == kMaxPostfixChars) fits = false;
        else out += c;
    };
    auto push = [&](wxChar c) {
        if (depth < kMaxPendingOperators) pending[depth++] = c;  // a full stack drops it
    };
    auto top = [&] { return depth ? pending[depth - 1] : wxChar(0); };
    auto isNumberChar = [&](wxChar c) { return IsAsciiDigit(c) || c == format.decimalPoint; };

    // Tells a sign from an operator: "2*-3" becomes " 2 m3*", because the '-' comes where an
    // operand is due.
    bool expectOperand = true;
    const size_t length = in.length();
    for (size_t i = 0; i < length && fits;) {
        const wxChar c = in[i];
        if (c == ' ' || c == '\t') {
            ++i;
        } else if (expectOperand) {
            if (isNumberChar(c) || c == format.negativeSign) {
                emit(' ');
                const size_t start = i;
                // The sign becomes part of the number and so binds tighter than '^': "-2^2" is 4.
                if (c == format.negativeSign) {
                    emit('m');
                    ++i;
                }
                while (i < length && isNumberChar(in[i])) emit(in[i++]);
                if (i - start > kMaxNumberChars) fits = false;
                expectOperand = false;
            } else {
                if (c == '(') push(c);
                ++i;
            }
        } else {
            // Operators of equal rank are emitted first, which groups from the left: "8-3-2"
            // becomes " 8 3- 2-", which is 3. This holds for '^' too, so "2^3^2" is 64.
            if (IsOperator(c)) {
                while (Precedence(top()) >= Precedence(c)) emit(pending[--depth]);
                push(c);
                expectOperand = true;
            } else if (c == ')') {
                int open = depth - 1;
                while (open >= 0 && pending[open] != '(') --open;
                // A ')' without an open partner is ignored.
                if (open >= 0) {
                    while (depth - 1 > open) emit(pending[--depth]);
                    --depth;  // the '(' itself
                }
            }
            ++i;
        }
    }
    while (depth > 0) {
        const wxChar c = pending[--depth];
        // An unclosed '(' is dropped, as if it were closed at the end: "2*(1+2" is 6.
        if (c != '(') emit(c);
    }
    // A cut-off postfix text would compute a wrong amount, so none is handed on.
    if (!fits) out.clear();
    return fits;
}

double EvaluatePostfix(const wxString& text) {
    const NumberFormat& format = Corekit::Get().m_numberFormat;
    // The no-value marker never enters the stack: a number or a result equal to it empties it.
    double values[kMaxValues];
    int depth = 0;
    const size_t length = text.length();
    for (size_t i = 0; i < length; ++i) {
        const wxChar c = text[i];
        if (c == ' ') {
            wxString number;
            while (i + 1 < length && (IsAsciiDigit(text[i + 1]) || text[i + 1] == format.decimalPoint ||
                                      text[i + 1] == 'm')) {
                const wxChar d = text[++i];
                // The 'm' keeps a negative number apart from the operator '-' in the postfix text;
                // ParseDouble gets a real minus sign.
                number += d == 'm' ? wxChar('-') : d;
            }
            const double value = ParseDouble(number).value;
            if (value == kNoValue) depth = 0;
            else if (depth < kMaxValues) values[depth++] = value;
        } else if (IsOperator(c) && depth >= 2) {  // an operator on a single value has no effect
            // The right operand is on top. The left one keeps its place and is overwritten by the
            // result.
            const double b = values[--depth];
            const double a = values[depth - 1];
            double result;
            switch (c) {
                case '+': result = a + b; break;
                case '-': result = a - b; break;
                case '*': result = a * b; break;
                case '/':
                    if (b == 0) {  // a division by zero drops that part
                        // The dividend goes as well: "6+4/0" leaves only 6 on the stack, and the
                        // '+' then has no effect.
                        --depth;
                        continue;
                    }
                    result = a / b;
                    break;
                // A negative base with a fractional exponent gives NaN, which EvaluateExpression
                // turns into 0.
                default: result = std::pow(a, b); break;
            }
            if (result == kNoValue) depth = 0;
            else values[depth - 1] = result;
        }
    }
    return depth ? values[depth - 1] : 0;
}
