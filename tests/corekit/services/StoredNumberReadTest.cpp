#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "NumberFormatFixture.h"

// Numbers as a file holds them are read from its bytes as from wide characters, and as
// ParseNumber reads them in the stored form, whatever the user's decimal point.
namespace stored_number_read_test {
using StoredNumberRead = NumberFormatTest;

void ExpectSameReading(const std::string& text, wxChar point) {
    const std::wstring wide(text.begin(), text.end());
    const ParsedNumber general = ParseNumber(wxString(wide), kNumberStoredForm);
    const ParsedNumber fromWide = ParseStoredNumber(std::wstring_view(wide));
    const ParsedNumber fromBytes = ParseStoredNumber(std::string_view(text));
    const auto bits = [](double x) { return std::bit_cast<uint64_t>(x); };
    EXPECT_EQ(fromBytes.ok, general.ok) << '"' << text << "\" point " << char(point);
    EXPECT_EQ(bits(fromBytes.value), bits(general.value)) << '"' << text << "\" point " << char(point);
    EXPECT_EQ(fromWide.ok, general.ok) << '"' << text << "\" point " << char(point);
    EXPECT_EQ(bits(fromWide.value), bits(general.value)) << '"' << text << "\" point " << char(point);
}

TEST_F(StoredNumberRead, TrickyTextsReadAlike) {
    const char* const texts[] = {
        "0.3700000", "-12.5000000", "3713.3800000", "1.2345678", "1.23456789", "12345678.1234567",
        "123456789.1234567",   // sixteen digits: past the short way
        "9999999999999999",    // the same without a point
        "00000001.0000001", "-0.0000000", "0.", ".5", "-.5", "-", "", ".", "1.2.3", "+1.5", " 2.5",
        "2.5 ", "1e5", "1.5e-3", "nan", "inf", "0x10", "1.000000a", "1.0000000x", "a.1234567",
        "12345678.a234567", "1234567.12345678", "1,5", "1,5000000", "1.5000000,", "-9.9999999",
        "99999999.9999999", "7.:000000", "7.0/00000", "7.00000000000000001", "18446744073709551616.5",
    };
    for (const wxChar point : {wxChar('.'), wxChar(',')}) {
        Format().decimalPoint = point;
        for (const char* text : texts) ExpectSameReading(text, point);
    }
}

// Numbers written as records store them, and digit strings of every length with the point
// anywhere in them.
TEST_F(StoredNumberRead, GeneratedTextsReadAlike) {
    std::mt19937_64 random(87);
    std::vector<std::string> texts;
    for (int i = 0; i < 3000; ++i) {
        const double magnitude = std::ldexp(static_cast<double>(random() % 1000000) / 1000000, static_cast<int>(random() % 60) - 20);
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.7f", random() % 2 ? -magnitude : magnitude);
        texts.push_back(buffer);
        std::string digits;
        const size_t length = 1 + random() % 18;
        for (size_t d = 0; d < length; ++d) digits += static_cast<char>('0' + random() % 10);
        digits.insert(random() % (length + 1), ".");
        texts.push_back(digits);
    }
    for (const wxChar point : {wxChar('.'), wxChar(',')}) {
        Format().decimalPoint = point;
        for (const std::string& text : texts) ExpectSameReading(text, point);
    }
}
// Against the full conversion itself: runs of up to seventeen digits, read some at a time, ended
// by each kind of byte that stops a number, with and without a sign and decimals.
TEST_F(StoredNumberRead, DigitRunsReadAsTheFullConversion) {
    std::mt19937_64 random(4);
    const std::string endings[] = {"", ".5", ".0000000", ".1234567", ".12345678", ".", "x", "/", ":", " ",
                                   "-", "\x80", "\xff", std::string(1, '\0'), "e5", ".5/"};
    for (const char* sign : {"", "-"}) {
        for (size_t length = 0; length <= 17; ++length) {
            for (const std::string& ending : endings) {
                for (const bool zeros : {false, true}) {
                    std::string text = sign;
                    for (size_t d = 0; d < length; ++d) text += static_cast<char>(zeros && d < 5 ? '0' : '0' + random() % 10);
                    text += ending;
                    double expected = 0;
                    const auto result = std::from_chars(text.data(), text.data() + text.size(), expected);
                    const bool whole = result.ec == std::errc() && result.ptr == text.data() + text.size();
                    const ParsedNumber read = ParseStoredNumber(std::string_view(text));
                    EXPECT_EQ(read.ok, whole && std::isfinite(expected)) << '"' << text << '"';
                    if (read.ok && whole)
                        EXPECT_EQ(std::bit_cast<uint64_t>(read.value), std::bit_cast<uint64_t>(expected)) << '"' << text << '"';
                }
            }
        }
    }
}
}  // namespace stored_number_read_test
