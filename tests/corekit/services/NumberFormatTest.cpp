/*
 * Pins down how numbers, money and pounds with ounces are written, and how text is read back as a
 * number. Tests on the NumberFormatTest fixture start from a default NumberFormat in the
 * process-wide Corekit object; they change members such as decimalPoint and then call functions
 * that read that shared format. The remaining tests check that the C locale has no influence, how
 * an lconv record becomes a NumberFormat, and where IsZero draws its line. The locale also belongs
 * to the whole process, so a test that switches it either switches back or does it in a child
 * process.
 */
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "NumberFormatFixture.h"
#include "corekit/services/TypedInput.h"

namespace number_format_test {
TEST_F(NumberFormatTest, FormatNumber) {
    struct Case {
        wxChar point;
        int decimals;
        int flags;
        double x;
        const char* expected;
    };
    // A negative count of decimals acts as 0, so -3 writes 2.5 as "2", the tie going to the even
    // digit. Either the stored form or the alternative form flag forces a '.', whatever
    // decimalPoint holds.
    const Case cases[] = {
        {'.', 2, 0, -0.0000004, "0.00"},  // no negative zero
        {'.', 2, 0, 1.005, "1.00"},       // printf rounding of the binary value
        {'.', 0, 0, 1234567.8, "1234568"},  // never grouped
        {'.', 20, 0, 0.1, "0.1000000000000000"},  // 16 decimals at most
        {'.', -3, 0, 2.5, "2"},
        {',', 2, 0, 1.5, "1,50"},
        {',', 2, kNumberStoredForm, 1.5, "1.50"},
        {',', 2, kNumberAltForm, 1.5, "1.50"},
        {',', 2, 0x4, 1.5, "1,50"},  // other bits are ignored
        {',', 3, 0, -12345.678, "-12345,678"},
    };
    for (const Case& c : cases) {
        Format().decimalPoint = c.point;
        // The old text shows that FormatNumber replaces the string instead of appending to it.
        wxString out = "stale";
        FormatNumber(out, c.decimals, c.flags, c.x);
        EXPECT_EQ(out, c.expected) << c.x << " point " << char(c.point) << " flags " << c.flags;
    }
}

TEST_F(NumberFormatTest, FormatCurrency) {
    struct Case {
        bool symbolBefore;
        double x;
        const char* expected;
    };
    // The minus sign goes in front of a leading symbol, as in "-$3.00". -0.00005 rounds to zero at
    // two decimals and loses its sign.
    const Case cases[] = {
        {true, 12.5, "$12.50"}, {true, -3, "-$3.00"}, {true, -0.00005, "$0.00"},
        {false, -3, "-3.00$"},  {false, 7, "7.00$"},
    };
    for (const Case& c : cases) {
        Format().symbolBeforePositive = Format().symbolBeforeNegative = c.symbolBefore;
        wxString out;
        FormatCurrency(out, c.x);
        EXPECT_EQ(out, c.expected) << c.x;
    }
    // With no decimals 1234.6 rounds to 1235, so the ',' set here has nothing to separate, and no
    // grouping appears either.
    Format().symbolBeforePositive = true;
    Format().currencySymbol = L"\u20ac";
    Format().currencyDecimals = 0;
    Format().decimalPoint = ',';
    wxString out;
    FormatCurrency(out, 1234.6);
    EXPECT_EQ(out, L"\u20ac1235");
}

TEST_F(NumberFormatTest, FormatLbsOz) {
    // A pound has 16 ounces, so 2.5 leaves half a pound, or 8.0 oz. A remainder close to a full
    // pound is carried up: 1.97 leaves 15.52 oz and becomes "2 lbs", and 0.96, which is 15.36 oz,
    // becomes "1 lbs", while 0.9 stays at 14.4 oz. A part that comes to zero is left out.
    const std::pair<double, const char*> cases[] = {
        {2.5, "2 lbs 8.0 oz"}, {0.5, "8.0 oz"}, {1.97, "2 lbs"}, {0.96, "1 lbs"}, {0.9, "14.4 oz"}, {3, "3 lbs"},
    };
    for (const auto& [pounds, expected] : cases) {
        wxString out;
        FormatLbsOz(out, pounds);
        EXPECT_EQ(out, expected) << pounds;
    }
    Format().decimalPoint = ',';
    wxString out;
    FormatLbsOz(out, 2.5);
    EXPECT_EQ(out, "2 lbs 8,0 oz");
}

TEST_F(NumberFormatTest, ParseDoubleAndParseNumber) {
    struct Case {
        wxChar point;
        int flags;
        const char* text;
        bool ok;
        double value;
    };
    // ok is true only when the whole text was read as a number. On failure value still holds the
    // part read before the parse stopped, 12 for "12 kg" and 0 when there was none. Infinity, nan
    // and hexadecimal, which strtod would accept, are refused. Under a comma format the stored
    // form accepts both '.' and ','.
    const Case cases[] = {
        {'.', 0, "2.5", true, 2.5},
        {'.', 0, "  -7.25", true, -7.25},
        {'.', 0, "+3", true, 3},
        {'.', 0, "1,000", false, 1},  // thousands are never read
        {',', 0, "1,000", true, 1},   // read as 1.000
        {',', 0, "2,5", true, 2.5},
        {',', kNumberStoredForm, "2.5", true, 2.5},
        {',', kNumberStoredForm, "2,5", true, 2.5},
        {'.', 0, "12 kg", false, 12},
        {'.', 0, "", false, 0},
        {'.', 0, "abc", false, 0},
        {'.', 0, "1e999", false, 0},  // out of range
        {'.', 0, "inf", false, 0},
        {'.', 0, "nan", false, 0},
        {'.', 0, "0x10", false, 0},
        {'.', 0, "3\u00b0", false, 3},
    };
    for (const Case& c : cases) {
        Format().decimalPoint = c.point;
        // The degree sign in the last row is not ASCII, so the text is decoded as UTF-8 explicitly
        // and does not depend on the current locale.
        const ParsedNumber parsed = ParseNumber(wxString::FromUTF8(c.text), c.flags);
        EXPECT_EQ(parsed.ok, c.ok) << c.text << " point " << char(c.point);
        EXPECT_DOUBLE_EQ(parsed.value, c.value) << c.text << " point " << char(c.point);
    }
}

// The C locale must never leak into reading or writing numbers.
TEST_F(NumberFormatTest, IgnoresTheCLocale) {
    // setlocale returns a pointer to storage that a later call may overwrite, so the name is
    // copied before the switch.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    wxString out;
    FormatNumber(out, 2, 0, 1.5);
    const ParsedNumber parsed = ParseDouble("2.25");
    // Switched back before the expectations, so that a failure is reported under the usual locale.
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(out, "1.50");
    EXPECT_TRUE(parsed.ok);
    EXPECT_DOUBLE_EQ(parsed.value, 2.25);
}

// What the program sets stays set: the first evaluation of a fresh process under a comma
// locale must not refill the format from the locale. The death-test machinery re-runs this
// test alone in a new process, so nothing before it has evaluated anything.
TEST(NumberFormatFreshProcess, TheFirstEvaluationKeepsWhatTheProgramSet) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    // The switch above only probes whether the locale is installed. The child process makes its
    // own, and the parent has to go back.
    std::setlocale(LC_ALL, previous.c_str());
    const auto firstUseInFreshProcess = [] {
        std::setlocale(LC_ALL, "de_DE.UTF-8");
        NumberFormat& format = Corekit::Get().m_numberFormat;
        // These are set after the locale and before the first evaluation, because that order is
        // what is tested. A refill from the locale would bring back its ',' and its own currency
        // symbol.
        format.decimalPoint = '.';
        format.currencySymbol = "$";
        format.symbolBeforePositive = true;
        const double product = EvaluateExpression("2.5*2");
        wxString money;
        FormatCurrency(money, 12.5);
        // EXPECT_EXIT matches its pattern against the child's stderr, so the values are printed
        // there; the exit code carries the verdict. Comparing product with 5 exactly is fine, as
        // 2.5 and 5 have exact binary forms.
        std::fprintf(stderr, "product %g money %s\n", product, static_cast<const char*>(money.utf8_str()));
        std::exit(product == 5 && money == "$12.50" ? 0 : 1);
    };
    EXPECT_EXIT(firstUseInFreshProcess(), ::testing::ExitedWithCode(0), "product 5 money \\$12\\.50");
}

