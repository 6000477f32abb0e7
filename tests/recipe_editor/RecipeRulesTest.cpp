// The rules of the recipe window that need no window.
#include <gtest/gtest.h>

#include <utility>

#include "recipe/RecipeSchema.h"
#include "recipe_editor/RecipeRules.h"

namespace recipe_rules_test {
using recipe_rules::CustomFieldsInFirstGroup;
using recipe_rules::DisplayColorAfterTypeChange;

struct ColorCase {
    const char* what;
    // -1 in displayColor or styleColor means no colour is set, while 0 counts as a colour. The
    // rows below fill these ints by position, so a swapped pair would still compile.
    int recipeType, displayColor, styleType, styleColor, expected;
};

TEST(DisplayColorRule, FollowsTheTypeAndTheStyle) {
    // A beer yields -1 even with 37 already chosen; for the other types a chosen colour wins over
    // the style's.
    const ColorCase cases[] = {
        {"a beer follows the estimate", RecipeType::AllGrain, 37, 3, 12, -1},
        {"extract is a beer too", RecipeType::Extract, 200, 0, -1, -1},
        {"a mead keeps its chosen colour", RecipeType::Mead, 15, 4, 30, 15},
        {"a mead takes its mead style's colour", RecipeType::Mead, -1, 3, 42, 42},
        {"the seventh style type chooses a colour", RecipeType::Wine, -1, 6, 8, 8},
        {"a chosen 0 is a colour", RecipeType::Cider, -1, 4, 0, 0},
        {"a style without a colour gives the preset", RecipeType::Mead, -1, 3, -1, 200},
        {"a beer style gives the preset", RecipeType::Cider, -1, 0, 25, 200},
    };
    for (const ColorCase& c : cases)
        EXPECT_EQ(DisplayColorAfterTypeChange(c.recipeType, c.displayColor, c.styleType, c.styleColor), c.expected)
            << c.what;
}

TEST(CustomFieldSplit, FirstGroupHoldsAboutHalfAndAtMostThirteen) {
    // The pairs fit half the count plus one, capped by the count itself and by 13: 5 gives 3, 24
    // gives 13, and 26 would give 14 but stays at 13.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {5, 3}, {24, 13}, {26, 13}, {30, 13}};
    for (auto [count, first] : cases) EXPECT_EQ(CustomFieldsInFirstGroup(count), first) << count << " fields";
}
}  // namespace
