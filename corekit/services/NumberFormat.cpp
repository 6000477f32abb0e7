#include "corekit/services/NumberFormat.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>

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
PointDecimals::PointDecimals() : m_saved(State().decimalPoint) { State().decimalPoint = '.'; }
PointDecimals::~PointDecimals() { State().decimalPoint = m_saved; }
int GetCurrencyDecimals() { return State().currencyDecimals; }
void GetCurrencySymbol(wxString& out) { out = State().currencySymbol; }
void SetLbsOzDisplay(bool on) { State().lbsOzDisplay = on; }
bool GetLbsOzDisplay() { return State().lbsOzDisplay; }

namespace {
constexpr uint64_t kZeros = 0x3030303030303030;  // eight '0' bytes

// The number of eight digit bytes, the first in the lowest byte; bytes that are zero count as
// leading zeros.
uint64_t EightDigitsValue(uint64_t word) {
    word = ((word & 0x0F0F0F0F0F0F0F0F) * 2561) >> 8;  // pairs of digits
    word = ((word & 0x00FF00FF00FF00FF) * 6553601) >> 16;  // fours
    return ((word & 0x0000FFFF0000FFFF) * 42949672960001) >> 32;
}

// The value of the count (1 to 8) bytes that end at end, when all are digits, read as one word:
// the 8 - count bytes before them, which the caller has, are taken as zeros. False otherwise.
bool TrailingDigits(const char* end, long count, uint64_t& value) {
    if constexpr (std::endian::native != std::endian::little) return false;
    constexpr uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0;
    uint64_t word;
    std::memcpy(&word, end - 8, sizeof word);
    const uint64_t before = count >= 8 ? 0 : (uint64_t{1} << (8 * (8 - count))) - 1;  // the first bytes
    word = (word & ~before) | (kZeros & before);
    // Every byte 0x30 to 0x39: the second test carries into no other byte once the first holds.
    if ((word & kHighNibbles) != kZeros || ((word + 0x0606060606060606) & kHighNibbles) != kZeros) return false;
    value = EightDigitsValue(word);
    return true;
}

// How many of the eight bytes from begin (all the caller's) are digits before the first that is
// none, and their value, read as one word.
long LeadingDigits(const char* begin, uint64_t& value) {
    if constexpr (std::endian::native != std::endian::little) return 0;
    uint64_t word;
    std::memcpy(&word, begin, sizeof word);
    // Digits become 0 to 9, which stay below 0x80 when 0x76 is added; any other byte has its high
    // bit set. A carry out of a byte reaches only later bytes, past the first that is no digit.
    const uint64_t offsets = word ^ kZeros;
    const uint64_t notDigits = ((offsets + 0x7676767676767676) | offsets) & 0x8080808080808080;
    const long count = notDigits ? std::countr_zero(notDigits) / 8 : 8;
    if (count == 0) return 0;
    value = EightDigitsValue(word << (8 * (8 - count)));  // the digits to the last bytes
    return count;
}

// The number of the whole text when it is digits with at most one '.' and a leading '-', and
// short enough that the digits and the power of ten are exact doubles: one division then
// rounds as the full conversion does. False for any other text.
template <typename Char>
bool ParseShortDecimal(const Char* begin, const Char* end, double& value) {
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    static constexpr uint64_t kWholePowersOfTen[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};
    constexpr long kMostDigits = 15;  // 10^15 < 2^53
    const auto isDigit = [](Char c) { return c >= '0' && c <= '9'; };
    const bool negative = begin < end && *begin == '-';
    const Char* at = negative ? begin + 1 : begin;
    uint64_t digits = 0;  // may wrap past kMostDigits digits; such a text is refused below
    // Bytes: up to eight digits at once where eight bytes follow; the loop takes any more.
    long leading = 8;
    if constexpr (sizeof(Char) == 1) {
        if (end - at >= 8) {
            leading = LeadingDigits(at, digits);
            at += leading;
        }
    }
    if (leading == 8)
        for (; at < end && isDigit(*at); ++at) digits = digits * 10 + static_cast<uint64_t>(*at - '0');
    const long whole = at - begin - (negative ? 1 : 0);
    long decimals = 0;
    if (at < end && *at == '.') {
        const Char* first = ++at;
        // Bytes: the decimals (seven as files store them) at once, where eight bytes end with them.
        if constexpr (sizeof(Char) == 1) {
            const long count = end - first;
            if (uint64_t fraction; count >= 1 && count <= 8 && end - begin >= 8 && TrailingDigits(end, count, fraction)) {
                digits = digits * kWholePowersOfTen[count] + fraction;
                at = end;
            }
        }
        for (; at < end && isDigit(*at); ++at) digits = digits * 10 + static_cast<uint64_t>(*at - '0');
        decimals = at - first;
    }
    if (at != end || whole + decimals == 0 || whole + decimals > kMostDigits) return false;
    // Fewer than 2^53: the signed conversion, a single instruction, gives the same double.
    value = static_cast<double>(static_cast<int64_t>(digits)) / kPowersOfTen[decimals];
    if (negative) value = -value;
    return true;
}

// The number at the start of ASCII characters: blanks before it are passed over, a '+' too.
ParsedNumber ParseAscii(const char* begin, const char* end) {
    begin = std::find_if_not(begin, end, [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
    if (begin + 1 < end && *begin == '+' && begin[1] != '-') ++begin;

    ParsedNumber parsed;
    if (ParseShortDecimal(begin, end, parsed.value)) {
        parsed.ok = true;
        return parsed;
    }
    double value = 0;
    const auto result = std::from_chars(begin, end, value, std::chars_format::general);
    // Out of range, "inf" and "nan" are no amounts: the caller gets 0 and not ok.
    if (result.ec != std::errc() || !std::isfinite(value)) return parsed;
    parsed.value = value;
    parsed.ok = result.ptr == end;
    return parsed;
}

// Characters past ASCII are never part of a number.
char AsciiOrNone(wxUniChar::value_type c) { return c < 0x80 ? static_cast<char>(c) : '\x7f'; }
}  // namespace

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
            chars += AsciiOrNone(c.GetValue());
        }
    }
    return ParseAscii(chars.data(), chars.data() + chars.size());
}

