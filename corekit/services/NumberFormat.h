#pragma once
#include <clocale>
#include <string_view>
#include <wx/string.h>

// The process-wide number format: every number shown or typed goes through it. Stored and
// exchanged values always use '.', and no number is ever grouped into thousands. The
// conversions underneath ignore the C locale, so the user's choice alone decides the mark.
struct NumberFormat {
    wxChar decimalPoint = '.';
    wxChar thousandsSeparator = ',';
    wxChar negativeSign = '-';
    wxString currencySymbol = "$";
    int currencyDecimals = 2;
    bool symbolBeforePositive = true;
    bool symbolBeforeNegative = true;
    bool lbsOzDisplay = false;
};

// Flag bits that ask for '.' whatever the user's decimal point.
constexpr int kNumberStoredForm = 0x2;
constexpr int kNumberAltForm = 0x1000000;

// Fills the format from the locale's conventions; what the locale leaves empty keeps its
// initial value. Start-up calls it once, before any option is applied, and nothing else may:
// it would throw away what the program set since.
void InitLocaleFormat();
NumberFormat NumberFormatFromConventions(const lconv& conventions);

void FormatNumber(wxString& out, int decimals, int flags, double x);
void FormatCurrency(wxString& out, double x);
void FormatLbsOz(wxString& out, double pounds);
bool IsZero(double x);

wxChar GetDecimalPoint();
// Holds '.' as the program's decimal point while it lives, for text that other programs read;
// the user's mark is back afterwards, whichever way the scope ends.
class PointDecimals {
public:
    PointDecimals();
    ~PointDecimals();
    PointDecimals(const PointDecimals&) = delete;
    PointDecimals& operator=(const PointDecimals&) = delete;

private:
    wxChar m_saved;
};
int GetCurrencyDecimals();
void GetCurrencySymbol(wxString& out);
void SetLbsOzDisplay(bool on);
bool GetLbsOzDisplay();

struct ParsedNumber {
    bool ok = false;  // the whole text was a number in range
    double value = 0;  // the number read from the start of the text, 0 when none
};
ParsedNumber ParseDouble(const wxString& text);
// With kNumberStoredForm the text's first '.' counts as the decimal point.
ParsedNumber ParseNumber(const wxString& text, int flags);
// ParseNumber(text, kNumberStoredForm) of characters a file holds, without a text made of them.
ParsedNumber ParseStoredNumber(std::wstring_view text);
// The same of bytes, each byte the character of its code.
ParsedNumber ParseStoredNumber(std::string_view bytes);
