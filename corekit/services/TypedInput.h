#pragma once
#include <cstddef>
#include <wx/string.h>

// Typed input for numeric fields: numbers with unit words ("2 lbs 3 oz") and arithmetic
// ("1 gal - 1 qt"). Reading never reports: unreadable or over-long input gives 0.

constexpr size_t kMaxExpressionChars = 511;  // typed text, currency characters removed
constexpr size_t kMaxPostfixChars = 511;
constexpr size_t kMaxNumberChars = 126;
constexpr int kMaxPendingOperators = 63;
constexpr int kMaxValues = 64;
// Stands for "no value" inside the evaluator.
constexpr double kNoValue = 1.4e25;

// Unit code named by a word (case-insensitive), 0 when none.
int UnitFromText(const wxString& word);
// The sum of the numbers in the text, each converted into the unit of the first unit word;
// unitOut receives that unit, 0 when no word names one.
double ParseNumberWithUnit(const wxString& text, int& unitOut);
// The value of typed input in the given unit; parts without a unit word count as in that unit.
double EvaluateWithUnits(const wxString& text, int unit);
double EvaluateExpression(const wxString& text);

// The two stages of EvaluateExpression. Postfix text: numbers as a blank and their characters,
// a leading negative sign written as 'm', operators as themselves.
bool InfixToPostfix(wxString& out, const wxString& in);  // false (out empty) when over a limit
double EvaluatePostfix(const wxString& text);
