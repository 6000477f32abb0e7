/*
 * Pins down two rules for commands: a default one is invalid until it gets a command id, and a
 * clone repeats the request without sharing memory or taking over the selection table.
 */
#include <gtest/gtest.h>

#include "corekit/data/BCommand.h"

namespace bcommand_test {
TEST(Command, AFreshCommandIsInvalidWithNoRowsChosen) {
    BCommand cmd;
    EXPECT_FALSE(cmd.IsValid());
    // No row is -1 while no record is 0, so the two kinds of member need different tests for
    // "nothing chosen".
    EXPECT_EQ(cmd.firstSelectedRow, -1);
    EXPECT_EQ(cmd.selectRowAfter, -1);
    EXPECT_EQ(cmd.selectRecordAfter, 0);
    EXPECT_FALSE(cmd.savedValues.has_value());
    cmd.commandId = 5030;
    EXPECT_TRUE(cmd.IsValid());
}

TEST(Command, ACloneCopiesEveryMemberAndOwnsItsOwnSavedValues) {
    BCommand cmd;
    cmd.commandId = 8230;
    cmd.focusId = 7001;  // kept: a clone answers for the same control
    cmd.modifier = ModifierCommand;
    cmd.currentItem = 104;
    cmd.newName = L"Porter";
    cmd.numberValue = 2.5;
    cmd.value = 117;
    cmd.userAsked = 1;
    cmd.savedValues = std::vector<double>{1.5, 2.5};
    cmd.selectionTable = 120;
    std::unique_ptr<BCommand> clone = cmd.Clone();
    EXPECT_EQ(clone->selectionTable, 0) << "the table stays the original's: one owner frees it";
    EXPECT_EQ(clone->commandId, 8230);
    EXPECT_EQ(clone->focusId, 7001);
    EXPECT_EQ(clone->modifier, 952);
    EXPECT_EQ(clone->currentItem, 104);
    EXPECT_EQ(clone->newName, L"Porter");
    EXPECT_EQ(clone->numberValue, 2.5);
    EXPECT_EQ(clone->value, 117);
    EXPECT_EQ(clone->userAsked, 1);
    ASSERT_TRUE(clone->savedValues.has_value());
    EXPECT_EQ(*clone->savedValues, (std::vector<double>{1.5, 2.5}));
    // Growing the clone's vector to three values while the original still counts two shows that
    // the values were copied, not shared.
    clone->savedValues->push_back(9.0);
    EXPECT_EQ(cmd.savedValues->size(), 2u);
}
}  // namespace
