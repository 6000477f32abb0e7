/*
 * Checks how a BSchema lays out a record type and finds its fields. Added fields get an id, a
 * name, a default and, where they are stored, an offset in the record; later calls look a field up
 * by id and change it. Lookups come in a forgiving form, which falls back to the schema field, and
 * forms that tell a missing field apart. Calls on missing or unsuitable fields are checked through
 * the assertions gathered in testsupport::Failures().
 */
#include <gtest/gtest.h>

#include <functional>

#include "corekit/data/BData.h"
#include "support/TestSupport.h"
#include "SampleRecords.h"

namespace bschema_test {

TEST(BSchema, FreshTypeHasSevenReservedFieldsIn28Bytes) {
    BDb db;
    BSchema* s = new BSchema(&db, 9000, "Plain");
    ASSERT_EQ(s->GetFieldCount(), 7);
    EXPECT_EQ(s->GetRecordSize(), 28);
    struct Expected {
        int index, id, offset;
        const char* name;
        BFieldType type;
    };
    // Five integers of 4 bytes and one date of 8 make the 28 bytes: the date at 12 pushes the next
    // field to 20. "Custom" is computed and adds nothing to the size.
    const Expected reserved[] = {
        {0, 3502, 0, "_Schema_", FieldInt},   {1, 3501, 4, "_ID_", FieldInt},
        {2, 3512, 8, "_PERMID_", FieldInt},   {3, 3504, 12, "_MOD_", FieldDate},
        {4, 3509, 20, "_CLOUDID_", FieldInt}, {5, 3514, 24, "_Extra_", FieldInt},
        {6, 3513, 28, "Custom", FieldString},
    };
    for (const Expected& e : reserved) {
        SCOPED_TRACE(e.name);
        const BField* f = s->FieldAt(e.index);
        EXPECT_EQ(f->id, e.id);
        EXPECT_EQ(f->name, e.name);
        EXPECT_EQ(f->type, e.type);
        // A computed field has no place in the record, so its offset is not compared.
        if (e.id != 3513) {
            EXPECT_EQ(f->offset, e.offset);
        }
    }
    EXPECT_TRUE(s->FieldAt(6)->flags & FieldComputed);
}

TEST(BSchema, CustomReservedFieldTellsAddOnFromCloudRecords) {
    BDb db;
    BSchema* s = new BSchema(&db, 9000, "Plain");
    BData r(&db, s);
    EXPECT_EQ(r.GetStringValue(Fid::Custom), "Addon");
    // The text is worked out from the cloud id, so setting that id changes the next read although
    // "Custom" itself is not written.
    r.SetInt(Fid::CloudId, 17);
    EXPECT_EQ(r.GetStringValue(Fid::Custom), "Custom");
}

TEST(BSchema, FixedStringTakesFourBytesPerCharacterAndCutsTheDefault) {
    BDb db;
    BSchema* s = new BSchema(&db, 9000, "Plain");
    // 70 characters are too many for a width of 64: the field takes 64 * 4 = 256 bytes and the
    // default is cut to 63 characters, one short of the width.
    const wxString seventy(L'x', 70);
    const BField* f = s->AddString(9001, "title", 64, seventy);
    EXPECT_EQ(s->GetRecordSize(), 28 + 256);
    EXPECT_EQ(f->defaultText.length(), 63u);
}

TEST(BSchema, AliasSharesStorageAndMissingSourceAddsNothing) {
    BDb db;
    BSchema* s = new BSchema(&db, 9000, "Plain");
    s->AddDouble(9001, "boil_size", 0, 5.0);
    const int size = s->GetRecordSize();
    // The alias reuses the offset of field 9001, so the record does not grow, and both fields are
    // flagged so that either side shows the link.
    const BField* alias = s->AddAlias(9002, "display_boil_size", 9001, FieldWithUnits, 16);
    ASSERT_NE(alias, nullptr);
    EXPECT_EQ(s->GetRecordSize(), size);
    EXPECT_EQ(alias->offset, s->FieldById(9001)->offset);
    EXPECT_EQ(alias->unit, 16);
    EXPECT_TRUE(alias->flags & FieldAlias);
    EXPECT_TRUE(s->FieldById(9001)->flags & FieldHasAlias);

    const int count = s->GetFieldCount();
    EXPECT_EQ(s->AddAlias(9003, "orphan", 4242, 0, 0), nullptr);
    EXPECT_EQ(s->GetFieldCount(), count);
}

TEST(BSchema, ForeignIdsResolveToSchemaFieldButMappedIdsAreKnown) {
    BDb db;
    BSchema* s = new BSchema(&db, 9000, "Plain");
    s->AddString(9001, "name", 32, "");
    s->MapFieldId(7235, 9001);
    // An unknown id yields the schema field instead of null, so a caller that must know whether
    // the field exists has to ask HasField. Positions out of range, below, fall back the same way.
    EXPECT_EQ(s->FieldById(4242)->id, Fid::Schema);
    EXPECT_FALSE(s->HasField(4242));
    EXPECT_TRUE(s->HasField(7235));
    EXPECT_EQ(s->FieldById(7235)->id, 9001);
    EXPECT_EQ(s->FieldAt(-1)->id, Fid::Schema);
    EXPECT_EQ(s->FieldAt(99)->id, Fid::Schema);
}

TEST(BSchema, EveryFieldOfAWideTypeIsFoundByItsId) {
    BDb db;
    BSchema* s = new BSchema(&db, 9000, "Wide");
    // Ids step by 7, so 10001 + 7 * i falls between two fields and must be missing. The default
    // value i shows which field a lookup really reached.
    for (int i = 0; i < 300; ++i) s->AddInt(10000 + 7 * i, wxString::Format("f%d", i), i, 0);
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(s->HasField(10000 + 7 * i)) << i;
        EXPECT_EQ(s->FieldById(10000 + 7 * i)->defaultInt, i);
        EXPECT_FALSE(s->HasField(10001 + 7 * i)) << i;
    }
    // Unlike FieldById, FindField answers null for an id it does not know.
    EXPECT_EQ(s->FindField(-1), nullptr);
    // A mapped id takes the place of a field's own.
    s->MapFieldId(10000, 10007);
    // Id 10000 now leads to field 10007, whose default is 1. The field that had this id stays
    // reachable by its name.
    EXPECT_EQ(s->FieldById(10000)->defaultInt, 1);
    EXPECT_EQ(s->FieldByName("f0")->id, 10000);
}

