// A long run of random commands, undos and redos on a small library: the table files with their
// logs always give back the library in memory, and under the sanitizers nothing a command holds
// leaks or is freed twice.
#include <random>

#include "brewing/GenericFieldIds.h"
#include "support/TestSupport.h"
#include "tests/documents/CommandFixture.h"

namespace command_script_test {
class CommandScript : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        folders = {Recipes(), NewFolder(Recipes(), "Ales"), NewFolder(Recipes(), "Lagers")};
        NewRecipe(folders[1], "Mild");
        NewRecipe(folders[2], "Pils");
    }
    // The folders are views of the document's database, which the base's tear-down deletes.
    void TearDown() override {
        folders.clear();
        CommandTest::TearDown();
    }

    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng); }
    BData PickFolder() { return folders[Pick(static_cast<int>(folders.size()))]; }
    // A recipe of the folder, 0 when it holds none.
    int PickRecipe(const BData& folder) {
        std::vector<int> recipes;
        for (int item : folder.TableItems())
            if (!Record(item).IsTable()) recipes.push_back(item);
        return recipes.empty() ? 0 : recipes[Pick(static_cast<int>(recipes.size()))];
    }
    int PickHop() { return Hops().TableSize() ? Hops().TableGetAt(Pick(Hops().TableSize())) : 0; }

    // One random change; false when there was nothing to change or the document refused it.
    bool RandomCommand() {
        std::unique_ptr<BCommand> cmd;
        switch (Pick(8)) {
        case 0:
            cmd = Command(5035, 1, Hops());
            cmd->currentItem = NewHop("Scripted", Pick(100)).GetId();
            break;
        case 1:
        case 2: {
            const int first = PickHop(), second = PickHop();
            if (!first) return false;
            cmd = Command(Pick(2) ? 7370 : 7366, 4, Hops());
            if (first == second)
                Select(*cmd, {first}, Pick(5));
            else
                Select(*cmd, {first, second}, Pick(5));
            break;
        }
        case 3: {
            const int hop = PickHop();
            if (!hop) return false;
            cmd = Command(5030, 3, Hops());
            cmd->currentItem = hop;
            BData edited(&Db(), Record(hop).Duplicate());
            edited.SetDouble(HopsField::Alpha, Pick(200) / 10.0);
            cmd->value = edited.GetId();
            break;
        }
        case 4: {
            const BData from = PickFolder();
            const int recipe = PickRecipe(from);
            if (!recipe) return false;
            cmd = Command(5, Pick(2) ? 5 : 6, from);
            Select(*cmd, {recipe});
            cmd->targetDb = &Db();
            cmd->targetTable = PickFolder().GetId();
            break;
        }
        case 5: {
            const BData in = PickFolder();
            const int recipe = PickRecipe(in);
            if (!recipe) return false;
            cmd = Command(5039, 0, in);
            cmd->currentItem = recipe;
            cmd->newName = wxString::Format("Renamed %d", Pick(1000));
            break;
        }
        case 6: {
            const int hop = PickHop();
            if (!hop) return false;
            cmd = Command(7489, 4, Record(Db().GetTable(7488)));
            Select(*cmd, {hop});
            break;
        }
        default:
            cmd = Command(7367, 0, Hops());
            if (!PickHop()) return false;
            Select(*cmd, {PickHop()});
            break;
        }
        return Submit(cmd);
    }

    std::vector<BData> folders;
    std::mt19937 rng{37};
};

TEST_F(CommandScript, AHundredRandomCommandsWithUndoAndRedoReloadAsTheLibraryInMemory) {
    int performed = 0, undone = 0, redone = 0;
    for (int step = 0; step < 100; ++step) {
        const int what = Pick(10);
        if (what < 5)
            performed += RandomCommand();
        else if (what < 8)
            undone += doc->Undo();
        else
            redone += doc->Redo();
    }
    EXPECT_GT(performed, 20);
    EXPECT_GT(undone, 10);
    EXPECT_GT(redone, 5);
    EXPECT_TRUE(testsupport::Failures().assertions.empty())
        << testsupport::JoinedLines(testsupport::Failures().assertions);
    ExpectFilesMatchMemory();
    // Every step undone back to the start still reloads as the library in memory.
    while (!doc->GetUndoList().empty()) {
        const BCommand& last = *doc->GetUndoList().back();
        const int id = last.commandId, kind = last.opKind;
        ASSERT_TRUE(doc->Undo()) << "command " << id << " kind " << kind;
    }
    ExpectFilesMatchMemory();
}
}  // namespace