ParsedNumber ParseNumber(const wxString& text, int flags) {
    if (!(flags & kNumberStoredForm) || GetDecimalPoint() == '.') return ParseDouble(text);
    wxString copy = text;
    ReplaceFirst(copy, '.', GetDecimalPoint());
    return ParseDouble(copy);
}

namespace {
// A text without the user's decimal point reads the same whatever that is: its '.' is the
// point. Others, and long ones, take ParseNumber's way. Each character is its code, bytes too.
template <typename Char>
ParsedNumber ParseStoredChars(std::basic_string_view<Char> text) {
    using Code = std::make_unsigned_t<Char>;
    char chars[64];
    const wxChar decimalPoint = GetDecimalPoint();
    const bool plain = text.size() <= sizeof chars &&
                       (decimalPoint == '.' || std::none_of(text.begin(), text.end(), [&](Char c) {
                            return static_cast<wxChar>(static_cast<Code>(c)) == decimalPoint;
                        }));
    if (!plain) {
        wxString wide;
        for (const Char c : text) wide.append(1, static_cast<wchar_t>(static_cast<Code>(c)));
        return ParseNumber(wide, kNumberStoredForm);
    }
    ParsedNumber parsed;
    if (ParseShortDecimal(text.data(), text.data() + text.size(), parsed.value)) {
        parsed.ok = true;
        return parsed;
    }
    for (size_t i = 0; i < text.size(); ++i) chars[i] = AsciiOrNone(static_cast<Code>(text[i]));
    return ParseAscii(chars, chars + text.size());
}
}  // namespace

ParsedNumber ParseStoredNumber(std::wstring_view text) { return ParseStoredChars(text); }

ParsedNumber ParseStoredNumber(std::string_view bytes) { return ParseStoredChars(bytes); }
