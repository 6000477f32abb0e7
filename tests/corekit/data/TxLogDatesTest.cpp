// Dates of records carried by the transaction log: a logged edit or add must reload with the
// dates a full save of the same records gives. Files keep the local day (and the time for a
// field shown with its time), whichever way the record reached them.
#include <gtest/gtest.h>

#include "corekit/data/BData.h"
#include "support/ScratchFolder.h"
#include "support/TestSupport.h"
#include "support/ZoneScope.h"

namespace tx_log_dates_test {
constexpr int kType = 9100;
constexpr int kName = 9101;
constexpr int kBrewed = 9102;    // a day
constexpr int kPitched = 9103;   // a day and its time
constexpr int kBottled = 9104;   // a day whose default is the time of creation

struct BatchRun {
    BDb db;
    BData table;
    BatchRun() {
        auto* type = new BSchema(&db, kType, "Batch");
        type->AddText(kName, "name", "");
        type->AddDate(kBrewed, "brewed", 1600000000, 0);
        type->AddDate(kPitched, "pitched at", 1600000000, FieldShowTime);
        type->AddDate(kBottled, "bottled", 0, 0);
        table = BData(&db, db.NewTable(kType, kType, L"Batches", true, 16));
        db.RegisterTable(table.GetId(), true);
    }
    BData New(const char* name, int64_t ms) {
        BData r(&db, db.NewRecordById(kType));
        r.SetString(kName, name);
        r.SetDate(kBrewed, ms);
        r.SetDate(kPitched, ms + 3600000);
        return r;
    }
    BData Item(int i) { return BData(&db, table.TableGetAt(i)); }
};

// Every field but the handle, _MOD_ included.
wxString DifferingFields(const BData& a, const BData& b) {
    wxString differing;
    for (int f = 0; f < a.GetFieldCount(); ++f) {
        const int id = a.GetFieldIdAt(f);
        if (id != Fid::Id && a.CompareField(b, id) != 0) differing << id << " ";
    }
    return differing;
}

int64_t DateOf(const BData& r, int id) {
    int64_t ms = 0;
    r.GetDate(id, ms);
    return ms;
}

TEST(TxLogDates, LoggedEditAndAddReloadWithTheDatesOfAFullSave) {
    for (const char* zone : {"UTC", "America/New_York", "Pacific/Auckland"}) {
        testsupport::ZoneScope scope(zone);
        testsupport::ScratchFolder folder;
        const wxString logged = folder / "Batches.kwmx", whole = folder / "Whole.kwmx";
        // A time of day that is not midnight anywhere, days apart from "now".
        const int64_t day = 86400000, ms = testsupport::kTestNowMs - 3 * day + 1234567;
        {
            BatchRun first;
            first.table.TableAppend(first.New("kept", ms).GetId());
            ASSERT_TRUE(first.table.SaveTable(logged));
        }
        BatchRun changed;
        ASSERT_TRUE(changed.table.LoadAndApply(logged));
        BData edited(&changed.db, changed.Item(0).Duplicate());
        edited.SetDate(kBrewed, ms - day);
        edited.SetDate(kPitched, ms - day + 60000);
        edited.Touch();  // an edit made now
        ASSERT_TRUE(changed.table.EditItem(changed.table.TableGetAt(0), edited.GetId()));
        changed.table.TableAddItem(changed.New("added", ms + day).GetId());
        ASSERT_TRUE(changed.table.SaveTable(whole));  // the same records written whole

        BatchRun fromLog, fromWhole;
        ASSERT_TRUE(fromLog.table.LoadAndApply(logged));
        ASSERT_TRUE(fromWhole.table.LoadAndApply(whole));
        ASSERT_EQ(fromLog.table.TableSize(), 2) << zone;
        ASSERT_EQ(fromWhole.table.TableSize(), 2) << zone;
        for (int i = 0; i < 2; ++i) {
            const BData got = fromLog.Item(i), want = fromWhole.Item(i), live = changed.Item(i);
            EXPECT_TRUE(got.IsEqual(want)) << zone << " item " << i;
            EXPECT_EQ(DifferingFields(got, want), "") << zone << " item " << i;
            // A day field reads as local midnight of its day; a field with its time keeps the second.
            wxString gotDay, liveDay;
            FormatIsoDate(gotDay, DateOf(got, kBrewed));
            FormatIsoDate(liveDay, DateOf(live, kBrewed));
            EXPECT_EQ(gotDay, liveDay) << zone << " item " << i;
            EXPECT_EQ(DateOf(got, kPitched), DateOf(live, kPitched)) << zone << " item " << i;
            FormatIsoDate(gotDay, DateOf(got, Fid::Mod));
            FormatIsoDate(liveDay, DateOf(live, Fid::Mod));
            EXPECT_EQ(gotDay, liveDay) << zone << " item " << i;
        }
    }
}

}  // namespace
