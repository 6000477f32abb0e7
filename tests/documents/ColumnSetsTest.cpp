/*
 * Checks how a document's list column sets start out, get saved to KWCols.BX2 and are read back,
 * also from the older KWCols.BXX and from damaged or outdated entries. The sets are ready once
 * MakeDocument returns, so a test writes its files into DataFolder() first, then makes the
 * document and looks at the sets in its database. Shape turns a set into a plain SetShape value
 * that can outlive the document, which lets two documents be compared across a save.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <wx/filefn.h>

#include "corekit/services/Corekit.h"
#include "support/ScratchFolder.h"
#include "support/TestSupport.h"
#include "tests/documents/ColumnSetTypes.h"
#include "tests/documents/DocumentFixture.h"

namespace column_sets_test {
using testsupport::ReadBytes;
using testsupport::WriteBytes;

// The two vectors run in parallel: widthChars[i] is the width of fields[i] in character cells, not
// pixels. Sort keys are not part of the shape, so tests that care about them read GetSortOrder
// separately.
struct SetShape {
    std::vector<int> fields;
    std::vector<int> widthChars;
    int current = 0;
    bool operator==(const SetShape&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SetShape. It indexes both vectors by the size of fields.
void PrintTo(const SetShape& shape, std::ostream* os) {
    for (size_t i = 0; i < shape.fields.size(); ++i) *os << shape.fields[i] << ":" << shape.widthChars[i] << " ";
    *os << "current " << shape.current;
}

// A null set gives an empty shape with current 0, so a missing set shows up as a failed comparison
// instead of a crash.
SetShape Shape(const SListColumns* set) {
    SetShape shape;
    if (!set) return shape;
    set->GetColumns(shape.fields, shape.widthChars);
    shape.current = set->GetCurrentColumn();
    return shape;
}

class ColumnSets : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        m_savedCharWidth = Corekit::Get().m_xpix;
        // The files hold pixels and the expected shapes hold characters, so the cell width is
        // pinned to make the numbers exact: 160 pixels read as 20 cells. The setting is global,
        // hence the restore in TearDown.
        Corekit::Get().m_xpix = 8;
    }
    void TearDown() override {
        Corekit::Get().m_xpix = m_savedCharWidth;
        DocumentTest::TearDown();
    }
    // Shapes come in the order of kColumnSetTypes, so two results can be compared position by
    // position.
    std::vector<SetShape> AllSets(KWDocument& doc) {
        std::vector<SetShape> shapes;
        for (int type : kColumnSetTypes) shapes.push_back(Shape(doc.GetDb().GetColumns(type)));
        return shapes;
    }

private:
    int m_savedCharWidth = 8;
};

TEST_F(ColumnSets, FirstStartGivesTheDefaults) {
    auto doc = MakeDocument();
    BDb& db = doc->GetDb();
    for (int type : kColumnSetTypes) EXPECT_NE(db.GetColumns(type), nullptr) << type;
    EXPECT_EQ(Shape(db.GetColumns(7391)), (SetShape{{6852, 6854, 6855, 6857, 6853}, {25, 10, 10, 12, 15}, 0}));
    // Ingredient lists use the set of 8518 and sort by the brewing order.
    SListColumns* ingredients = db.GetColumnsMapped(7405);
    // This compares pointers: the mapped lookup must give the very object of 8518, although
    // GetColumns(7405) is non-null as well.
    EXPECT_EQ(ingredients, db.GetColumns(8518));
    EXPECT_EQ(ingredients->GetCurrentColumn(), 3);
    EXPECT_EQ(ingredients->GetSortOrder().front(), 8410);
    // The archive lists the newest entry first.
    EXPECT_FALSE(db.GetColumns(9057)->IsSortAscending());
    // A descending key is the negated field id, so -9059 sorts by field 9059 downwards.
    EXPECT_EQ(db.GetColumns(9057)->GetSortOrder().front(), -9059);
    EXPECT_EQ(Shape(db.GetColumns(7432)).fields, (std::vector<int>{7123, 7127, 7128, 7129}));
}

TEST_F(ColumnSets, SavedSetsReadBackTheSame) {
    std::vector<SetShape> saved;
    {
        auto doc = MakeDocument();
        SListColumns* hops = doc->GetDb().GetColumns(7403);
        // Only 6859 is given a width. 6866 falls back to 10, which is why the last check expects
        // {40, 10}.
        hops->SetColumns({6859, 6866}, nullptr, {6859}, {40});
        hops->SetCurrentColumn(1);
        doc->SaveListColumns();
        saved = AllSets(*doc);
    }
    const std::string file = ReadBytes(DataFolder() + "KWCols.BX2");
    // One four-line entry per set, changed or not.
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 4 * 29);
    EXPECT_FALSE(wxFileExists(DataFolder() + "KWCols.BX2.tmp"));
    auto again = MakeDocument();
    EXPECT_EQ(AllSets(*again), saved);
    EXPECT_EQ(Shape(again->GetDb().GetColumns(7403)), (SetShape{{6859, 6866}, {40, 10}, 1}));
}

TEST_F(ColumnSets, OlderFileMigratesWithoutSortKeys) {
    // An entry is the type, the column count, the current column and then the columns. The older
    // format has field and width pairs; KWCols.BX2 adds a sort key after each width.
    WriteBytes(DataFolder() + "KWCols.BXX", "7391,\n2,\n1,\n6852,160,6854,95,\n");
    auto doc = MakeDocument();
    SListColumns* notes = doc->GetDb().GetColumns(7391);
    // 95 pixels at 8 per cell read as 11 cells.
    EXPECT_EQ(Shape(notes), (SetShape{{6852, 6854}, {20, 11}, 1}));
    // Without stored keys the order starts with the current column, here index 1, which is 6854.
    EXPECT_EQ(notes->GetSortOrder(), (std::vector<int>{6854, 6852}));
    doc->SaveListColumns();
    ASSERT_TRUE(wxFileExists(DataFolder() + "KWCols.BX2"));
    // With the older file gone, the second document can get these columns only from the file just
    // saved.
    wxRemoveFile(DataFolder() + "KWCols.BXX");
    auto again = MakeDocument();
    EXPECT_EQ(Shape(again->GetDb().GetColumns(7391)), (SetShape{{6852, 6854}, {20, 11}, 1}));
}

TEST_F(ColumnSets, NewerFileWinsOverTheOlderOne) {
    WriteBytes(DataFolder() + "KWCols.BXX", "7391,\n1,\n0,\n6853,80,\n");
    WriteBytes(DataFolder() + "KWCols.BX2", "7391,\n1,\n0,\n6857,80,6857,\n");
    auto doc = MakeDocument();
    // The result is 6857 alone, so the older file's 6853 is not merged in.
    EXPECT_EQ(Shape(doc->GetDb().GetColumns(7391)).fields, std::vector<int>{6857});
}

// Four sound entries, then a damaged fifth.
TEST_F(ColumnSets, ReadingStopsAtTheFirstDamagedEntry) {
    struct Case {
        const char* fifth;
        int fifthType;
        SetShape fifthAfter;
    };
    const Case cases[] = {
        // Read up to the damage (a stray character where the line must end): what was read stays.
        {"7423,\n2,\n0,\n6989,80,6989,6990,88,6990;", 7423, {{6989, 6990}, {10, 11}, 0}},
        // The ingredient list left empty gets its repair defaults, the item column 3 wide.
        {"8518,\n2,x", 8518, {{7236, 7238, 7237, 8410, 7239, 9515}, {11, 43, 8, 3, 8, 8}, 3}},
        // So does the cloud list, with its table defaults.
        {"8717,\n3,x", 8717, {{7174, 7193, 7218, 7195, 8713, 8714, 8784}, {25, 10, 20, 10, 8, 7, 8}, 0}},
    };
    const std::string sound = "7391,\n1,\n0,\n6852,80,6852,\n7403,\n1,\n0,\n6859,80,6859,\n"
                              "7406,\n1,\n0,\n6873,80,6873,\n7421,\n1,\n0,\n6977,80,6977,\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fifthType);
        WriteBytes(DataFolder() + "KWCols.BX2", sound + c.fifth + "\n7426,\n1,\n0,\n7007,80,7007,\n");
        auto doc = MakeDocument();
        BDb& db = doc->GetDb();
        EXPECT_EQ(Shape(db.GetColumns(7391)), (SetShape{{6852}, {10}, 0}));
        EXPECT_EQ(Shape(db.GetColumns(7421)), (SetShape{{6977}, {10}, 0}));
        EXPECT_EQ(Shape(db.GetColumns(c.fifthType)), c.fifthAfter);
        // Entries after the damage are not read: yeast keeps its defaults.
        EXPECT_EQ(Shape(db.GetColumns(7426)).fields.size(), 7u);
    }
}

TEST_F(ColumnSets, RepairsAfterReading) {
    WriteBytes(DataFolder() + "KWCols.BX2",
               "7372,\n2,\n1,\n7174,80,7174,7177,72,7177,\n"
               "8518,\n2,\n0,\n7236,88,8410,7238,88,7237,\n"
               "9361,\n3,\n0,\n9354,80,9354,9355,80,9355,9356,80,9356,\n"
               "9681,\n1,\n0,\n6980,88,6980,\n"
               "8168,\n1,\n0,\n7007,88,7007,\n");
    auto doc = MakeDocument();
    BDb& db = doc->GetDb();
    // 7177 is replaced by 9788 in place and keeps its width, 72 / 8 = 9.
    EXPECT_EQ(Shape(db.GetColumns(7372)), (SetShape{{7174, 9788}, {10, 9}, 1}));
    // 9515 is appended with width 8, and the current column becomes 3 although the file says 0.
    EXPECT_EQ(Shape(db.GetColumns(8518)), (SetShape{{7236, 7238, 9515}, {11, 11, 8}, 3}));
    // 9355 and 9356 give way to 9471 and 9472 at their old widths, and 9533 is added with width 5.
    EXPECT_EQ(Shape(db.GetColumns(9361)), (SetShape{{9354, 9471, 9472, 9533}, {10, 10, 10, 5}, 0}));
    EXPECT_EQ(Shape(db.GetColumns(9681)), (SetShape{{6980, 6985}, {11, 11}, 0}));
    EXPECT_EQ(Shape(db.GetColumns(8168)), (SetShape{{7007, 7021}, {11, 10}, 0}));
}

TEST_F(ColumnSets, UnwritableFolderIsNotReported) {
    auto doc = std::make_unique<KWDocument>(DocumentBuilders{}, DataFolder() + "missing/");
    // The document makes its folder at start; it is gone again by the time the columns are saved.
    wxFileName::Rmdir(DataFolder() + "missing/", wxPATH_RMDIR_RECURSIVE);
    doc->SaveListColumns();
    EXPECT_FALSE(wxFileExists(DataFolder() + "missing/KWCols.BX2"));
    EXPECT_TRUE(testsupport::Failures().errors.empty());
}
}  // namespace
