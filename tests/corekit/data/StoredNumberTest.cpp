#include <gtest/gtest.h>

#include <random>

#include "corekit/data/StoredNumber.h"
#include "corekit/services/NumberFormat.h"

namespace stored_number_test {
std::string StoredText(double x) {
    StoredNumberBuffer buffer;
    return std::string(StoredNumberChars(x, buffer));
}

// What the number formatting of the program gives for the stored form.
std::string FormattedText(double x) {
    wxString text;
    FormatNumber(text, kStoredDecimals, kNumberStoredForm, x);
    return text.ToStdString();
}

TEST(StoredNumber, EdgeCasesMatchTheNumberFormat) {
    const double cases[] = {0.0, -0.0, 1e-7, -9.99e-7, 1e-6, -1e-6, 0.5, 1.0 / 256, 3.0 / 256, 5.0 / 256,
                            0.00000005, 0.00000015, 0.1, 0.37 * 3, 2.2500000, -2.25, 1234567.123456789,
                            536870911.99999994, 536870912.0, -536870912.5, 1e15, -1e300, 1.7976931348623157e308,
                            4.5, 99.99999995, 0.99999995, 0.99999994999999997};
    for (const double x : cases) EXPECT_EQ(StoredText(x), FormattedText(x)) << x;
    EXPECT_EQ(StoredText(-0.0000001), "0.0000000");
    EXPECT_EQ(StoredText(1.0 / 256), FormattedText(1.0 / 256)) << "an exact tie at the seventh decimal";
}

// Every shape of double the store meets: random bits in the range the fast way takes, values
// typed with a few decimals, and exact ties at the seventh decimal (odd multiples of 1/256).
TEST(StoredNumber, RandomValuesMatchTheNumberFormat) {
    std::mt19937_64 random(20231114);
    std::uniform_real_distribution<double> wide(-6e8, 6e8);
    std::uniform_int_distribution<int> typed(-10000000, 10000000);
    for (int i = 0; i < 200000; ++i) {
        const double values[] = {wide(random), wide(random) / 1e6, typed(random) / 1000.0, typed(random) / 1e7,
                                 (2 * typed(random) + 1) / 256.0, std::ldexp(static_cast<double>(random() >> 11), -60)};
        for (const double x : values) ASSERT_EQ(StoredText(x), FormattedText(x)) << x;
    }
}
}  // namespace
