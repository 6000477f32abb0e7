/*
 * Gives each list its columns: built-in defaults first, then what the saved column file holds,
 * then fixes for sets that come up empty or lack a needed column. LoadListColumns runs these three
 * steps in that order. The sets live in m_columnSets, whose rows run parallel to kDefaultSets, and
 * the database is given the address of each one under its type id. Reading and saving both go
 * through the database's SerializeColumns, while GetColumnSet finds a set by its type id.
 */
#include <initializer_list>

#include "corekit/data/BStream.h"
#include "corekit/services/AtomicFile.h"
#include "documents/KWDocument.h"

namespace {
// In {7123, 12, 7128} the column shows field 7123, is 12 characters wide and sorts by field 7128;
// {7127, 34} leaves sortKey at 0 and so sorts by 7127 itself.
struct Column {
    int field;
    int widthChars;
    int sortKey = 0;  // 0: the column's own field
};

struct DefaultSet {
    int typeId;
    std::initializer_list<Column> columns;
};

// The sets in the order they are built; the index is the set's number less one.
const DefaultSet kDefaultSets[kColumnSetCount] = {
    {7391, {{6852, 25}, {6854, 10}, {6855, 10}, {6857, 12}, {6853, 15}}},
    {7403, {{6859, 25}, {6860, 14}, {6863, 8}, {6861, 10}, {6865, 8}, {6866, 10}}},
    {7406, {{6873, 25}, {6875, 16}, {6874, 16}, {6878, 11}, {6891, 11}, {6886, 11}, {6889, 11}, {6890, 11}}},
    {7421, {{6977, 25}, {6978, 12}, {6979, 15}, {6986, 12}, {6983, 10}, {6984, 10}}},
    {7423, {{6989, 25}, {6990, 10}, {6991, 10}, {6992, 10}, {6993, 10}, {6994, 10}, {6995, 10}, {6996, 10}}},
    {9669, {{7005, 11}, {6989, 25}, {6991, 8}, {6992, 10}, {6993, 10}, {6994, 10}, {6995, 10}, {6996, 10}}},
    {9681,
     {{6980, 11}, {6977, 25}, {6985, 11}, {9675, 8}, {9676, 10}, {9677, 10}, {9678, 10}, {9679, 10}, {9680, 10}}},
    {9716, {{7236, 11}, {7238, 40}}},
    {7426, {{7007, 25}, {7008, 12}, {7009, 10}, {7010, 8}, {7011, 8}, {7014, 10}, {7015, 10}}},
    {8168, {{7007, 24}, {7008, 15}, {7010, 8}, {8145, 10}, {8148, 7}, {8147, 10}, {7021, 10}}},
    {7428,
     {{7051, 25}, {7053, 13}, {7242, 6}, {7052, 16}, {7074, 14}, {7075, 14}, {7079, 14}, {7076, 14}, {7078, 13}}},
    {7430, {{7086, 30}, {9821, 10}, {7100, 10}, {7092, 10}, {7102, 11}}},
    {7432, {{7123, 12, 7128}, {7127, 34}, {7128, 8, 7123}, {7129, 8}}},
    {7434, {{7143, 40}, {7161, 8}}},
    {7372, {{7174, 25}, {7218, 14}, {7193, 9}, {7195, 9}, {7178, 11}}},
    {7405, {{7236, 11}, {7238, 43}, {7237, 8}, {8410, 5}, {7239, 8}, {9515, 8}, {8179, 9}, {8175, 8}}},
    {10196, {{7235, 30}, {3504, 10}, {3513, 10}}},
    {10225, {{7235, 30}, {3504, 10}}},
    {8518, {{7236, 11, 8410}, {7238, 43, 7237}, {7237, 8, 7236}, {8410, 5, 7235}, {7239, 8}, {9515, 8}}},
    {9361, {{9354, 20}, {9471, 10}, {9472, 8}, {9533, 3}}},
    {9409, {{9414, 20}, {9415, 20}}},
    {7448, {{7243, 25}, {7248, 8}, {7244, 10}, {7250, 10}, {7251, 10}, {7252, 10}, {7247, 10}}},
    {7478, {{7295, 25}, {7297, 10}, {7300, 10}, {7298, 10}}},
    {7482, {{7306, 25}, {7307, 11}, {7314, 10}}},
    {7488, {{7235, 25}, {7237, 15}, {7355, 10}, {7357, 10}, {8178, 10}}},
    {8717, {{7174, 25}, {7193, 10}, {7218, 20}, {7195, 10}, {8713, 8}, {8714, 7}, {8784, 8}}},
    {8890, {{7174, 25}, {8900, 50}, {7193, 10}, {7218, 20}, {7195, 10}}},
    {8903, {{7174, 25}, {7193, 10}, {7218, 20}, {7195, 10}, {8917, 12}, {8916, 10}, {8784, 10}}},
    {9057, {{9059, 18}, {9058, 25}, {9061, 14}, {9062, 26}}},
};

// Set numbers (from 1) that the reading and the repairs name.
constexpr int kIngredientSet = 19;
// Positions count from 1, so each use as an index subtracts one: 26 is the row of type 8717, held
// in m_columnSets[25]. A row inserted into kDefaultSets shifts the numbers of the rows after it,
// and these constants must follow.
constexpr int kCloudSet = 26;
constexpr int kRecipeSet = 15;
constexpr int kReadingsSet = 20;
constexpr int kWaterAgentsSet = 7;
constexpr int kYeastPaneSet = 10;
constexpr int kArchiveSet = 29;
constexpr int kIngredientSortColumn = 3;

// The ingredient list rebuilt after a damaged file: the item column is 3 wide here.
constexpr Column kIngredientRepair[] = {{7236, 11, 8410}, {7238, 43, 7237}, {7237, 8, 7236},
                                        {8410, 3, 7235},  {7239, 8},        {9515, 8}};

// A template because the defaults are an initializer_list while kIngredientRepair is a plain
// array. Nothing is cleared here: callers empty the set or find it empty first.
template <typename Columns>
void AddColumns(SListColumns& set, const Columns& columns) {
    for (const Column& c : columns) set.AddColumn(c.field, c.widthChars, c.sortKey, nullptr);
}

// A column already present keeps its width. The readings default has 9533 at 3 wide, so the 5
// passed by the repair counts only for a set read without that column.
void AppendWhenMissing(SListColumns& set, int field, int widthChars) {
    if (set.IndexOf(field) < 0) set.AddColumn(field, widthChars, 0, nullptr);
}
}  // namespace

