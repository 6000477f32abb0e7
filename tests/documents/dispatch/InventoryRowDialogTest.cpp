// An inventory row opened from the inventory list: its dialog edits a duplicate of the library
// record; OK stores the change at once and Cancel leaves the record alone, neither on the undo
// list.
#include "corekit/ui/ModalRunner.h"
#include "tests/documents/dispatch/DispatchFixture.h"

namespace dispatchtest {
namespace inventory_row_dialog_test {

class InventoryRowDialogTest : public DispatchTest {};

TEST_F(InventoryRowDialogTest, OkStoresAtOnceAndCancelKeepsTheRecordBothWithoutUndo) {
    const struct {
        const char* name;
        int button;
        double stored;
        std::vector<int> logged;
    } cases[] = {
        {"Cancel", SPanel::kCancelId, 2.0, {}},
        {"OK", SPanel::kOkId, 7.5, {TxEdit}},
    };
    BData hop = Hop(0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        hop.SetDouble(HopsField::Inventory, 2.0);
        const size_t mark = TxMark(Hops());
        auto cmd = OpenCommand(5030, hop);
        cmd->rootTable = Root(*doc, 7488).GetId();
        ModalRunner previous = Modal(c.button, [](SPanel& pane) {
            pane.GetWorkingCopy().SetDouble(HopsField::Inventory, 7.5);
            pane.TransferData(false);
        });
        EXPECT_TRUE(Process(cmd));
        SetModalRunner(previous);
        EXPECT_DOUBLE_EQ(hop.GetDouble(HopsField::Inventory), c.stored);
        EXPECT_EQ(TxSince(Hops(), mark), c.logged);
        EXPECT_TRUE(doc->GetUndoList().empty());
    }
}

}  // namespace
}  // namespace dispatchtest
