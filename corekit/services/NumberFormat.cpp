#include "corekit/services/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>

#include "corekit/services/Corekit.h"

namespace {
NumberFormat& State() { return Corekit::Get().m_numberFormat; }

// The first character of a locale text, empty when the text is unset or does not convert.
wxString LocaleText(const char* text) { return text && *text ? wxString(text, wxConvLibc) : wxString(); }

// Blank separators (some locales use no-break spaces) would glue typed numbers together.
bool IsBlank(wxChar c) { return c == ' ' || c == 0xA0 || c == 0x202F; }

void ReplaceFirst(wxString& text, wxChar from, wxChar to) {
    const int at = text.Find(from);
    if (at != wxNOT_FOUND) text[at] = to;
}
}  // namespace

NumberFormat NumberFormatFromConventions(const lconv& c) {
    NumberFormat f;
    const wxString decimalPoint = LocaleText(c.decimal_point);
    if (!decimalPoint.empty()) f.decimalPoint = decimalPoint[0];
    const wxString thousands = LocaleText(c.thousands_sep);
    if (!thousands.empty() && !IsBlank(thousands[0])) f.thousandsSeparator = thousands[0];
    else f.thousandsSeparator = f.decimalPoint != '.' ? '.' : ',';
    const wxString negative = LocaleText(c.negative_sign);
    if (!negative.empty()) f.negativeSign = negative[0];
    const wxString symbol = LocaleText(c.currency_symbol);
    if (!symbol.empty()) f.currencySymbol = symbol;
    if (c.frac_digits != CHAR_MAX) f.currencyDecimals = c.frac_digits;
    if (c.p_cs_precedes != CHAR_MAX) f.symbolBeforePositive = c.p_cs_precedes != 0;
    if (c.n_cs_precedes != CHAR_MAX) f.symbolBeforeNegative = c.n_cs_precedes != 0;
    return f;
}

void InitLocaleFormat() {
    NumberFormat f = NumberFormatFromConventions(*std::localeconv());
    f.lbsOzDisplay = State().lbsOzDisplay;
    State() = f;
}

void FormatNumber(wxString& out, int decimals, int flags, double x) {
    if (std::fabs(x) < 0.000001) x = 0;  // no negative zero on screen
    decimals = std::clamp(decimals, 0, 16);
    // Fixed notation of the largest double with 16 decimals takes 327 characters.
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed, decimals);
    out = wxString::FromAscii(text, result.ptr - text);
    if (flags & (kNumberStoredForm | kNumberAltForm)) return;  // already '.'
    if (State().decimalPoint != '.') ReplaceFirst(out, '.', State().decimalPoint);
}

void FormatCurrency(wxString& out, double x) {
    const NumberFormat& f = State();
    wxString number;
    FormatNumber(number, f.currencyDecimals, 0, std::fabs(x));
    if (x >= 0 || IsZero(x)) out = f.symbolBeforePositive ? f.currencySymbol + number : number + f.currencySymbol;
    else if (f.symbolBeforeNegative) out = wxString(f.negativeSign) + f.currencySymbol + number;
    else out = wxString(f.negativeSign) + number + f.currencySymbol;
}

void FormatLbsOz(wxString& out, double pounds) {
    const double wholePounds = std::trunc(pounds + 0.05);
    const double ounces = (pounds - wholePounds) * 16;
    wxString poundsText, ouncesText;
    FormatNumber(poundsText, 0, 0, wholePounds);
    FormatNumber(ouncesText, 1, 0, ounces);
    if (wholePounds > 0 && ounces > 0.05) out = poundsText + " lbs " + ouncesText + " oz";
    else if (wholePounds <= 0) out = ouncesText + " oz";
    else out = poundsText + " lbs";
}

bool IsZero(double x) { return std::fabs(x) < 0.0001; }

wxChar GetDecimalPoint() { return State().decimalPoint; }
int GetCurrencyDecimals() { return State().currencyDecimals; }
void GetCurrencySymbol(wxString& out) { out = State().currencySymbol; }
void SetLbsOzDisplay(bool on) { State().lbsOzDisplay = on; }
bool GetLbsOzDisplay() { return State().lbsOzDisplay; }

ParsedNumber ParseDouble(const wxString& text) {
    const wxChar decimalPoint = State().decimalPoint;
    std::string chars;
    chars.reserve(text.length());
    bool pointTaken = decimalPoint == '.';
    for (wxUniChar c : text) {
        if (!pointTaken && c == decimalPoint) {
            chars += '.';
            pointTaken = true;
        } else {
            chars += c.IsAscii() ? static_cast<char>(c.GetValue()) : '\x7f';  // never part of a number
        }
    }
    const char* begin = chars.data();
    const char* end = begin + chars.size();
    begin = std::find_if_not(begin, end, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    if (begin + 1 < end && *begin == '+' && begin[1] != '-') ++begin;

    ParsedNumber parsed;
    double value = 0;
    const auto result = std::from_chars(begin, end, value, std::chars_format::general);
    // Out of range, "inf" and "nan" are no amounts: the caller gets 0 and not ok.
    if (result.ec != std::errc() || !std::isfinite(value)) return parsed;
    parsed.value = value;
    parsed.ok = result.ptr == end;
    return parsed;
}

ParsedNumber ParseNumber(const wxString& text, int flags) {
    if (!(flags & kNumberStoredForm) || GetDecimalPoint() == '.') return ParseDouble(text);
    wxString copy = text;
    ReplaceFirst(copy, '.', GetDecimalPoint());
    return ParseDouble(copy);
}