TEST(BSchema, CompareFieldsFromAListStopAtTheFirstNonPositiveId) {
    BDb db;
    BSchema* s = new BSchema(&db, 9000, "Plain");
    // The 0 ends the list, so the 9 behind it is not taken.
    static const int list[] = {7235, 7236, 0, 9};
    s->SetCompareFields(list);
    std::vector<int> ids;
    s->GetCompareFields(ids);
    EXPECT_EQ(ids, (std::vector<int>{7235, 7236}));
}

TEST(BSchema, DefaultCompareFieldsSkipAliasesBlobsAndLinks) {
    sample::ScopedResources names = sample::SampleFieldNames();
    BDb db;
    BSchema* s = sample::Build(db);
    std::vector<int> ids;
    s->GetCompareFields(ids);
    using namespace sample;
    EXPECT_EQ(ids, (std::vector<int>{kName, kCount, kGravity, kBrewed, kNotes, kDoubleCount, kPoints, kSummary,
                                     kMashTempIndirect, kShout, kBrewedPlusDay, kMashNameIndirect, kPointsById}));
}

TEST(BSchema, AddFieldNameRefusesATakenName) {
    BDb db;
    BSchema* s = new BSchema(&db, 9000, "Plain");
    s->AddDouble(9001, "og", 0, 1.0);
    s->AddDouble(9002, "fg", 0, 1.0);
    // The name belongs to 9002 and stays there; the refusal shows as an assertion.
    s->AddFieldName("fg", 9001);
    ASSERT_EQ(testsupport::Failures().assertions.size(), 1u);
    EXPECT_TRUE(testsupport::Failures().assertions[0].Contains("Corekit/BSchema.cpp:742"));
    EXPECT_EQ(s->FieldByName("fg")->id, 9002);

    s->AddFieldName("original_gravity", 9001);
    EXPECT_EQ(s->FieldByName("original_gravity")->id, 9001);
    // An unknown field id fails at a different assertion than a taken name.
    s->AddFieldName("nothing", 4242);
    EXPECT_TRUE(testsupport::Failures().assertions.back().Contains("Corekit/BSchema.cpp:739"));
}

