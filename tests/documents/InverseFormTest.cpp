// Every kind of command leaves itself in the form that reverses it, and each perform, undo and
// redo logs exactly its own transactions, so the table files reloaded give the library in memory.
#include <functional>

#include "brewing/GenericFieldIds.h"
#include "support/TestSupport.h"
#include "tests/documents/CommandFixture.h"

namespace inverse_form_test {
// The pair a command carries after a step. It tells what the next undo or redo will do, because
// the same command object is run again each time.
struct Form {
    int commandId;
    int opKind;
};

// Declared ahead because the two types need each other: the functions in a case take the fixture,
// and the fixture takes the case as its parameter type.
class InverseForms;

// One row of the table. The build function prepares a command without running it, and the forms,
// transactions and check describe the state after each step.
struct InverseCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // Builds the command on the fixture; the table whose log it writes.
    std::function<std::unique_ptr<BCommand>(InverseForms&, BData& loggedRoot)> build;
    Form performed;
    Form undone;
    Form redone;  // a cut undone has become the delete 5034
    std::vector<int> performTx;  // transaction types a perform (and a redo) appends
    std::vector<int> undoTx;
    // Runs after all three steps; the flag is true only after the undo, so perform and redo must
    // satisfy the same expectations.
    std::function<void(InverseForms&, const BCommand&, bool undone)> check;
};

// Sets up the records the commands work on: two recipe folders, the first with two recipes, and a
// hop with a known stock.
class InverseForms : public CommandTest, public ::testing::WithParamInterface<InverseCase> {
public:
    BData folderA, folderB, recipe1, recipe2;
    int hop = 0;
    double hopInventory = 0;
    wxString hopName;

protected:
    // The stock is changed on a duplicate that is then applied with EditItem, the way the Edit
    // case works too. The duplicate belongs to this method and is deleted once its content has
    // been taken over.
    void SetUp() override {
        CommandTest::SetUp();
        folderA = NewFolder(Recipes(), "Ales");
        folderB = NewFolder(Recipes(), "Lagers");
        recipe1 = NewRecipe(folderA, "Pale Ale");
        recipe2 = NewRecipe(folderA, "Brown Ale");
        BData first = Hop(1);
        BData stocked(&Db(), first.Duplicate());
        stocked.SetDouble(GenericId::Inventory, 2.75);
        Hops().EditItem(first.GetId(), stocked.GetId());
        stocked.Delete();
        hop = first.GetId();
        // Read back only after the edit, so this is 2.75, the value that undoing ClearInventory
        // must restore.
        hopInventory = first.GetDouble(GenericId::Inventory);
        hopName = first.GetName();
    }
    // The records are views of the document's database, which the base's tear-down deletes.
    void TearDown() override {
        folderA = folderB = recipe1 = recipe2 = BData();
        CommandTest::TearDown();
    }
};

using K = std::vector<int>;

