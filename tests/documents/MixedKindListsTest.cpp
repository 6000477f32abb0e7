// The document's lists of several record kinds: a recipe's ingredients and the inventory's
// references to the libraries. Each shows every record of the kinds it holds; a row whose
// handle was freed and taken by a record of another kind (a recipe, a profile, a folder) shows
// nothing, though the list was not reloaded.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <wx/frame.h>

#include "brewing/HopsSchema.h"
#include "brewing/IngredientTypes.h"
#include "brewing/StyleSchema.h"
#include "corekit/data/BDb.h"
#include "corekit/ui/SListCtrl.h"
#include "recipe/RecipeSchema.h"
#include "tests/documents/LibraryFixture.h"

namespace mixed_kind_lists_test {
namespace R = RecipeField;
// Builds a list control over a table of mixed record kinds, checks that each row leads to a record
// with text, then frees the record behind one row and lets a record of a foreign kind take its
// handle. That row must then give handle 0, no text and no selected record. Both tables are run
// against each taker, and a round removes what it added so that the next starts from the same
// table. The list has to exist before the hop is freed, or it would hold no outdated row.
constexpr int kInventoryList = 7488;

// Every column's text of the row, one after the other.
wxString RowText(const SListCtrl& list, long row) {
    wxString text;
    for (int column = 0; column < list.GetColumnCount(); ++column) text += list.GetItemText(row, column);
    return text;
}

class MixedKindListsTest : public LibraryTest {};

TEST_F(MixedKindListsTest, ShowEveryHeldKindAndNoRecordOfAnotherKindOnAReusedHandle) {
    auto doc = LoadedDocument();
    BDb& db = doc->GetDb();
    // Loading leaves the inventory table empty, so without this call its list would show the added
    // hop alone and miss the other kinds.
    KWDocument::RefillInventoryList(&db);
    const BData recipe(&db, BData(&db, db.GetTable(R::TypeId)).TableGetAt(0));
    const struct {
        const char* list;
        int table;
    } lists[] = {
        {"recipe ingredients", recipe.GetLink(R::Ingredients)},
        {"inventory", db.GetTable(kInventoryList)},
    };
    // Functions rather than ready records: a taker must be created after the hop is freed, or it
    // would get a different handle.
    const struct {
        const char* record;
        std::function<int()> make;
    } takers[] = {
        {"a recipe", [&] { return db.NewRecordById(R::TypeId); }},
        {"a style profile", [&] { return db.NewRecordById(StyleField::TypeId); }},
        {"a folder of hops", [&] { return db.NewTable(HopsField::TypeId, HopsField::TypeId, L"Folder", true, 16); }},
    };
    const std::set<int> everyKind(IngredientTypes().begin(), IngredientTypes().end());
    auto* frame = new wxFrame(nullptr, wxID_ANY, "lists", wxPoint(0, 0), wxSize(600, 400));
    for (const auto& l : lists) {
        for (const auto& taker : takers) {
            SCOPED_TRACE(std::string(l.list) + ", the handle taken by " + taker.record);
            BData source(&db, l.table);
            BData hop(&db, db.NewRecordById(HopsField::TypeId));
            hop.SetString(HopsField::Name, "Reused Hop");
            source.TableAppend(hop.GetId());
            SListColumns* columns = db.GetColumnsMapped(source.GetInt(Fid::TableType));
            ASSERT_NE(columns, nullptr);
            auto list = std::make_unique<SListCtrl>(source, columns, frame, wxID_ANY);
            ASSERT_EQ(list->GetItemCount(), source.TableSize());
            std::set<int> kinds;
            long hopRow = -1;
            for (long row = 0; row < list->GetItemCount(); ++row) {
                const int handle = list->RecordAt(row);
                ASSERT_NE(handle, 0) << "row " << row;
                EXPECT_FALSE(RowText(*list, row).empty()) << "row " << row;
                kinds.insert(BData(&db, handle).GetSchemaId());
                if (handle == hop.GetId()) hopRow = row;
            }
            EXPECT_EQ(kinds, everyKind);
            ASSERT_GE(hopRow, 0);

            const int freed = hop.GetId();
            // Taken out of the table before it is deleted, so the table does not refer to the
            // intruder afterwards; only the list still has the row.
            source.TableRemoveItem(freed);
            hop.Delete();
            BData intruder(&db, taker.make());
            // With any other handle the checks below would pass merely because the old one is
            // dead.
            ASSERT_EQ(intruder.GetId(), freed) << "a freed handle is taken again first";
            EXPECT_EQ(list->RecordAt(hopRow), 0);
            EXPECT_EQ(RowText(*list, hopRow), "");
            list->SelectItem(static_cast<int>(hopRow), true);
            EXPECT_EQ(list->GetSelectedRecord(), 0);
            // Deleting the child window first detaches it from the frame, which then does not
            // delete it a second time.
            list.reset();
            intruder.Delete();
        }
    }
    frame->Destroy();
}
}  // namespace
