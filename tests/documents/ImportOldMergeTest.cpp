// Merging a previous version's tables and options into the running library.
#include <gtest/gtest.h>

#include <map>

#include "brewing/GrainSchema.h"
#include "brewing/YeastSchema.h"
#include "documents/RootTables.h"
#include "tests/documents/ImportOldFixture.h"

namespace import_old_merge_test {
// One day in milliseconds, 86,400,000. It is the distance put between the old and the running
// modification date, so the two cannot tie.
constexpr int64_t kDay = 24LL * 3600 * 1000;

// One direction of the comparison. The name ends up in the generated test name, which googletest
// limits to letters, digits and underscores and wants unique within the suite.
struct PairCase {
    const char* name;
    bool oldIsNewer;
};

class MergePairTest : public ImportOldTest, public testing::WithParamInterface<PairCase> {};

// Of a matched pair the later modification wins; a winning old item still takes the fields the
// previous version never had from the running one.
TEST_P(MergePairTest, TheLaterModificationWinsAndTheRunningOnlyFieldsStay) {
    const bool oldIsNewer = GetParam().oldIsNewer;
    BData grain = Record(Root(*doc, GrainField::TypeId).TableGetAt(0));
    // The name is the key of the whole test: it picks the item to change in the old table and
    // finds the merged one afterwards.
    const wxString name = grain.GetStringValue(GrainField::Name);
    const int64_t runningMod = Modified(grain);
    // Running 11 against old 22 lets the inventory alone tell which side won.
    grain.SetDouble(GrainField::Inventory, 11);
    // The acid content plays the field that only the running version has. The old item gets 0 for
    // it, so a result of 3.5 shows that the running value was kept even where the old item wins.
    grain.SetDouble(GrainField::AcidContent, 3.5);
    // The callback gets one item at a time. Returning true keeps the item in the old file,
    // returning false leaves it out; here all are kept and just the named one is changed.
    WriteOldTable(GrainField::TypeId, [&](BData& item) {
        if (item.GetStringValue(GrainField::Name) != name) return true;
        item.SetDouble(GrainField::Inventory, 22);
        item.SetDouble(GrainField::AcidContent, 0);
        item.SetDate(Fid::Mod, runningMod + (oldIsNewer ? kDay : -kDay));
        return true;
    });
    const int before = Root(*doc, GrainField::TypeId).TableSize();

    ASSERT_TRUE(doc->MergeOldTable(OldFolder(), Db(), GrainField::TypeId));

    BData merged = Root(*doc, GrainField::TypeId);
    EXPECT_EQ(merged.TableSize(), before) << "pairs merge, nothing doubles";
    // Looked up again by name instead of through the earlier record, so the check reads whichever
    // record the table holds after the merge.
    BData item(&Db(), merged.FindItemByName(name));
    ASSERT_TRUE(item.IsValid());
    EXPECT_DOUBLE_EQ(item.GetDouble(GrainField::Inventory), oldIsNewer ? 22 : 11);
    EXPECT_DOUBLE_EQ(item.GetDouble(GrainField::AcidContent), 3.5);
}

// The generator turns each case's name into the test's suffix, so a failure reads as OldNewer or
// RunningNewer instead of an index.
INSTANTIATE_TEST_SUITE_P(Pairs, MergePairTest,
                         testing::Values(PairCase{"OldNewer", true}, PairCase{"RunningNewer", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// With n running yeasts the old file loses one and gains one, so it holds n as well. The merged
// table must then have n + 1: the pairs, the old-only yeast and the running-only one.
TEST_F(ImportOldTest, UnmatchedItemsOfBothSidesStayAndTheTableHoldsThemInReverse) {
    BData yeasts = Root(*doc, YeastField::TypeId);
    // One yeast is dropped from the old file, so a second is needed for the two tables to have a
    // pair at all.
    ASSERT_GE(yeasts.TableSize(), 2);
    const wxString runningOnly = Record(yeasts.TableGetAt(0)).GetStringValue(YeastField::Name);
    // The old table lacks the first running yeast and holds one the running library lacks.
    WriteOldTable(YeastField::TypeId, [&](BData& item) {
        if (item.GetStringValue(YeastField::Name) == runningOnly) return false;
        return true;
    });
    {
        // The file just written is loaded into a scratch table, extended and written back under
        // the same name, because the callback above can change or drop items but not add one.
        BData old(&Db(), Db().NewTable(1020, YeastField::TypeId, L"Yeast", true, 16));
        ASSERT_TRUE(old.LoadTable(OldFolder() + "Yeast.kwmx"));
        BData extra(&Db(), Db().NewRecordById(YeastField::TypeId));
        extra.SetString(YeastField::Name, wxString("Old Only Ale"));
        // Appended at the end, so among the old items it is the last, and after the reversal the
        // first of them.
        old.TableAppend(extra.GetId());
        ASSERT_TRUE(old.WriteTableFile(OldFolder() + "Yeast.kwmx"));
        old.Delete();
    }
    const int before = yeasts.TableSize();

    ASSERT_TRUE(doc->MergeOldTable(OldFolder(), Db(), YeastField::TypeId));

    EXPECT_EQ(yeasts.TableSize(), before + 1);
    EXPECT_NE(yeasts.FindItemByName(runningOnly), 0) << "a running item the old library lacks is added";
    // The old table's items first, then the running-only one added: reversed, it comes first
    // and the old table's first item last.
    EXPECT_EQ(Record(yeasts.TableGetAt(0)).GetStringValue(YeastField::Name), runningOnly);
    // Before the reversal the order ends with Old Only Ale and then the running-only yeast;
    // reversed, these take the places 1 and 0.
    EXPECT_EQ(Record(yeasts.TableGetAt(1)).GetStringValue(YeastField::Name), "Old Only Ale");
}

// The cases run one after another on the same document. That works because a failed merge must
// leave it exactly as it was, which each pass checks before the next begins.
TEST_F(ImportOldTest, AnUnreadableEmptyOrMissingOldTableLeavesTheRunningOneAndTheOldFolderAlone) {
    struct Case {
        const char* what;
        // Prepares the old hops file for the case; for the missing file it does nothing.
        std::function<void()> write;
    };
    const std::vector<Case> cases = {
        {"missing", [] {}},
        {"cut short", [&] { testsupport::WriteBytes(OldFolder() + "Hops.kwmx", kCutShort); }},
        {"empty", [&] { WriteOldTable(HopsField::TypeId, [](BData&) { return false; }); }},
    };
    for (const Case& c : cases) {
        // Clears what the case before has written, so that no case reads its predecessor's file.
        if (wxFileExists(OldFolder() + "Hops.kwmx")) wxRemoveFile(OldFolder() + "Hops.kwmx");
        c.write();
        // The snapshots are taken after the case has written its file. Taken earlier, the
        // preparation itself would count as a change to the old folder.
        const auto oldFiles = OldFiles();
        const std::vector<wxString> names = HopNames(*doc);
        const auto files = TableFiles();
        EXPECT_FALSE(doc->MergeOldTable(OldFolder(), Db(), HopsField::TypeId)) << c.what;
        // Comparing the whole list of names also catches a changed order, not just lost or added
        // hops.
        EXPECT_EQ(HopNames(*doc), names) << c.what << ": the shipped hops never stand in";
        EXPECT_EQ(TableFiles(), files) << c.what;
        EXPECT_EQ(OldFiles(), oldFiles) << c.what << ": nothing is written into the old folder";
    }
}

TEST_F(ImportOldTest, AnOldTableIsReadFromItsNumberedCopyWithoutTouchingTheOldFolder) {
    WriteOldTable(HopsField::TypeId, [](BData& item) {
        // The suffix keeps old names from matching running ones, so a merge that works shows as a
        // doubled table: n running and n old hops give 2n.
        item.SetString(HopsField::Name, item.GetStringValue(HopsField::Name) + " (old)");
        return true;
    });
    // The good table moves to the numbered name and a cut-short file takes its place, so the
    // complete data can come from the copy alone.
    ASSERT_TRUE(wxRenameFile(OldFolder() + "Hops.kwmx", OldFolder() + "Hops1.kwmx"));
    testsupport::WriteBytes(OldFolder() + "Hops.kwmx", kCutShort);
    const auto oldFiles = OldFiles();
    const size_t before = HopNames(*doc).size();

    ASSERT_TRUE(doc->MergeOldTable(OldFolder(), Db(), HopsField::TypeId));

    EXPECT_EQ(HopNames(*doc).size(), 2 * before) << "renamed old hops match nothing: both kept";
    EXPECT_EQ(OldFiles(), oldFiles) << "no rotation, no repair of the old file";
}

// The tools table has no record type of its own: its file is named after the table. Without
// a calculator the table is not this build's and is skipped.
TEST_F(ImportOldTest, TheToolsTableIsReadUnderItsOwnNameAndSkippedWithoutCalculators) {
    // Each pass builds its own document, first without and then with a calculator type, since the
    // types are registered while the document is made.
    for (const bool withTool : {false, true}) {
        // Released by hand first: a plain assignment would create the new document while the
        // previous one still existed.
        doc.reset();
        DocumentBuilders builders;
        if (withTool) builders.tools = {[](BDb* db) { RegisterStandInType(db, ToolTypeIds()[0], "Tool.First"); }};
        doc = MakeDocument(builders);
        doc->LoadData();
        BData tools = Root(*doc, kToolsTable);
        // The path is built from the table's own name, the rule under test; the file written below
        // and the one the merge looks for must agree on it.
        const wxString file = OldFolder() + tools.TGetName() + ".kwmx";
        if (withTool) {
            BData old(&Db(), Db().NewTable(1020, kToolsTable, tools.TGetName().wc_str(), true, 16));
            BData tool(&Db(), Db().NewRecordById(ToolTypeIds()[0]));
            tool.SetString(100, wxString("Old calculator"));
            old.TableAppend(tool.GetId());
            ASSERT_TRUE(old.WriteTableFile(file));
            old.Delete();
        }
        // The return value follows the registration: false means the table was skipped, and the
        // size below then has to be 0.
        EXPECT_EQ(doc->MergeOldTable(OldFolder(), Db(), kToolsTable), withTool) << withTool;
        EXPECT_EQ(tools.TableSize(), withTool ? 1 : 0) << withTool;
        EXPECT_FALSE(wxFileExists(OldFolder() + "TempTab.kwmx"));
    }
}

// The options of the three lists, with a value of each kind that differs from every default.
class OldOptionsTest : public ImportOldTest {
protected:
    void SetUp() override {
        ImportOldTest::SetUp();
        // The options are reached through a global accessor and would carry changes into later
        // tests, so a full duplicate is kept for putting them back.
        m_saved = BData(Corekit::GetOptions().GetDb(), Corekit::GetOptions().Duplicate());
    }
    void TearDown() override {
        // The duplicate has to be copied back before it is deleted, and both happen before the
        // base class tears down the rest.
        Corekit::GetOptions().CopyFromRecord(m_saved);
        m_saved.Delete();
        // The hooks set by these tests capture locals of the test body by reference. Those are
        // gone by now, so an empty hook replaces them.
        KWDocument::SetSecretOptionsHook({});
        ImportOldTest::TearDown();
    }
    BData m_saved;
};

// Option ids by the kind of value the test writes: whole numbers here, then texts and decimals.
// Each id is expected to be copied from the old file.
const std::vector<int> kInts = {8502, 8503, 9316, 8427, 9109, 8426, 8621, 7544, 8564, 8566, 9459, 9475, 8025,
                                7530, 8631, 7519, 7522, 7531, 7515, 7901, 7523, 8599, 7516, 7518, 7835, 7535,
                                7517, 7534, 7910, 7906, 7908, 7911, 7909, 7904, 8600, 7907, 7902, 7903, 7905};
const std::vector<int> kTexts = {7961, 7897, 8734, 8733, 7962, 8425, 7963, 7964};
const std::vector<int> kDoubles = {7553, 7552, 7554, 7533, 7532, 7555, 7556, 8619, 8618};

TEST_F(OldOptionsTest, EveryListedOptionOfTheOldFileIsCopiedAndPasswordsGoToTheSecretKeeper) {
    BData& options = Corekit::GetOptions();
    BData old(options.GetDb(), options.Duplicate());
    std::map<int, int> ints;
    for (int id : kInts) {
        ASSERT_TRUE(options.HasField(id)) << id;
        // Zero becomes 1 and anything else becomes 0, so the old value differs from the running
        // one for each id; a running 5, for instance, is expected to turn into 0.
        ints[id] = options.GetInt(id) == 0 ? 1 : 0;
        old.SetInt(id, ints[id]);
    }
    for (int id : kTexts) old.SetString(id, wxString::Format("old %d", id));
    for (int id : kDoubles) old.SetDouble(id, options.GetDouble(id) + 0.25);
    // An option the lists do not name stays.
    const int unlisted = 7527;
    const int unlistedBefore = options.GetInt(unlisted);
    // Moved by 3 in the old file, so copying it by mistake would show.
    old.SetInt(unlisted, unlistedBefore + 3);
    ASSERT_TRUE(old.SaveXmlFile(OldFolder() + "opts.xml", "Opts"));
    std::map<int, double> doubles;
    // Read back before the record is deleted, so the comparison is with what the record held and
    // not with a sum worked out separately.
    for (int id : kDoubles) doubles[id] = old.GetDouble(id);
    old.Delete();
    wxString keptPassword;
    // Field 8734 is also among the texts, so the hook should see the value "old 8734" written
    // above.
    KWDocument::SetSecretOptionsHook([&](const BData& record) { keptPassword = record.GetStringValue(8734); });

    ASSERT_TRUE(doc->ReadOldOptions(OldFolder()));

    for (int id : kInts) EXPECT_EQ(options.GetInt(id), ints[id]) << id;
    for (int id : kTexts) EXPECT_EQ(options.GetStringValue(id), wxString::Format("old %d", id)) << id;
    for (int id : kDoubles) EXPECT_NEAR(options.GetDouble(id), doubles[id], 1e-6) << id;  // written with 7 decimals
    EXPECT_EQ(options.GetInt(unlisted), unlistedBefore);
    EXPECT_EQ(keptPassword, "old 8734");
}

TEST_F(OldOptionsTest, AnOptionTheOldFileLacksKeepsItsValueAndAnUnreadableFileCopiesNothing) {
    BData& options = Corekit::GetOptions();
    options.SetString(7961, wxString("present address"));
    // Well-formed, but with no option the library knows. Reading it counts as a success, and the
    // text set above has to survive.
    testsupport::WriteBytes(OldFolder() + "opts.xml", "<Opts><F_unknown>1</F_unknown></Opts>");
    EXPECT_TRUE(doc->ReadOldOptions(OldFolder()));
    EXPECT_EQ(options.GetStringValue(7961), "present address");

    // The hook is set after the successful read, so the flag covers just the two failing ones:
    // first a file that does not parse, then no file.
    bool told = false;
    KWDocument::SetSecretOptionsHook([&](const BData&) { told = true; });
    testsupport::WriteBytes(OldFolder() + "opts.xml", "not xml at all");
    EXPECT_FALSE(doc->ReadOldOptions(OldFolder()));
    wxRemoveFile(OldFolder() + "opts.xml");
    EXPECT_FALSE(doc->ReadOldOptions(OldFolder()));
    EXPECT_EQ(options.GetStringValue(7961), "present address");
    EXPECT_FALSE(told);
}
}  // namespace