// In the rows that add or delete records, kind 1 is the form whose next run adds and kind 4 the
// form whose next run deletes. Delete starts as 4, leaves itself as 1, becomes 4 again when undone
// and 1 when redone. Copy, Edit, Rename, Move and ClearInventory keep one form throughout, as
// running them again either repeats or reverses them.
const InverseCase kCases[] = {
    {"Add",
     [](InverseForms& t, BData& root) {
         root = t.Hops();
         auto cmd = t.Command(7442, 1, t.Hops());
         cmd->currentItem = t.NewHop("Fresh Hop").GetId();
         return cmd;
     },
     {5034, 4}, {5034, 1}, {5034, 4}, K{TxAdd}, K{TxDelete},
     [](InverseForms& t, const BCommand& cmd, bool undone) {
         EXPECT_EQ(t.Hops().TableIndexOf(cmd.currentItem) >= 0, !undone);
         // After the undo the hop is no longer in the table, so there is nothing to select and the
         // value is 0.
         EXPECT_EQ(cmd.selectRecordAfter, undone ? 0 : cmd.currentItem);
     }},
    {"Delete",
     [](InverseForms& t, BData& root) {
         root = t.Hops();
         auto cmd = t.Command(7370, 4, t.Hops());
         // The selection is said to start at row 1, from which the check below derives row 0 as
         // the one to select afterwards.
         t.Select(*cmd, {t.hop}, 1);
         return cmd;
     },
     {7370, 1}, {5034, 4}, {5034, 1}, K{TxDelete}, K{TxAdd},
     [](InverseForms& t, const BCommand& cmd, bool undone) {
         EXPECT_EQ(t.Hops().TableIndexOf(t.hop) >= 0, undone);
         EXPECT_TRUE(t.Record(t.hop).IsValid()) << "a deleted record stays in the command";
         if (!undone) {
             EXPECT_EQ(cmd.selectRowAfter, 0) << "the row before the first selected one";
         }
     }},
    {"Cut",
     [](InverseForms& t, BData& root) {
         // The command works on a folder, but the transactions of a folder's recipes go to the log
         // of the root table, so that is the one to watch.
         root = t.Recipes();
         auto cmd = t.Command(7366, 4, t.folderA);
         t.Select(*cmd, {t.recipe1.GetId(), t.recipe2.GetId()}, 0);
         return cmd;
     },
     {7366, 1}, {5034, 4}, {5034, 1}, K{TxDelete, TxDelete}, K{TxAdd, TxAdd},
     [](InverseForms& t, const BCommand& cmd, bool undone) {
         EXPECT_EQ(t.folderA.TableSize(), undone ? 2 : 0);
         // Undoing a cut leaves the clipboard type alone, so the check is the same in both
         // directions.
         EXPECT_EQ(t.doc->clipboardType, RecipeField::TypeId);
         if (undone) {
             EXPECT_EQ(cmd.selectRecordAfter, -1) << "the selection is selected again";
         }
     }},
    {"Copy",
     [](InverseForms& t, BData& root) {
         root = t.Hops();
         auto cmd = t.Command(7367, 0, t.Hops());
         t.Select(*cmd, {t.hop});
         return cmd;
     },
     {7367, 0}, {7367, 0}, {7367, 0}, K{}, K{},
     [](InverseForms& t, const BCommand&, bool) {
         // Copying changes no table and so logs nothing. The file is there after the undo as well:
         // undo does not take back what is on the clipboard.
         EXPECT_TRUE(wxFileExists(t.doc->GetClipboardPath()));
         EXPECT_EQ(t.doc->clipboardType, HopsField::TypeId);
     }},
    {"Edit",
     [](InverseForms& t, BData& root) {
         root = t.Hops();
         auto cmd = t.Command(5030, 3, t.Hops());
         cmd->currentItem = t.hop;
         cmd->selectionCount = 1;
         BData edited(&t.Db(), t.Record(t.hop).Duplicate());
         edited.SetString(HopsField::Name, wxString("Edited Hop"));
         // The command refers to a duplicate with the new content. Performing exchanges the
         // contents of the two records, which is why the same form both edits and restores.
         cmd->value = edited.GetId();
         return cmd;
     },
     {5030, 3}, {5030, 3}, {5030, 3}, K{TxEdit}, K{TxEdit},
     [](InverseForms& t, const BCommand& cmd, bool undone) {
         EXPECT_EQ(t.Record(t.hop).GetName(), undone ? t.hopName : wxString("Edited Hop"));
         EXPECT_EQ(t.Record(cmd.value).GetName(), undone ? wxString("Edited Hop") : t.hopName)
             << "the command holds the other content";
     }},
    {"Rename",
     [](InverseForms& t, BData& root) {
         root = t.Recipes();
         auto cmd = t.Command(5039, 0, t.Recipes());
         cmd->currentItem = t.folderA.GetId();
         cmd->newName = "Strong Ales";
         return cmd;
     },
     {5039, 0}, {5039, 0}, {5039, 0}, K{TxRename}, K{TxRename},
     [](InverseForms& t, const BCommand& cmd, bool undone) {
         EXPECT_EQ(t.folderA.TGetName(), undone ? "Ales" : "Strong Ales");
         // The name not in use waits in the command: after the perform it holds "Ales", ready for
         // the undo.
         EXPECT_EQ(cmd.newName, undone ? "Strong Ales" : "Ales");
     }},
    {"Move",
     [](InverseForms& t, BData& root) {
         root = t.Recipes();
         auto cmd = t.Command(5, 5, t.folderA);
         t.Select(*cmd, {t.recipe1.GetId()});
         cmd->targetDb = &t.Db();
         // Each run moves the recipe from itemTable to targetTable and then exchanges the two, so
         // the next run carries it back. Every run logs a delete followed by an add.
         cmd->targetTable = t.folderB.GetId();
         return cmd;
     },
     {5, 5}, {5, 5}, {5, 5}, K{TxDelete, TxAdd}, K{TxDelete, TxAdd},
     [](InverseForms& t, const BCommand& cmd, bool undone) {
         const BData& from = undone ? t.folderA : t.folderB;
         const BData& to = undone ? t.folderB : t.folderA;
         EXPECT_GE(from.TableIndexOf(t.recipe1.GetId()), 0);
         EXPECT_LT(to.TableIndexOf(t.recipe1.GetId()), 0);
         EXPECT_EQ(cmd.itemTable, from.GetId()) << "source and destination exchanged";
         EXPECT_EQ(cmd.targetTable, to.GetId());
         EXPECT_EQ(cmd.currentItem, t.recipe1.GetId());
     }},
    {"CopyToFolder",
     [](InverseForms& t, BData& root) {
         root = t.Recipes();
         auto cmd = t.Command(5, 6, t.folderA);
         t.Select(*cmd, {t.recipe1.GetId(), t.recipe2.GetId()});
         cmd->targetDb = &t.Db();
         cmd->targetTable = t.folderB.GetId();
         return cmd;
     },
     {5034, 4}, {5034, 1}, {5034, 4}, K{TxAdd, TxAdd}, K{TxDelete, TxDelete},
     [](InverseForms& t, const BCommand& cmd, bool undone) {
         EXPECT_EQ(t.folderA.TableSize(), 2) << "the copied recipes stay where they were";
         EXPECT_EQ(t.folderB.TableSize(), undone ? 0 : 2);
         // Once the copies exist, the command turns into an add to the destination: its table is
         // now folderB and its selection names the copies, so an undo deletes those and not the
         // originals.
         EXPECT_EQ(cmd.itemTable, t.folderB.GetId());
         const std::vector<int> placed = t.SelectionItems(cmd);
         EXPECT_EQ(placed.front(), cmd.currentItem);
         EXPECT_NE(placed.front(), t.recipe1.GetId()) << "the selection lists the copies";
     }},
    {"ClearInventory",
     [](InverseForms& t, BData& root) {
         root = t.Hops();
         // The command is given the inventory list, yet the edit is logged by the hops, since the
         // list only refers to records that belong to the library tables.
         auto cmd = t.Command(7489, 4, t.Record(t.Db().GetTable(7488)));
         t.Select(*cmd, {t.hop});
         return cmd;
     },
     {7489, 4}, {7489, 4}, {7489, 4}, K{TxEdit}, K{TxEdit},
     [](InverseForms& t, const BCommand& cmd, bool undone) {
         // The old amounts are kept only while the stock is cleared; the undo puts them back and
         // drops them.
         EXPECT_EQ(cmd.savedValues.has_value(), !undone);
         EXPECT_DOUBLE_EQ(t.Record(t.hop).GetDouble(GenericId::Inventory), undone ? t.hopInventory : 0.0);
     }},
};

