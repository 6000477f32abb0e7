// The shipped field map of the older record files, and how a map is loaded and indexed.
#include "LegacyFixture.h"

#include <map>
#include <set>

#include "brewing/HopsSchema.h"
#include "corekit/data/BField.h"

namespace legacy_map_test {
// One row per table of the map: which block its entries must fit and which record type must own
// their ids. The row's name finds the entries; the table id only labels problems in the output.
struct MapTable {
    const char* name;
    int tableId;
    int code;
    int recordType;
    // An id listed here skips the checks against the record type, but must appear in the map or it
    // is reported as missing.
    std::set<int> legacyIds;  // fields only the older blocks have
};
// An empty set means that each entry of that table has to be a field of its record type.
const std::vector<MapTable> kTables = {
    {"hops", 7581, 204, 7403, {7570, 7571, 7572, 7573, 7575}},
    {"grains", 7589, 205, 7406, {7584, 7585, 7586, 7587, 7588, 7590, 7591, 7620, 7621}},
    {"yeast", 7595, 208, 7426, {7594}},
    {"equip", 7596, 659, 7430, {7600}},
    {"misc", 7604, 343, 7421, {7601, 7602, 7603}},
    {"style", 7605, 206, 7428, {7606, 7607}},
    {"water", 7599, 207, 7423, {}},
    {"mash", 7597, 528, 7434, {}},
    {"mashstep", 7598, 527, 7432, {}},
    {"note", 7608, 939, 7391, {}},
    {"recipe", 7614, 209, 7372, {7611, 7612, 7613, 7615}},
};

// Bytes an entry takes in the block. Only encoding 3 uses the entry's own length; an unknown
// encoding gives 0, which the map test reports as a problem.
int Width(const KWImporter::Entry& e) {
    switch (e.encoding) {
        case 1: case 11: return 4;
        case 2: case 4: return 8;
        case 10: return 1;
        case 3: return e.length;
        default: return 0;
    }
}

// The encodings that can hold a field of the type.
bool Holds(int encoding, int fieldType) {
    // Width alone can't decide this: encodings 2 and 4 both take 8 bytes, but one holds a double
    // and the other a date.
    switch (fieldType) {
        case FieldInt: return encoding == 1 || encoding == 11 || encoding == 10;
        case FieldDouble: return encoding == 2;
        case FieldString: case FieldText: return encoding == 3;
        case FieldDate: return encoding == 4;
        default: return false;
    }
}

// Problems are collected instead of asserted one by one, so a single run lists every misplaced
// entry.
TEST_F(LegacyTest, TheShippedMapPlacesEveryFieldInsideItsBlockWithoutOverlaps) {
    BDb* map = importer.LoadImportMap();
    ASSERT_TRUE(testsupport::Failures().errors.empty()) << testsupport::JoinedLines(testsupport::Failures().errors);
    std::vector<std::string> problems;
    std::map<int, std::pair<int, int>> placed;  // id -> offset and encoding, across tables
    for (const MapTable& table : kTables) {
        const BSchema* type = db.FindSchema(table.recordType);
        ASSERT_NE(type, nullptr) << table.recordType;
        const int size = KWImporter::BlockSize(table.code, 2);
        // One counter per byte of the block. An entry at offset 40 with encoding 2 claims bytes 40
        // to 47, and a second entry at 44 is reported for each byte they share.
        std::vector<char> used(static_cast<size_t>(size), 0);
        // A copy, because ids are erased as they are found; what remains after the loop is missing
        // from the map.
        std::set<int> legacyLeft = table.legacyIds;
        const BData entries(map, map->GetTableByName(table.name));
        EXPECT_GT(entries.TableSize(), 0) << table.tableId;
        for (int handle : entries.TableItems()) {
            const BData item(map, handle);
            const KWImporter::Entry e{item.GetInt(KWImporter::kEntryId), item.GetInt(KWImporter::kEntryOffset),
                                      item.GetInt(KWImporter::kEntryEncoding), item.GetInt(KWImporter::kEntryLength)};
            const std::string where = std::to_string(table.tableId) + " id " + std::to_string(e.id) + ": ";
            const int width = Width(e);
            if (width <= 0) problems.push_back(where + "no width");
            // Bytes 4 to 11 hold the modification time, so the first offset a field may take is
            // 12.
            if (e.offset < 12 || e.offset + width > size) problems.push_back(where + "outside the block or over 4-11");
            // Clamped to the block, so an entry already reported as outside it can't index past
            // the counters.
            for (int b = std::max(e.offset, 0); b < std::min(e.offset + width, size); ++b)
                if (used[static_cast<size_t>(b)]++) problems.push_back(where + "overlaps at " + std::to_string(b));
            // An id in two tables must sit at one place: the index keeps only the later entry.
            const auto [first, inserted] = placed.emplace(e.id, std::pair{e.offset, e.encoding});
            if (!inserted && first->second != std::pair{e.offset, e.encoding})
                problems.push_back(where + "placed elsewhere in another table");
            if (legacyLeft.erase(e.id)) continue;
            const BField* f = type->FieldById(e.id);
            // Virtual fields are accepted only when they are indirect.
            if (!f) problems.push_back(where + "not a field of the type");
            else if (!Holds(e.encoding, f->type)) problems.push_back(where + "encoding does not hold the field");
            else if (f->IsVirtual() && !f->IsIndirect()) problems.push_back(where + "a computed field");
        }
        for (int id : legacyLeft) problems.push_back(std::to_string(table.tableId) + ": missing " + std::to_string(id));
        // The block size above is that of version 2. A version 1 block of this kind ends at 548,
        // so these two 8-byte values must start at 540 or earlier.
        if (table.code == 343)
            for (int id : {6980, 7601})
                if (MapEntry(table.name, id).offset + 8 > 548)
                    problems.push_back("misc " + std::to_string(id) + " outside a version 1 block");
    }
    // The lambda runs only when the expectation fails, since the message is streamed only then.
    EXPECT_TRUE(problems.empty()) << [&] {
        std::string all;
        for (const std::string& p : problems) all += p + "\n";
        return all;
    }();
}

TEST_F(LegacyTest, WithoutTheMapFileAnErrorIsShownAndBlocksCarryNoMappedFields) {
    BDb* map = importer.LoadImportMap(scratch / "Missing.xml");
    ASSERT_EQ(testsupport::Failures().errors.size(), 1u);
    EXPECT_TRUE(testsupport::Failures().errors[0].Contains(
        "Can't open Import.xml file needed for importing/exporting Kettlewise files"));
    // A failed load still answers a usable map: the entry schema and the named tables exist, with
    // no entries in them.
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(map->HasSchema(KWImporter::kEntryType));
    EXPECT_EQ(BData(map, map->GetTableByName("hops")).TableSize(), 0);

    exporter.LoadImportMap(scratch / "Missing.xml");
    BData hop = NewRecord(HopsField::TypeId);
    hop.SetString(HopsField::Name, "Saaz");
    BData library = Library(HopsField::TypeId, {hop.GetId()});
    const std::string bytes = Export(library, HopsField::TypeId);
    // The block keeps its full size without a map: 172 bytes up to its start plus 612 gives 784.
    EXPECT_EQ(bytes.size(), kFirstBlock + 612);
    BData folder = NewFolder();
    ASSERT_TRUE(Import(bytes, folder));
    ASSERT_EQ(folder.TableSize(), 1);
    // Compared with a fresh record, so the test holds whatever the type's default name is.
    EXPECT_EQ(Item(folder, 0).GetStringValue(HopsField::Name), NewRecord(HopsField::TypeId).GetStringValue(HopsField::Name))
        << "no field is mapped: the new record keeps its type's default";
}

TEST_F(LegacyTest, TheIndexTakesALaterTableOverAnEarlierOne) {
    // 7575 in "hops" and again in "recipe", which the index visits later; the alpha acid in
    // "hops" and again in "note".
    UseMap(WriteMap({{"hops", {{7575, 100, 2, 0}, {HopsField::Alpha, 40, 2, 0}}},
                     {"note", {{HopsField::Alpha, 60, 2, 0}}},
                     {"recipe", {{7575, 200, 2, 0}}}}));
    BData hop = NewRecord(HopsField::TypeId);
    hop.SetDouble(HopsField::Alpha, 6.5);
    BData library = Library(HopsField::TypeId, {hop.GetId()});
    const std::string bytes = Export(library, HopsField::TypeId);
    EXPECT_EQ(At<double>(bytes, kFirstBlock + 200), 1.0) << "a rule writes where the index says";
    // At also answers zero past the end of the bytes, but the 1.0 found at 200 proves that the
    // block reaches beyond this offset.
    EXPECT_EQ(At<double>(bytes, kFirstBlock + 100), 0.0);
    EXPECT_EQ(At<double>(bytes, kFirstBlock + 60), 6.5) << "a mapped field is written where the index says";
    EXPECT_EQ(At<double>(bytes, kFirstBlock + 40), 0.0);
}

TEST_F(LegacyTest, ExportOfATypeWithoutAKindCodeWritesOnlyTheCode) {
    BData folder = NewFolder();
    // Starts as true, so the false expected below must come from the export itself.
    bool written = true;
    EXPECT_EQ(Export(folder, 7478, &written), std::string(4, '\0'));
    EXPECT_FALSE(written);
    // 0x020F is 527, the mash step code in little-endian order: the code is written before the
    // type is refused.
    EXPECT_EQ(Export(folder, 7432, &written), std::string("\x0f\x02\0\0", 4)) << "mash steps are no library";
    EXPECT_FALSE(written);
}
}  // namespace
