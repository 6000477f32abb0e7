/*
 * Checks how beer colours and stored colour codes are turned into the index, set name and number
 * of a swatch image, including input far outside the tables.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "brewing/SwatchIndex.h"

namespace swatch_index_test {
TEST(SwatchIndex, SrmRoundsHalfUpAndStaysInTheTable) {
    // The limits must apply before the conversion to int, because converting NaN or 1e300 is
    // undefined in C++.
    const std::pair<double, int> cases[] = {{12.5, 13}, {12.49, 12}, {0.0, 0},  {36.4, 36}, {80.0, 36},
                                            {-3.0, 0},  {-0.4, 0},   {1e300, 36}, {std::nan(""), 0}};
    for (const auto& [srm, index] : cases) EXPECT_EQ(SrmSwatchIndex(srm), index) << srm;
}

TEST(SwatchIndex, ColorChoiceImages) {
    struct Case {
        int code;
        const char* name;
        int number;
    };
    // Codes advance one index per 100 and image numbers start at 1, so 599 is index 5 and WHITE 6.
    // In NSRM, 3200 is 14 steps past 1800 and shows image 29, which fits two images per step.
    const Case cases[] = {{0, "WHITE", 1},   {599, "WHITE", 6}, {600, "RED", 1},   {1799, "RED", 12},
                          {1800, "NSRM", 1}, {3200, "NSRM", 29}, {5000, "NSRM", 29}, {-100, "WHITE", 1},
                          {std::numeric_limits<int>::min(), "WHITE", 1}};
    for (const Case& c : cases) {
        const SwatchImage image = ColorChoiceSwatchImage(ColorChoiceSwatchIndex(c.code));
        EXPECT_EQ(image.name, c.name) << c.code;
        EXPECT_EQ(image.number, c.number) << c.code;
    }
}

TEST(SwatchIndex, SrmImageSet) {
    EXPECT_EQ(SrmSwatchImage(10, false).name, "SRM");
    EXPECT_EQ(SrmSwatchImage(10, true).name, "NSRM");
    EXPECT_EQ(SrmSwatchImage(10, true).number, 10);
}
}  // namespace