// Runs one command through perform, undo and redo, and compares form, log, effect and files after
// every step. The redo expects the transactions of the perform but has a form of its own, because
// a cut or delete comes back from its undo with another command id.
TEST_P(InverseForms, PerformUndoRedoLeaveTheInverseAndLogOnlyTheirOwnSteps) {
    const InverseCase& c = GetParam();
    BData root;
    std::unique_ptr<BCommand> owned = c.build(*this, root);
    // The owning pointer is handed to Submit, so the later steps read the command through this
    // one, which relies on the document keeping the command in its undo list.
    BCommand* cmd = owned.get();
    const auto step = [&](const char* what, const std::function<bool()>& run, Form form, const K& tx, bool undone) {
        SCOPED_TRACE(what);
        // A fresh mark for each step, so that the comparison sees only what that step appended.
        const size_t mark = TxMark(root);
        // A failed assertion leaves only this lambda; the steps after it still run and report
        // under their own trace.
        ASSERT_TRUE(run());
        EXPECT_EQ(cmd->commandId, form.commandId);
        EXPECT_EQ(cmd->opKind, form.opKind);
        EXPECT_EQ(TxSince(root, mark), tx);
        c.check(*this, *cmd, undone);
        ExpectFilesMatchMemory();
    };
    step("perform", [&] { return Submit(owned); }, c.performed, c.performTx, false);
    step("undo", [&] { return doc->Undo(); }, c.undone, c.undoTx, true);
    step("redo", [&] { return doc->Redo(); }, c.redone, c.performTx, false);
    // Undo and redo reuse the one command and must not add another entry.
    EXPECT_EQ(doc->GetUndoList().size(), 1u);
    EXPECT_TRUE(testsupport::Failures().assertions.empty()) << testsupport::JoinedLines(testsupport::Failures().assertions);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, InverseForms, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<InverseCase>& info) { return info.param.name; });
}  // namespace