TEST(NumberFormatConventions, LocaleValuesAndUnsetOnes) {
    lconv c;
    std::memset(&c, 0, sizeof c);
    char empty[] = "";
    char comma[] = ",";
    char dot[] = ".";
    char euro[] = "EUR";
    c.decimal_point = c.thousands_sep = c.negative_sign = c.currency_symbol = empty;
    // CHAR_MAX is the lconv way to say that a value is not given, so the built-in defaults have to
    // show up below.
    c.frac_digits = c.p_cs_precedes = c.n_cs_precedes = CHAR_MAX;
    const NumberFormat initial = NumberFormatFromConventions(c);
    EXPECT_EQ(initial.decimalPoint, '.');
    EXPECT_EQ(initial.thousandsSeparator, ',');
    EXPECT_EQ(initial.currencySymbol, "$");
    EXPECT_EQ(initial.currencyDecimals, 2);
    EXPECT_TRUE(initial.symbolBeforePositive && initial.symbolBeforeNegative);

    c.decimal_point = comma;
    c.currency_symbol = euro;
    c.frac_digits = 0;
    // 0 means that the symbol follows the amount, unlike CHAR_MAX, which leaves the question open.
    c.p_cs_precedes = c.n_cs_precedes = 0;
    const NumberFormat german = NumberFormatFromConventions(c);
    EXPECT_EQ(german.decimalPoint, ',');
    EXPECT_EQ(german.thousandsSeparator, '.');  // blank separator beside a ',' point
    EXPECT_EQ(german.currencySymbol, "EUR");
    EXPECT_EQ(german.currencyDecimals, 0);
    EXPECT_FALSE(german.symbolBeforePositive || german.symbolBeforeNegative);

    char space[] = " ";
    c.thousands_sep = space;
    c.decimal_point = dot;
    // A blank separator is replaced by the sign that the decimal point leaves free: ',' beside a
    // '.', and '.' beside a ','.
    EXPECT_EQ(NumberFormatFromConventions(c).thousandsSeparator, ',');
}

TEST(NumberFormatIsZero, ToleranceEdges) {
    // The limit of 0.0001 is itself outside the tolerance, on both sides of zero.
    EXPECT_TRUE(IsZero(0.00009));
    EXPECT_TRUE(IsZero(-0.00009));
    EXPECT_FALSE(IsZero(0.0001));
    EXPECT_FALSE(IsZero(-0.0001));
}
}  // namespace

namespace number_format_test {
// Guards the comma-decimal run of the suite: it must really run under the locale it names.
TEST(CommaLocaleRun, TheEnvironmentLocaleIsInEffect) {
    // A process starts in the "C" locale whatever its environment says, until setlocale is called
    // to apply it. Passing nullptr only asks for the current name, so the test fails if the
    // startup code did not apply LC_ALL.
    const char* wanted = std::getenv("LC_ALL");
    if (!wanted || !*wanted) GTEST_SKIP() << "no LC_ALL in the environment";
    EXPECT_STREQ(std::setlocale(LC_ALL, nullptr), wanted);
}
}  // namespace
