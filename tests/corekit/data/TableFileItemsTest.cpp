#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "SampleRecords.h"
#include "TempFile.h"
#include "corekit/data/BData.h"
#include "corekit/services/Clock.h"

// A table file's items start as new records of their type: whatever the file leaves out keeps
// its default (times of creation, blobs, linked records, texts), each record owns its blocks and
// linked records, and a text the file gives replaces the default as storing it would.
namespace table_file_items_test {
using namespace sample;
constexpr int kRemark = 7018;

struct Library {
    ScopedResources names = SampleFieldNames();
    BDb db;
    BData table;
    Library() {
        Build(db)->AddText(kRemark, "remark", "Kept when the file has none.");
        table = BData(&db, db.NewTable(kRecord, kRecord, L"Samples", true, 16));
    }
};

struct Item {
    std::vector<std::pair<int, const wchar_t*>> values;  // stored as the file's texts
    const char* mashName;                                // null: the file leaves the mash out
    std::string elements;
};

const std::vector<Item> kItems = {
    {{{kName, L"First"}, {kCount, L"4"}, {kGravity, L"1.06"}, {kBrewed, L"2020-05-01"}, {kNotes, L"n"},
      {kRemark, L"Given"}},
     "Step mash",
     "<name>First</name><count>4</count><gravity>1.0600000</gravity><brewed>2020-05-01</brewed>"
     "<mash><name>Step mash</name></mash><notes>n</notes><remark>Given</remark>"},
    // Fields that keep nothing of their own take nothing from the file.
    {{{kCount, L"5"}}, nullptr, "<count>5</count><display_gravity>1.2000000</display_gravity><points>99</points>"},
    {{{kRemark, L""}, {kName, L"Third"}}, nullptr, "<remark></remark><name>Third</name>"},
    {{{kRemark, L"A remark longer than the default one, by far."}},
     nullptr,
     "<remark>A remark longer than the default one, by far.</remark>"},
    {{}, nullptr, ""},
};

bool Gives(const Item& item, int id) {
    for (const auto& value : item.values)
        if (value.first == id) return true;
    return false;
}

std::string FileOf(const std::vector<Item>& items) {
    std::string file = "<Samples>\n<Data>";
    for (size_t i = 0; i < items.size(); ++i) {
        file += "<Sample>" + items[i].elements + "</Sample>\n";
        // Another type between them: each run of one type starts afresh.
        if (i == 1) file += "<Mash><name>Between</name></Mash>\n";
    }
    return file + "</Data>\n</Samples>\n";
}

TEST(TableFileItems, StartAsNewRecordsOfTheirType) {
    TempFile path(FileOf(kItems));
    Library loaded;
    const int64_t before = NowSeconds();
    ASSERT_TRUE(loaded.table.LoadAndApply(path.Path()));
    const int64_t after = NowSeconds() + 1;
    ASSERT_EQ(loaded.table.TableSize(), static_cast<int>(kItems.size()) + 1);

    BData between(&loaded.db, loaded.table.TableGetAt(2));
    EXPECT_EQ(between.GetSchemaId(), kMash);
    EXPECT_EQ(between.GetStringValue(kMashName), "Between");
    EXPECT_DOUBLE_EQ(between.GetDouble(kMashTemp), 152.0);

    Library expected;
    std::set<int> owned;  // every block and linked record belongs to one record alone
    for (size_t i = 0; i < kItems.size(); ++i) {
        SCOPED_TRACE("item " + std::to_string(i));
        BData record(&loaded.db, loaded.table.TableGetAt(static_cast<int>(i < 2 ? i : i + 1)));
        BData reference(&expected.db, expected.db.NewRecordById(kRecord));
        for (const auto& [id, text] : kItems[i].values) reference.FromStoredText(id, text);
        ASSERT_EQ(record.GetSchemaId(), kRecord);
        EXPECT_EQ(record.GetInt(Fid::PermId), 0);
        for (const int id : {kName, kNotes, kRemark}) EXPECT_EQ(record.GetStringValue(id), reference.GetStringValue(id));
        for (const int id : {kNotes, kRemark}) EXPECT_EQ(record.GetVarSize(id), reference.GetVarSize(id));
        EXPECT_EQ(record.GetInt(kCount), reference.GetInt(kCount));
        EXPECT_EQ(record.GetDouble(kGravity), reference.GetDouble(kGravity));
        ASSERT_EQ(record.GetVarSize(kPicture), 3);
        EXPECT_EQ(std::memcmp(record.GetVarBytes(kPicture), kDefaultPicture, 3), 0);

        int64_t brewed = 0, modified = 0;
        record.GetDate(kBrewed, brewed);
        record.GetDate(Fid::Mod, modified);
        if (Gives(kItems[i], kBrewed)) {
            int64_t given = 0;
            reference.GetDate(kBrewed, given);
            EXPECT_EQ(brewed, given);
        } else {
            EXPECT_GE(brewed / 1000, before);
            EXPECT_LE(brewed / 1000, after);
        }
        EXPECT_GE(modified / 1000, before);
        EXPECT_LE(modified / 1000, after);

        BData mash(&loaded.db, record.GetInt(kMashLink));
        ASSERT_TRUE(mash.IsValid());
        EXPECT_EQ(mash.GetStringValue(kMashName), kItems[i].mashName ? kItems[i].mashName : "Single infusion");
        EXPECT_DOUBLE_EQ(mash.GetDouble(kMashTemp), 152.0);
        BData steps(&loaded.db, record.GetInt(kSteps));
        ASSERT_TRUE(steps.IsTable());
        EXPECT_EQ(steps.TableSize(), 0);
        for (const int handle : {mash.GetId(), steps.GetId(), record.GetVarHandle(kPicture), record.GetVarHandle(kRemark)})
            if (handle) EXPECT_TRUE(owned.insert(handle).second) << "handle " << handle << " held twice";
    }
}
}  // namespace table_file_items_test
