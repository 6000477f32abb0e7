// Undo and redo around a table replaced whole (a recovery restore, the merge of a previous
// version's table): the commands kept name records that are freed by the replacement, so the
// lists go with them; a replacement that did not happen leaves them.
#include <gtest/gtest.h>

#include <functional>

#include "support/TestSupport.h"
#include "support/gui/ScriptedAnswers.h"
#include "tests/documents/ImportOldFixture.h"

namespace replaced_table_undo_test {
using testsupport::Answers;
using testsupport::Failures;

class ReplacedTableUndoTest : public ImportOldTest {
protected:
    // An edit of the hop as an editor submits it: undoable through the document.
    void EditAlpha(BData hop, double alpha) {
        auto cmd = Command(5030, 3, Hops());
        cmd->currentItem = hop.GetId();
        BData edited(&Db(), hop.Duplicate());
        edited.SetDouble(HopsField::Alpha, alpha);
        cmd->value = edited.GetId();
        ASSERT_TRUE(Submit(cmd));
    }

    struct Replacement {
        const char* name;
        std::function<bool()> run;
    };
    bool Restore(const char* backup, const char* saveName) {
        return doc->RestoreTableBackup(HopsField::TypeId, backup, saveName);
    }
    bool Merge() { return doc->MergeOldTable(OldFolder(), Db(), HopsField::TypeId); }
};

TEST_F(ReplacedTableUndoTest, AReplacedTableDropsUndoAndRedoSoNoCommandReachesARecordThatTookAFreedHandle) {
    WriteHops(*doc, BackupFolder() + "Hops4.kwmx", {"A", "B", "C"});
    WriteOldTable(HopsField::TypeId);
    const Replacement replacements[] = {
        {"recovery restore", [&] { return Restore("Hops4.kwmx", "HopsBefore.kwmx"); }},
        {"merge of the previous version's table", [&] { return Merge(); }},
    };
    for (const Replacement& r : replacements) {
        SCOPED_TRACE(r.name);
        EditAlpha(Hop(0), 11.0);
        EditAlpha(Hop(1), 12.0);
        ASSERT_TRUE(doc->Undo());
        ASSERT_EQ(doc->GetRedoList().size(), 1u);

        ASSERT_TRUE(r.run());
        EXPECT_TRUE(doc->GetUndoList().empty());
        EXPECT_TRUE(doc->GetRedoList().empty());

        // The freed handles are taken again (by the log, by records made since): no command may
        // run over what holds them now.
        std::vector<BData> added;
        for (const char* name : {"Added since 1", "Added since 2", "Added since 3"}) {
            added.push_back(NewHop(name));
            Hops().TableAddItem(added.back().GetId());
        }
        const std::vector<wxString> names = HopNames(*doc);
        EXPECT_FALSE(doc->Undo());
        EXPECT_FALSE(doc->Redo());
        EXPECT_EQ(HopNames(*doc), names);
        EXPECT_TRUE(Failures().assertions.empty());
        Failures().Clear();
    }
}

// A refused or failed replacement changed nothing: the edit before it still undoes.
TEST_F(ReplacedTableUndoTest, AReplacementThatDidNotHappenKeepsTheLists) {
    WriteHops(*doc, BackupFolder() + "Hops4.kwmx", {"A"});
    testsupport::WriteBytes(BackupFolder() + "Hops2.kwmx", kCutShort);
    struct Case {
        Replacement replacement;
        bool told;
    };
    const Case cases[] = {
        {{"a save name that is a table's file", [&] { return Restore("Hops4.kwmx", "Hops.kwmx"); }}, true},
        {{"an unreadable backup copy", [&] { return Restore("Hops2.kwmx", "HopsBefore.kwmx"); }}, true},
        {{"no previous version's table", [&] { return Merge(); }}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.replacement.name);
        Answers().Reset();
        const double before = Hop(0).GetDouble(HopsField::Alpha);
        EditAlpha(Hop(0), before + 5.0);
        const size_t kept = doc->GetUndoList().size();
        if (c.told) Answers().Press(4);

        EXPECT_FALSE(c.replacement.run());
        EXPECT_EQ(Answers().Pending(), 0u);
        EXPECT_EQ(doc->GetUndoList().size(), kept);
        ASSERT_TRUE(doc->Undo());
        EXPECT_DOUBLE_EQ(Hop(0).GetDouble(HopsField::Alpha), before);
    }
}
}  // namespace
