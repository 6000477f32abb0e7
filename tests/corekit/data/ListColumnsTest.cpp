/*
 * Checks a set of list columns: the order its sort keys give, the text it is stored as, its titles
 * and widths, and how a database keeps such sets by record type. Tests build a set with Make or
 * read one from text, change it, and compare the resulting fields, sort order or written text.
 * ReadSet and Written go through the same Serialize call, with an input or an output stream
 * deciding the direction. Widths count in character cells but are stored in pixels, so a stored
 * text depends on the library's character width at that moment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <wx/mstream.h>

#include "FieldTexts.h"
#include "corekit/data/BData.h"
#include "corekit/data/BStream.h"
#include "corekit/data/SListColumns.h"
#include "corekit/services/Corekit.h"
#include "support/TestSupport.h"

namespace list_columns_test {
constexpr int kName = 7235;
constexpr int kAmount = 7236;
constexpr int kType = 7237;

// Sets the library's character width for the life of the object.
class ScopedCharWidth {
public:
    // The initializer saves the old width before the body overwrites it. The width is shared by
    // the whole library, so leaving it changed would alter the pixel widths that later tests see.
    explicit ScopedCharWidth(int pixels) : m_saved(Corekit::Get().m_xpix) { Corekit::Get().m_xpix = pixels; }
    ~ScopedCharWidth() { Corekit::Get().m_xpix = m_saved; }

private:
    int m_saved;
};

// A sort key of 0 lets the column sort by its own field ascending; a negative key sorts descending
// by the field it negates.
struct Column {
    int field;
    int widthChars;
    int sortKey;
};

// Builds a set in the order the columns are given. The index is passed on unchecked, so a case can
// ask for a current column that does not exist. UpdateSortOrder comes last because the order
// depends on both the keys and the current column.
SListColumns Make(std::initializer_list<Column> columns, int current = 0) {
    SListColumns set;
    for (const Column& c : columns) set.AddColumn(c.field, c.widthChars, c.sortKey, nullptr);
    set.SetCurrentColumn(current);
    set.UpdateSortOrder();
    return set;
}

std::vector<int> Fields(const SListColumns& set) {
    std::vector<int> ids, widths;
    set.GetColumns(ids, widths);
    return ids;
}

std::vector<int> WidthChars(const SListColumns& set) {
    std::vector<int> ids, widths;
    set.GetColumns(ids, widths);
    return widths;
}

// What a column set or a database's sets write.
template <typename Write>
wxString WrittenBy(Write write) {
    BStream out;
    out.OpenString(BStream::FormatText);
    write(out);
    return out.GetString();
}

wxString Written(SListColumns& set, bool withSortKeys) {
    return WrittenBy([&](BStream& out) { set.Serialize(out, withSortKeys); });
}

wxString Written(BDb& db) {
    return WrittenBy([&](BStream& out) { db.SerializeColumns(out, true); });
}

// Reads the given text into a column set or a database's sets.
template <typename Read>
bool ReadFrom(const std::string& text, Read read) {
    // The stream reads the caller's bytes in place without copying them, so the text must outlive
    // the read; here both end within this call.
    wxMemoryInputStream input(text.data(), text.size());
    BStream in;
    in.AttachInput(&input, BStream::FormatText);
    return read(in);
}

// The flag must match the text: with sort keys a column takes three numbers, without them two.
bool ReadSet(SListColumns& set, const std::string& text, bool withSortKeys = true) {
    return ReadFrom(text, [&](BStream& in) { return set.Serialize(in, withSortKeys); });
}

// With kAmount current the order starts with -kAmount, and the other columns follow from left to
// right as kName, kType. The current column only moves to the front; the rest keep their places.
TEST(ListColumns, SortOrderPutsTheCurrentColumnsKeyFirst) {
    struct Case {
        const char* what;
        SListColumns set;
        std::vector<int> order;
    };
    Case cases[] = {
        {"current column descending", Make({{kName, 10, 0}, {kAmount, 10, -kAmount}, {kType, 10, 0}}, 1),
         {-kAmount, kName, kType}},
        {"first column current", Make({{kName, 10, 0}, {kAmount, 10, -kAmount}, {kType, 10, 0}}, 0),
         {kName, -kAmount, kType}},
        // A key naming another field sorts in the tail; its column, when current, sorts by its
        // own field ascending first.
        {"key of another field", Make({{kName, 10, -kType}, {kAmount, 10, 0}}, 0), {kName, -kType, kAmount}},
        {"current column out of range keeps the order", Make({{kName, 10, 0}, {kAmount, 10, 0}}, 5),
         {kName, kAmount}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.set.GetSortOrder(), c.order);
    }
}

TEST(ListColumns, ToggleReversesTheCurrentColumnOnly) {
    SListColumns set = Make({{kName, 10, 0}, {kAmount, 10, 0}}, 1);
    EXPECT_TRUE(set.IsSortAscending());
    // Flips the key of column 1 alone, from 7236 to -7236. The sort order is compared only after
    // the UpdateSortOrder below.
    set.ToggleSortDirection();
    EXPECT_FALSE(set.IsSortAscending());
    set.UpdateSortOrder();
    EXPECT_EQ(set.GetSortOrder(), (std::vector<int>{-kAmount, kName}));
    set.SetCurrentColumn(0);
    EXPECT_TRUE(set.IsSortAscending());  // the other column kept its direction
}

TEST(ListColumns, EmptySetIsQuietAndWritesTwoZeroLines) {
    SListColumns set;
    // With no column to act on, the toggle has no effect and the direction still reads as
    // ascending.
    set.ToggleSortDirection();
    EXPECT_TRUE(set.IsSortAscending());
    set.UpdateSortOrder();
    EXPECT_TRUE(set.GetSortOrder().empty());
    EXPECT_EQ(Written(set, true), "0,\n0,\n\n");
    // Starts with one column, so the count of 0 afterwards shows that reading replaces the old
    // content instead of adding to it.
    SListColumns back = Make({{kName, 10, 0}});
    EXPECT_TRUE(ReadSet(back, "0,\n0,\n\n"));
    EXPECT_EQ(back.GetCount(), 0);
}

TEST(ListColumns, SerializedFormReadsBackWithWidthsAndKeys) {
    ScopedCharWidth cell(10);  // so that 100 pixels is a whole number of cells
    // Count, current index, then field, pixel width and sort key for each column. At 10 pixels a
    // cell, 160 is 16 cells and 100 is 10, so both widths are written back unchanged.
    const std::string stored = "2,\n1,\n7235,160,7235,7236,100,-7236,\n";
    SListColumns set;
    ASSERT_TRUE(ReadSet(set, stored));
    EXPECT_EQ(Fields(set), (std::vector<int>{kName, kAmount}));
    EXPECT_EQ(set.GetWidth(1), 100);
    EXPECT_EQ(set.GetCurrentColumn(), 1);
    EXPECT_EQ(set.GetSortOrder(), (std::vector<int>{-kAmount, kName}));
    EXPECT_EQ(Written(set, true), stored);
    // Without keys only field and width remain for each column, so the descending direction of
    // kAmount is not stored in this form.
    EXPECT_EQ(Written(set, false), "2,\n1,\n7235,160,7236,100,\n");
}

TEST(ListColumns, ReadingWithoutSortKeysSortsEachColumnByItsField) {
    SListColumns set;
    // Only pairs here: 7235 with 160 and 7236 with 80. Having no keys to read, both columns sort
    // ascending by their own field.
    ASSERT_TRUE(ReadSet(set, "2,\n0,\n7235,160,7236,80,\n", false));
    EXPECT_EQ(set.GetSortOrder(), (std::vector<int>{kName, kAmount}));
}

TEST(ListColumns, WidthsReadOnAnotherDisplayRoundDownToWholeCells) {
    SListColumns set;
    {
        // 100 pixels at 7 a cell is 14 whole cells with 2 pixels left over, so the width comes
        // back as 14 * 7 = 98. The checks stay inside this scope because GetWidth multiplies by
        // the width in force when it is called.
        ScopedCharWidth cell(7);
        ASSERT_TRUE(ReadSet(set, "1,\n0,\n7235,100,7235,\n"));
        EXPECT_EQ(WidthChars(set), (std::vector<int>{14}));
        EXPECT_EQ(set.GetWidth(0), 98);
    }
}

// A failed read does not restore the earlier set. Only columns read completely before the fault
// remain, so a caller that gets false must not expect its old columns back.
TEST(ListColumns, MalformedSetReadsFalseKeepingColumnsReadBefore) {
    struct Case {
        const char* what;
        std::string text;
        int columnsKept;
    };
    const Case cases[] = {
        {"empty input", "", 0},
        {"no line feed after the count", "1,0,\n7235,160,7235,\n", 0},
        {"no line feed after the current index", "1,\n0,7235,160,7235,\n", 0},
        {"negative count", "-1,\n0,\n\n", 0},
        {"missing column", "2,\n0,\n7235,160,7235,\n", 1},
        {"missing sort key", "1,\n0,\n7235,160,\n", 0},
        {"more numbers than columns", "1,\n0,\n7235,160,7235,7236,\n", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Three columns of a field that none of the texts name: a kept count of 0 or 1 can then
        // only come from the text, not from what was there before.
        SListColumns set = Make({{kType, 10, 0}, {kType, 10, 0}, {kType, 10, 0}});
        EXPECT_FALSE(ReadSet(set, c.text));
        EXPECT_EQ(set.GetCount(), c.columnsKept);
    }
}

TEST(ListColumns, StoredCurrentIndexOutsideTheColumnsIsIgnored) {
    SListColumns set;
    // Index 5 points past the single column, so the set falls back to column 0. The read still
    // succeeds and the descending key -7235 still applies.
    ASSERT_TRUE(ReadSet(set, "1,\n5,\n7235,160,-7235,\n"));
    EXPECT_EQ(set.GetCurrentColumn(), 0);
    EXPECT_EQ(set.GetSortOrder(), (std::vector<int>{-kName}));
}

class ListColumnTitles : public ::testing::Test {
protected:
    ScopedFieldTexts texts{{kName, L"Name label", L"Hop Name"}, {kAmount, L"Amount label", L""}};
    BDb db;
    // Members are initialized in the order they are declared, and MakeSchema hands out the address
    // of db, so this has to stay below it.
    BSchema* schema = MakeSchema();

    BSchema* MakeSchema() {
        auto* s = new BSchema(&db, 7200, "Hop");
        s->AddString(kType, "type", 32, "");
        s->AddDouble(7238, "alpha", 0, 5.0);
        // The units text takes precedence as a column title: the field named "alpha" is expected
        // to show "%".
        s->SetUnitsText(7238, "%", 1);
        s->AddText(7239, "notes", "");
        return s;
    }
};

TEST_F(ListColumnTitles, TitleComesFromTheFirstSourceThatApplies) {
    SListColumns set;
    set.SetColumns({kType}, schema, {}, {});  // gives the set its schema
    // Drops the kType column but not the schema, which the later titles "type" and "%" still
    // depend on.
    set.Clear();
    set.AddColumn(kName, 10, 0, L"Explicit");
    for (int field : {kName, kAmount, Fid::Custom, Fid::Mod, kType, 7238, 7999}) set.AddColumn(field, 10, 0, nullptr);
    const std::vector<wxString> expected = {"Explicit", "Hop Name", "", "Custom", "Mod Date", "type", "%", ""};
    ASSERT_EQ(set.GetCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < set.GetCount(); ++i) {
        // Preset so that a call that writes nothing shows up as a wrong title.
        wxString title = "unchanged";
        set.GetColumnTitle(i, title);
        EXPECT_EQ(title, expected[i]) << "column " << i;
    }
    EXPECT_TRUE(testsupport::Failures().assertions.empty());
}

TEST_F(ListColumnTitles, TitleOfAColumnOutsideTheSetAssertsAndLeavesTheOutput) {
    SListColumns set = Make({{kName, 10, 0}});
    // The indexes just below and just above the only valid one, 0. Each call raises one assertion,
    // which makes the two counted at the end.
    for (int index : {-1, 1}) {
        wxString title = "unchanged";
        set.GetColumnTitle(index, title);
        EXPECT_EQ(title, "unchanged");
    }
    EXPECT_EQ(testsupport::Failures().assertions.size(), 2u);
}

TEST_F(ListColumnTitles, SetColumnsKeepsKnownWidthsAndSizesNewOnesByType) {
    SListColumns set = Make({{kType, 10, 0}}, 0);
    set.ToggleSortDirection();
    // The last two lists pair up by position: kType gets 30, while 7238 has no partner and is
    // sized by its type. The given 30 wins over the 10 cells that kType had in the set.
    set.SetColumns({7238, kType, 7239, 7999}, schema, {kType, 7238}, {30});
    EXPECT_EQ(Fields(set), (std::vector<int>{7238, kType, 7239, 7999}));
    // 7238 is known but has no width: a double gets 10 cells, texts 16, unknown fields 10.
    EXPECT_EQ(WidthChars(set), (std::vector<int>{10, 30, 16, 10}));
    EXPECT_EQ(set.GetCurrentColumn(), 0);
    EXPECT_EQ(set.GetSortOrder(), (std::vector<int>{7238, kType, 7239, 7999}));  // old directions are gone
}

TEST(ListColumns, SetColumnsKeepsTheFirstSchema) {
    BDb db;
    auto* first = new BSchema(&db, 7200, "Hop");
    first->AddString(kType, "type", 32, "");
    auto* second = new BSchema(&db, 7300, "Yeast");
    // Same field number as an integer, so the expected 16 cells, the width of a text field, show
    // which schema was used.
    second->AddInt(kType, "type", 0, 0);
    SListColumns set;
    set.SetColumns({kType}, first, {}, {});
    set.SetColumns({kType}, second, {}, {});
    EXPECT_EQ(WidthChars(set), (std::vector<int>{16}));  // still sized as Hop's text field
}

TEST(ListColumns, ReplaceFieldChangesTheFirstColumnShowingIt) {
    SListColumns set = Make({{kName, 10, 0}, {kAmount, 10, 0}, {kName, 10, 0}});
    // Only column 0 changes. The third column still shows kName, which is why IndexOf finds it at
    // 2 afterwards.
    EXPECT_TRUE(set.ReplaceField(kName, kType));
    EXPECT_EQ(Fields(set), (std::vector<int>{kType, kAmount, kName}));
    EXPECT_EQ(set.IndexOf(kName), 2);
    EXPECT_FALSE(set.ReplaceField(7999, kType));
    EXPECT_EQ(set.IndexOf(7999), -1);
}

TEST(ListColumns, WidthsInCellsAreAtLeastOne) {
    // A width of 0 is raised to one cell.
    SListColumns set = Make({{kName, 0, 0}, {kAmount, 12, 0}});
    EXPECT_EQ(WidthChars(set), (std::vector<int>{1, 12}));
    EXPECT_EQ(set.GetWidth(1), 12 * Corekit::Get().m_xpix);
}

// The database works on the very sets it is given and returns their addresses, so the sets must
// live as long as it uses them.
class DatabaseColumns : public ::testing::Test {
protected:
    BDb db;
    SListColumns hops = Make({{kName, 20, 0}, {kAmount, 10, -kAmount}}, 1);
    SListColumns yeasts = Make({{kType, 10, 0}});

    bool ReadInto(BDb& target, const std::string& text) {
        return ReadFrom(text, [&](BStream& in) { return target.SerializeColumns(in, true); });
    }
};

TEST_F(DatabaseColumns, EverySetIsWrittenUnderItsTypeAndReadsBack) {
    db.SetColumns(7300, &yeasts);
    db.SetColumns(7200, &hops);
    const wxString written = Written(db);
    // Type 7300 was registered first, yet 7200 is written first: the order follows the type
    // number, not the order of registration.
    EXPECT_EQ(written, "7200,\n" + Written(hops, true) + "7300,\n" + Written(yeasts, true));

    BDb other;
    SListColumns hopsBack, yeastsBack;
    // Register the sets before reading: the database fills existing sets and skips a type that has
    // none.
    other.SetColumns(7200, &hopsBack);
    other.SetColumns(7300, &yeastsBack);
    ASSERT_TRUE(ReadInto(other, std::string(written.utf8_str())));
    EXPECT_EQ(Written(hopsBack, true), Written(hops, true));
    EXPECT_EQ(Written(yeastsBack, true), Written(yeasts, true));
}

TEST_F(DatabaseColumns, SetOfATypeWithoutOneIsSkipped) {
    db.SetColumns(7300, &yeasts);
    // The skipped set of type 9999 must still be read to its end, or its numbers would be taken
    // for the next type. The width of 40 returns unchanged only if it is a whole number of cells.
    ASSERT_TRUE(ReadInto(db, "9999,\n2,\n0,\n1,80,1,2,80,2,\n7300,\n1,\n0,\n7237,40,-7237,\n"));
    EXPECT_EQ(Written(yeasts, true), "1,\n0,\n7237,40,-7237,\n");
}

TEST_F(DatabaseColumns, MalformedSetStopsTheReading) {
    db.SetColumns(7200, &hops);
    db.SetColumns(7300, &yeasts);
    const wxString yeastsBefore = Written(yeasts, true);
    // A fault in a set that would be skipped stops the reading too: the count of type 9999 lacks
    // its line feed. In the second text the current index lacks its comma. A well-formed yeast set
    // follows in both and must not be reached.
    EXPECT_FALSE(ReadInto(db, "9999,\n1,0,\n7300,\n1,\n0,\n7237,40,-7237,\n"));
    EXPECT_FALSE(ReadInto(db, "7200,\n1,\n0\n7235,80,7235,\n7300,\n1,\n0,\n7237,40,-7237,\n"));
    EXPECT_EQ(Written(yeasts, true), yeastsBefore);
}

TEST_F(DatabaseColumns, AliasedTypeUsesTheSetOfItsTarget) {
    db.SetColumns(8518, &hops);
    // The alias is resolved at each lookup and only by GetColumnsMapped; GetColumns looks for a
    // set registered under the number itself. Removing the target's set therefore leaves the alias
    // with none.
    db.SetColumnAlias(7405, 8518);
    EXPECT_EQ(db.GetColumnsMapped(7405), &hops);
    EXPECT_EQ(db.GetColumns(7405), nullptr);
    EXPECT_EQ(db.GetColumnsMapped(8518), &hops);
    db.SetColumns(8518, nullptr);
    EXPECT_EQ(db.GetColumnsMapped(7405), nullptr);
}
}  // namespace
