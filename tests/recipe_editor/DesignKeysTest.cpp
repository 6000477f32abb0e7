// The design page's key table: key code by modifier set by control gives one command or none.
#include <gtest/gtest.h>

#include <ostream>

#include "recipe_editor/DesignKeys.h"

namespace design_keys_test {
using C = DesignKeyCommand;
constexpr int kNone = 0, kCmd = kModCommand, kRawCtrl = kModRawControl, kShift = kModShift;
constexpr bool kList = true, kText = false;

struct KeyCase {
    int key;
    int mods;
    bool inList;
    C expected;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << "key " << c.key << " mods " << c.mods << (c.inList ? " in the list" : " in a text field");
}

class DesignKeyTable : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DesignKeyTable, GivesTheCommandOfTheFirstMatchingRow) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(MatchDesignKey(c.key, c.mods, c.inList), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DesignKeyTable,
    ::testing::Values(
        // Delete and Backspace alone delete the selection; with Command, Backspace is Command+H.
        KeyCase{127, kNone, kList, C::DeleteSelected}, KeyCase{8, kNone, kList, C::DeleteSelected},
        KeyCase{8, kCmd, kList, C::AddHops}, KeyCase{8, kRawCtrl, kList, C::AddHops},
        KeyCase{127, kShift, kList, C::None}, KeyCase{8, kNone, kText, C::None},
        // Letters with Command in the list; their control codes match as well; lower case does not.
        KeyCase{'A', kCmd, kList, C::SelectAll}, KeyCase{1, kCmd, kList, C::SelectAll},
        KeyCase{'C', kCmd, kList, C::Copy}, KeyCase{'D', kCmd, kList, C::Duplicate},
        KeyCase{'S', kCmd, kList, C::Replace}, KeyCase{'V', kRawCtrl, kList, C::Paste},
        KeyCase{'X', kCmd, kList, C::Cut}, KeyCase{'Z', kCmd, kList, C::Undo},
        KeyCase{'a', kCmd, kList, C::None},
        // A modifier set with more than Command is not Command.
        KeyCase{'C', kCmd | kShift, kList, C::None}, KeyCase{'C', kCmd | kRawCtrl, kList, C::None},
        KeyCase{'C', kNone, kList, C::None}, KeyCase{'C', kCmd, kText, C::None},
        // Amount and time steps: '+' and '=' with any modifiers, the others only alone.
        KeyCase{'=', kNone, kList, C::AmountUp}, KeyCase{'+', kShift, kList, C::AmountUp},
        KeyCase{'=', kCmd | kShift, kList, C::AmountUp}, KeyCase{'-', kNone, kList, C::AmountDown},
        KeyCase{'-', kShift, kList, C::None}, KeyCase{'[', kNone, kList, C::TimeDown},
        KeyCase{']', kNone, kList, C::TimeUp}, KeyCase{']', kShift, kList, C::None},
        KeyCase{'=', kNone, kText, C::None},
        // Adding ingredients works from any control, the list included.
        KeyCase{'H', kCmd, kText, C::AddHops}, KeyCase{'H', kNone, kList, C::None},
        KeyCase{'G', kCmd, kText, C::AddGrain}, KeyCase{'G', kCmd, kList, C::AddGrain},
        KeyCase{13, kCmd, kText, C::AddMisc}, KeyCase{13, kNone, kText, C::None},
        KeyCase{'M', kCmd, kText, C::None}, KeyCase{'Y', kRawCtrl, kText, C::AddYeast},
        KeyCase{'W', kCmd, kList, C::AddWater}, KeyCase{'W', kModAlt, kText, C::None},
        KeyCase{'W', kModMeta, kText, C::None}));
}  // namespace
