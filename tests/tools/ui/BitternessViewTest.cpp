#include <gtest/gtest.h>

#include <wx/filefn.h>

#include "ToolViewFixture.h"
#include "brewing/HopsSchema.h"
#include "brewing_ui/RecordPages.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/SListCtrl.h"
#include "recipe/RecipeBitterness.h"
#include "support/TestSupport.h"
#include "support/gui/WindowActions.h"
#include "tools/BitternessCalculator.h"

// The bitterness calculator's own hop list through its window: hops come from the Hops library
// through the picker, are edited in the Hops dialog and removed whole; the kept record holds
// what the view showed when it closed.
namespace tooltest {
namespace bitterness_view_test {
using testsupport::ScriptedRunner;
using namespace BitternessField;

class BitternessView : public ToolViewTest {
protected:
    // The Hops picker and dialog with their own layouts, as the program has them.
    void SetUp() override {
        ToolViewTest::SetUp();
        AttachRecordPages();
    }
    void AddToLibrary(const wxString& name, double alpha) {
        BData library = Root(*doc, HopsField::TypeId);
        BData hop(&Db(), Db().NewRecordById(HopsField::TypeId));
        hop.SetString(HopsField::Name, name);
        hop.SetDouble(HopsField::Alpha, alpha);
        hop.SetDouble(HopsField::Amount, 1);
        hop.SetDouble(HopsField::BoilTime, 60);
        hop.SetDouble(HopsField::Inventory, 5);  // in stock: the picker may filter on it
        library.TableAddItem(hop.GetId());
    }
    static SPanel* PaneOf(wxWindow* dialog) {
        for (wxWindow* child : dialog->GetChildren())
            if (auto* pane = dynamic_cast<SPanel*>(child)) return pane;
        return nullptr;
    }
    static void Select(SListCtrl* list, long row) {
        list->SelectItem(row, true);
        wxListEvent selected(wxEVT_LIST_ITEM_SELECTED, list->GetId());
        selected.m_itemIndex = row;
        selected.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(selected);
    }
    // Add Hop, picking the library row of that name.
    void PickHop(SView* view, const wxString& name) {
        ScriptedRunner runner([&](wxDialog& dialog) {
            SPanel* pane = PaneOf(&dialog);
            SListCtrl* list = pane ? pane->GetPickList() : nullptr;
            if (!list) return int{SPanel::kCancelId};
            for (long row = 0; row < list->GetItemCount(); ++row)
                if (BData(&Db(), list->RecordAt(row)).GetStringValue(HopsField::Name) == name) Select(list, row);
            return int{SPanel::kOkId};
        });
        testsupport::Click(view, 7735);
    }
    static SListCtrl* HopList(SView* view) { return dynamic_cast<SListCtrl*>(SPanel::FindControl(view, BitternessField::Hops)); }
    static bool Enabled(SView* view, int id) {
        wxWindow* control = SPanel::FindControl(view, id);
        return control && control->IsEnabled();
    }
    // The texts of a row, to find the name, IBU and share among the list's columns.
    static wxString RowText(SListCtrl* list, long row) {
        wxString text;
        for (int column = 0; column < list->GetColumnCount(); ++column) {
            wxListItem item;
            item.SetMask(wxLIST_MASK_TEXT);
            list->GetColumn(column, item);
            text += item.GetText() + "|";
        }
        for (int column = 0; column < list->GetColumnCount(); ++column) text += list->GetItemText(row, column) + "|";
        return text;
    }
};

TEST_F(BitternessView, HopsArePickedEditedAndDeletedWithoutLeaks) {
    AddToLibrary("Kettle Cascade", 5.5);
    AddToLibrary("Kettle Saaz", 3.5);
    CloseView(Open(TypeId));  // the kept record exists from here on
    const size_t blocks = Db().BlockCount();

    SView* view = Open(TypeId);
    ASSERT_NE(view, nullptr);
    SListCtrl* list = HopList(view);
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(Enabled(view, 7736));
    EXPECT_FALSE(Enabled(view, 7737));

    PickHop(view, "Kettle Cascade");
    PickHop(view, "Kettle Saaz");
    ASSERT_EQ(list->GetItemCount(), 2);
    EXPECT_EQ(list->GetFirstSelected(), 1) << "the new row is selected";
    EXPECT_TRUE(Enabled(view, 7736));
    EXPECT_NE(list->RecordAt(0), 0) << "the tool's hop rows are selectable records";

    // Edit the second hop: 2 oz instead of 1.
    Select(list, 1);
    wxString title;
    {
        ScriptedRunner runner([&](wxDialog& dialog) {
            title = dialog.GetTitle();
            SPanel* pane = PaneOf(&dialog);
            if (!pane) return int{SPanel::kCancelId};
            pane->GetWorkingCopy().SetDouble(HopsField::Amount, 2);
            return int{SPanel::kOkId};
        });
        testsupport::Click(view, 7736);
    }
    EXPECT_EQ(title, ResourceText(HopsField::TypeId, Fid::ResShortName));
    EXPECT_EQ(list->GetFirstSelected(), 1);

    // The rows show each hop's name and IBU as a recipe's list does; the share of the hop weight
    // (1 oz and 2 oz: 33.3 and 66.7 %) is written into each hop.
    const BData& copy = view->GetForm()->GetWorkingCopy();
    const BData second(&Db(), list->RecordAt(1));
    const double saazIbu = CalcHopIbuForBoil(second, false, 0, 1.048, 640, 100);
    wxString ibuText;
    ibuText.Printf("%.1f", saazIbu);
    const wxString row = RowText(list, 1);
    EXPECT_TRUE(row.Contains("Kettle Saaz")) << row;
    EXPECT_TRUE(row.Contains(ibuText)) << row << " lacks " << ibuText;
    EXPECT_NEAR(second.GetDouble(HopsField::Percent), 200.0 / 3, 1e-9);
    EXPECT_NEAR(BData(&Db(), list->RecordAt(0)).GetDouble(HopsField::Percent), 100.0 / 3, 1e-9);
    EXPECT_NEAR(copy.GetDouble(TotalIbu), saazIbu + CalcHopIbuForBoil(BData(&Db(), list->RecordAt(0)), false, 0,
                                                                       1.048, 640, 100), 1e-9);

    // Delete the first: the other row is selected.
    const int first = list->RecordAt(0);
    Select(list, 0);
    testsupport::Click(view, 7737);
    ASSERT_EQ(list->GetItemCount(), 1);
    EXPECT_EQ(list->GetFirstSelected(), 0);
    EXPECT_FALSE(Db().Exists(first)) << "the removed hop is released";

    // The kept record takes what the view showed when it closes.
    CloseView(view);
    BData kept(&Db(), doc->FindToolRecord(TypeId));
    BData hops(&Db(), kept.GetInt(BitternessField::Hops));
    ASSERT_EQ(hops.TableSize(), 1);
    BData keptHop(&Db(), hops.TableGetAt(0));
    EXPECT_EQ(keptHop.GetStringValue(HopsField::Name), "Kettle Saaz");
    EXPECT_EQ(keptHop.GetDouble(HopsField::Amount), 2);
    // One hop record more (with the blocks of its texts) and the kept table's item storage,
    // which the table keeps once it has held an item: nothing else is left behind.
    EXPECT_GT(Db().BlockCount(), blocks + 1);
    hops.TableRemoveItem(keptHop.GetId());
    keptHop.Delete();
    EXPECT_EQ(Db().BlockCount(), blocks + 1);
}

TEST_F(BitternessView, ActivatingARowEditsItAndDeletingTheOnlyHopTurnsTheButtonsOff) {
    AddToLibrary("Kettle Cascade", 5.5);
    SView* view = Open(TypeId);
    ASSERT_NE(view, nullptr);
    PickHop(view, "Kettle Cascade");
    SListCtrl* list = HopList(view);
    ASSERT_EQ(list->GetItemCount(), 1);
    EXPECT_TRUE(Enabled(view, 7737));
    // Activating the row edits that hop as the edit button does; Cancel changes nothing.
    int dialogs = 0;
    {
        ScriptedRunner runner([&](wxDialog&) {
            ++dialogs;
            return int{SPanel::kCancelId};
        });
        wxListEvent activated(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
        activated.m_itemIndex = 0;
        activated.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(activated);
    }
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(list->GetItemCount(), 1);
    testsupport::Click(view, 7737);
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_EQ(list->GetFirstSelected(), -1);
    EXPECT_FALSE(Enabled(view, 7736));
    EXPECT_FALSE(Enabled(view, 7737));
    EXPECT_EQ(view->GetForm()->GetWorkingCopy().GetDouble(TotalIbu), 0);
}
}  // namespace
}  // namespace tooltest
