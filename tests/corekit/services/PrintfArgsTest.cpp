/*
 * Checks the letters PrintfArgumentKinds derives from a format text, by which a text can be
 * compared with the arguments passed to it.
 */
#include <gtest/gtest.h>

#include "corekit/services/PrintfArgs.h"

namespace printf_args_test {
TEST(PrintfArgumentKinds, OneLetterPerArgumentInOrder) {
    struct Case {
        const char* text;
        const char* kinds;
    };
    // Long and size integers give a capital D, and a '*' precision takes an int of its own, hence
    // "df".
    const Case cases[] = {
        {"no arguments", ""},
        {"100%% sure", ""},
        {"5% off", "d"},  // "% o" is a conversion to printf as well
        {"Save file '%s' before closing?", "s"},
        {"<h2>%s</h2><h3>Folder contains %d recipes</h3>", "sd"},
        {"%-8.2f %5d %ls %c", "fdsd"},
        {"%ld and %lld and %zu", "DDD"},
        {"%.*f", "df"},
        {"%2$s %1$s", "ss"},
        {"trailing %", ""},
        {"%p %n", "pn"},
    };
    for (const Case& c : cases) EXPECT_EQ(PrintfArgumentKinds(c.text), c.kinds) << c.text;
}
}  // namespace