// The pointer leads into m_columnSets, so the caller must not delete it. An unknown type id gives
// nullptr.
SListColumns* KWDocument::GetColumnSet(int typeId) {
    for (int i = 0; i < kColumnSetCount; ++i)
        if (kDefaultSets[i].typeId == typeId) return &m_columnSets[i];
    return nullptr;
}

void KWDocument::BuildDefaultColumnSets() {
    for (int i = 0; i < kColumnSetCount; ++i) {
        SListColumns& set = m_columnSets[i];
        set.Clear();
        AddColumns(set, kDefaultSets[i].columns);
        if (i + 1 == kIngredientSet) {
            set.SetCurrentColumn(kIngredientSortColumn);
            set.UpdateSortOrder();
        }
        if (i + 1 == kArchiveSet) {
            set.ToggleSortDirection();  // newest first
            set.UpdateSortOrder();
        }
        m_db.SetColumns(kDefaultSets[i].typeId, &set);
    }
}

void KWDocument::ReadColumnFiles() {
    // At most one file is read. KWCols.BXX, read without sort keys, gets its turn only when
    // KWCols.BX2 cannot be opened, not when its contents turn out to be damaged.
    for (const auto& [name, withSortKeys] : {std::pair{"KWCols.BX2", true}, std::pair{"KWCols.BXX", false}}) {
        BStream stream;
        if (!stream.Open(m_dataFolder + name, BStream::ModeRead, BStream::FormatText)) continue;
        // A damaged entry stops the reading there: what came before it stays read.
        m_db.SerializeColumns(stream, withSortKeys);
        return;
    }
}

void KWDocument::RepairColumnSets() {
    SListColumns& ingredients = m_columnSets[kIngredientSet - 1];
    SListColumns& cloud = m_columnSets[kCloudSet - 1];
    SListColumns& readings = m_columnSets[kReadingsSet - 1];
    if (ingredients.GetCount() == 0) AddColumns(ingredients, kIngredientRepair);
    if (cloud.GetCount() == 0) AddColumns(cloud, kDefaultSets[kCloudSet - 1].columns);
    // The estimated colour column became the shown colour.
    for (int set : {kCloudSet, kRecipeSet}) m_columnSets[set - 1].ReplaceField(7177, 9788);
    AppendWhenMissing(ingredients, 9515, 8);
    // Set again after the reading, so that the ingredient list starts on this sort column whatever
    // the file held.
    ingredients.SetCurrentColumn(kIngredientSortColumn);
    ingredients.UpdateSortOrder();
    readings.ReplaceField(9355, 9471);
    readings.ReplaceField(9356, 9472);
    AppendWhenMissing(readings, 9533, 5);
    AppendWhenMissing(m_columnSets[kWaterAgentsSet - 1], 6985, 11);
    AppendWhenMissing(m_columnSets[kYeastPaneSet - 1], 7021, 10);
}

// The defaults come first so that a missing file, or one damaged halfway, still leaves usable
// columns. The repairs come last because they correct what the reading put in the sets.
void KWDocument::LoadListColumns() {
    BuildDefaultColumnSets();
    ReadColumnFiles();
    RepairColumnSets();
}

void KWDocument::SaveListColumns() {
    // Not reported when it fails: the next start reads the previous file.
    WriteFileAtomically(m_dataFolder + "KWCols.BX2", [this](const wxString& temporary) {
        BStream stream;
        if (!stream.Open(temporary, BStream::ModeWrite, BStream::FormatText)) return false;
        // The flag must stay the one ReadColumnFiles pairs with KWCols.BX2, or the next start
        // would expect a different layout.
        m_db.SerializeColumns(stream, true);
        // Closed before the check, so that a write error that shows up only on closing counts too.
        stream.Close();
        return !stream.WriteFailed();
    });
}