TEST(BSchema, GuardedSettersAssertOnMissingFields) {
    BDb db;
    BSchema* s = new BSchema(&db, 9000, "Plain");
    s->AddDouble(9001, "og", 0, 1.0);
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* where;
    };
    // No field has id 1, so each setter must stop at its own guard, told apart by source position.
    const Case cases[] = {
        {"SetDisplayWidth", [&] { s->SetDisplayWidth(1, 80); }, "Corekit/BSchema.cpp:420"},
        {"AddFlags", [&] { s->AddFlags(1, FieldWithUnits); }, "Corekit/BSchema.cpp:427"},
        {"SetDecimals", [&] { s->SetDecimals(1, 3); }, "Corekit/BSchema.cpp:591"},
        {"SetUnits", [&] { s->SetUnits(1, 0, 3, 3, 3); }, "Corekit/BSchema.cpp:634"},
        {"SetOverrideField", [&] { s->SetOverrideField(1, 9050); }, "Corekit/BSchema.cpp:819"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Failures from the previous case would otherwise add to the count of one expected below.
        testsupport::Failures().Clear();
        c.call();
        ASSERT_EQ(testsupport::Failures().assertions.size(), 1u);
        EXPECT_TRUE(testsupport::Failures().assertions[0].Contains(c.where));
    }
    // The refused SetOverrideField must not have created the override field.
    EXPECT_FALSE(s->HasField(9050));
    s->SetDecimals(9001, 3);
    EXPECT_EQ(s->FieldById(9001)->decimals, 3);
}

TEST(BSchema, OverrideFieldAddsItsFlag) {
    // The override field gets its name from the field text stored under its id, 9002.
    sample::ScopedResources names{{BResource::kFields, 9002, L"est_og_override"}};
    BDb db;
    BSchema* s = new BSchema(&db, 9000, "Plain");
    s->AddComputedDouble(9001, "est_og", [](BData&) { return 1.0; }, 0);
    s->SetOverrideField(9001, 9002);
    EXPECT_EQ(s->FieldById(9001)->overrideFieldId, 9002);
    EXPECT_TRUE(s->HasField(9002));
    EXPECT_TRUE(s->FieldById(9002)->flags & FieldBoolean);
    EXPECT_EQ(s->FieldById(9002)->name, "est_og_override");
}

TEST(BSchema, DefaultDateSetting) {
    BDb db;
    BSchema* s = new BSchema(&db, 9000, "Plain");
    s->AddDate(9001, "when", 0, 0);
    struct Case {
        int64_t ms;
        int64_t stored;
    };
    // Milliseconds are stored as whole seconds: 86400000 becomes 86400. The invalid date stands
    // for the current time, while a negative time and 2147483647 seconds, the largest 32-bit
    // value, are stored as -1.
    const Case cases[] = {
        {kInvalidDateMs, testsupport::kTestNowMs / 1000},
        {-5000, -1},
        {2147483647000LL, -1},
        {86400000, 86400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        s->SetDefaultDate(9001, c.ms);
        EXPECT_EQ(s->FieldById(9001)->defaultDate, c.stored);
    }
}

TEST(BSchema, ChoiceWidthFollowsTheLongestText) {
    BDb db;
    BSchema* s = new BSchema(&db, 9000, "Plain");
    const BField* shortList = s->AddChoice(9001, "form", {"Pellet", "Plug"}, 0);
    const BField* longList = s->AddChoice(9002, "use", {"Dry hop in secondary"}, 0);
    // The width is the longest text plus 2 characters, at 8 per character, but not below 12
    // characters: "Pellet" would need 6 + 2 = 8 and gets 12.
    EXPECT_EQ(shortList->displayWidth, 12 * 8);
    EXPECT_EQ(longList->displayWidth, 22 * 8);  // 20 characters + 2
}

TEST(BSchema, IndirectFieldChecksItsLinkAndTarget) {
    sample::ScopedResources names = sample::SampleFieldNames();
    BDb db;
    BSchema* s = sample::Build(db);
    const int before = s->GetFieldCount();
    struct Case {
        int link, target;
        const char* where;
    };
    // The cases fail one after the other in the checks: an unknown link field, a field that is no
    // link, and a target the linked type lacks.
    const Case cases[] = {
        {4242, sample::kMashTemp, "Corekit/BSchema.cpp:878"},
        {sample::kCount, sample::kMashTemp, "Corekit/BSchema.cpp:882"},
        {sample::kMashLink, 4242, "Corekit/BSchema.cpp:885"},
    };
    for (const Case& c : cases) {
        testsupport::Failures().Clear();
        EXPECT_EQ(s->AddIndirect(9100, c.link, c.target), nullptr);
        ASSERT_EQ(testsupport::Failures().assertions.size(), 1u);
        EXPECT_TRUE(testsupport::Failures().assertions[0].Contains(c.where));
    }
    // The checks come before the field is added, so three failures leave the count as it was.
    EXPECT_EQ(s->GetFieldCount(), before);
    EXPECT_EQ(s->FieldById(sample::kMashTempIndirect)->name, "temp");  // no resource name: the target's
}

}  // namespace
