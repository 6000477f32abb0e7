/*
 * Checks records through BData handles against the sample type that Build sets up. A handle finds
 * its record in the database by id, and the schema decides how each field id is read or written:
 * in place, in a separate block, through a link, by alias or by computation. The tests follow a
 * record from its defaults through writes, reset and duplication to deletion. Block counts and
 * handles show who owns which memory, and the test clock makes times exact.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "corekit/data/BData.h"
#include "support/TestSupport.h"
#include "SampleRecords.h"

namespace bdata_test {
using namespace sample;
using testsupport::kTestNowMs;

class SampleDb : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: the field names are in place
    // before Build makes the schema and outlast the database, and Build needs a finished db.
    ScopedResources names = SampleFieldNames();
    BDb db;
    BSchema* schema = Build(db);

    BData NewSample() { return BData(&db, db.NewRecordById(kRecord)); }
};

TEST_F(SampleDb, NewRecordHoldsDefaultsAndItsOwnChildren) {
    BData r = NewSample();
    ASSERT_TRUE(r.IsValid());
    EXPECT_EQ(r.GetInt(Fid::Id), r.GetId());
    EXPECT_EQ(r.GetInt(Fid::Schema), kRecord);
    EXPECT_EQ(r.GetInt(Fid::PermId), 0);
    EXPECT_EQ(r.GetInt(Fid::CloudId), 0);
    EXPECT_EQ(r.GetInt(Fid::Extra), 0);
    EXPECT_EQ(r.GetStringValue(kName), "A default longe");  // 15 of the 16 characters
    EXPECT_EQ(r.GetInt(kCount), 3);
    EXPECT_DOUBLE_EQ(r.GetDouble(kGravity), 1.05);
    int64_t brewed = 0;
    r.GetDate(kBrewed, brewed);
    EXPECT_EQ(brewed, kTestNowMs);  // a default of 0 means "when created"
    ASSERT_EQ(r.GetVarSize(kPicture), 3);
    EXPECT_EQ(std::memcmp(r.GetVarBytes(kPicture), kDefaultPicture, 3), 0);

    BData mash(&db, r.GetLink(kMashLink));
    ASSERT_TRUE(mash.IsValid());
    EXPECT_EQ(mash.GetSchemaId(), kMash);
    EXPECT_EQ(mash.GetStringValue(kMashName), "Single infusion");

    BData steps(&db, r.GetLink(kSteps));
    ASSERT_TRUE(steps.IsTable());
    EXPECT_EQ(steps.GetInt(Fid::TableType), kMash);
    EXPECT_EQ(steps.GetInt(Fid::TID), kSteps);
    EXPECT_EQ(steps.GetInt(Fid::OwnData), 1);
    EXPECT_EQ(steps.TGetName(), "steps");

    BData second = NewSample();
    // Each record gets a child and a table of its own, so a change made through one record's links
    // can't show up in another.
    EXPECT_NE(second.GetLink(kMashLink), r.GetLink(kMashLink));
    EXPECT_NE(second.GetLink(kSteps), r.GetLink(kSteps));
}

TEST_F(SampleDb, EveryFieldKindReadsBackWhatWasWritten) {
    BData r = NewSample();
    r.SetString(kName, "Irish Red");
    r.SetInt(kCount, 21);
    r.SetDouble(kGravity, 1.062);
    r.SetDate(kBrewed, int64_t{1600000000000});
    const unsigned char picture[5] = {9, 8, 7, 6, 5};
    r.SetBlob(kPicture, picture, 5);
    r.SetString(kNotes, L"Mash at 152 \u00b0F");
    r.SetDouble(kMashTempIndirect, 149.5);
    // Has to come after the write to kNotes: the custom field stores its text in upper case in the
    // same place, so CRISP replaces the mash note.
    r.SetString(kShout, "crisp");

    EXPECT_EQ(r.GetStringValue(kName), "Irish Red");
    EXPECT_EQ(r.GetInt(kCount), 21);
    EXPECT_DOUBLE_EQ(r.GetDouble(kGravity), 1.062);
    int64_t ms = 0;
    r.GetDate(kBrewed, ms);
    EXPECT_EQ(ms, 1600000000000);
    ASSERT_EQ(r.GetVarSize(kPicture), 5);
    EXPECT_EQ(std::memcmp(r.GetVarBytes(kPicture), picture, 5), 0);
    EXPECT_EQ(r.GetStringValue(kNotes), "CRISP");  // the custom field writes the notes
    EXPECT_EQ(r.GetStringValue(kShout), "CRISP");
    EXPECT_EQ(r.GetInt(kDoubleCount), 42);
    // Derived from the gravity just written: (1.062 - 1) * 1000 = 62 points. The tolerance absorbs
    // the rounding of the subtraction.
    EXPECT_NEAR(r.GetDouble(kPoints), 62.0, 1e-9);
    EXPECT_NEAR(r.GetDouble(kPointsById), 62.5, 1e-9);
    EXPECT_EQ(r.GetStringValue(kSummary), "Count=21");
    EXPECT_DOUBLE_EQ(r.GetDouble(kGravityAlias), 1.062);
    int64_t plusDay = 0;
    r.GetDate(kBrewedPlusDay, plusDay);
    EXPECT_EQ(plusDay, 1600000000000 + 86400000);

    // Through the link.
    BData mash(&db, r.GetLink(kMashLink));
    EXPECT_DOUBLE_EQ(mash.GetDouble(kMashTemp), 149.5);
    EXPECT_DOUBLE_EQ(r.GetDouble(kMashTempIndirect), 149.5);
    mash.SetString(kMashName, "Step mash");
    EXPECT_EQ(r.GetStringValue(kMashNameIndirect), "Step mash");
    EXPECT_EQ(r.GetStringValue(kNotes), "CRISP");
}

// An alias is a second id for the same value, so a write to it lands in the target field. An
// indirect field leads to the linked record instead, and there the kind matters: a double written
// that way arrives, a string is dropped.
TEST_F(SampleDb, WritesThroughAliasesAndIndirectFields) {
    BData r = NewSample();
    r.SetDouble(kGravityAlias, 1.071);
    EXPECT_DOUBLE_EQ(r.GetDouble(kGravity), 1.071);

    r.SetString(kMashNameIndirect, "ignored");  // strings are never written through links
    EXPECT_EQ(BData(&db, r.GetLink(kMashLink)).GetStringValue(kMashName), "Single infusion");
}

// Writes to computed fields are dropped without an error, so the results still follow from the
// defaults: count 3 gives 6 and "Count=3", gravity 1.05 gives 50 points.
TEST_F(SampleDb, ComputedFieldsIgnoreWrites) {
    BData r = NewSample();
    r.SetInt(kDoubleCount, 99);
    r.SetDouble(kPoints, 99.0);
    r.SetString(kSummary, "x");
    EXPECT_EQ(r.GetInt(kDoubleCount), 6);
    EXPECT_NEAR(r.GetDouble(kPoints), 50.0, 1e-9);
    EXPECT_EQ(r.GetStringValue(kSummary), "Count=3");
}

TEST_F(SampleDb, ForeignIdsAndWrongTypesAnswerNothing) {
    BData r = NewSample();
    EXPECT_EQ(r.GetInt(4242), kRecord);  // a foreign id reads _Schema_
    // Getters don't convert between kinds: a double read of an int field gives 0, and so does the
    // reverse. GetString has no such answer and leaves the caller's text alone, so a caller must
    // initialise it.
    EXPECT_EQ(r.GetDouble(kCount), 0.0);
    EXPECT_EQ(r.GetInt(kGravity), 0);
    wxString text = "unchanged";
    r.GetString(kCount, text);
    EXPECT_EQ(text, "unchanged");

    // Writes never change a record's type or handle, whatever id they name.
    const int id = r.GetId();
    // Reading 4242 answers with the record's type, so a write that resolved the id the same way
    // would overwrite that type. These three writes guard the record's header.
    r.SetInt(4242, 1);
    r.SetInt(Fid::Schema, 1);
    r.SetInt(Fid::Id, 1);
    EXPECT_EQ(r.GetInt(Fid::Schema), kRecord);
    EXPECT_EQ(r.GetId(), id);
    EXPECT_TRUE(BData(&db, id).IsValid());
    EXPECT_TRUE(testsupport::Failures().assertions.empty());
}

// Unlike GetInt, GetDate reports an id the type lacks, and it leaves the output as it was. The
// message is compared as text, so this literal has to follow when the assertion's position in the
// source changes.
TEST_F(SampleDb, GetDateOfAForeignIdAsserts) {
    BData r = NewSample();
    int64_t ms = 7;
    r.GetDate(4242, ms);
    EXPECT_EQ(ms, 7);
    ASSERT_EQ(testsupport::Failures().assertions.size(), 1u);
    EXPECT_TRUE(testsupport::Failures().assertions[0].Contains("Corekit/BData.cpp:1897"));
}

TEST_F(SampleDb, DatesAreStoredAsSecondsAndBadValuesBecomeNow) {
    BData r = NewSample();
    const int64_t epochDay = 86400000;
    struct Case {
        const char* what;
        const int64_t* written;
        int64_t read;
    };
    // 2147483647000 ms is exactly 2^31 - 1 seconds and already counts as too late, so the largest
    // storable time lies below it. One day plus 999 ms is stored as 86400 seconds and reads back
    // as 86400000.
    const int64_t negative = -5000, invalid = kInvalidDateMs, tooLate = 2147483647000LL, fine = epochDay,
                  withMillis = epochDay + 999;
    const Case cases[] = {
        {"negative", &negative, kTestNowMs},
        {"invalid", &invalid, kTestNowMs},
        {"null", nullptr, kTestNowMs},
        {"past 2^31 seconds", &tooLate, kTestNowMs},
        {"one day", &fine, epochDay},
        {"milliseconds truncate", &withMillis, epochDay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::SetNowMs(kTestNowMs + 999);  // "now" is stored in whole seconds too
        r.SetDate(kBrewed, c.written);
        int64_t ms = 0;
        r.GetDate(kBrewed, ms);
        EXPECT_EQ(ms, c.read);
    }
}

TEST_F(SampleDb, StoredMinusOneReadsAsNow) {
    BData r = NewSample();
    // Only a file can put -1 into a record; write the raw seconds the way a reader would.
    const BField* f = schema->FieldById(kBrewed);
    int64_t none = -1;
    // Copies eight bytes straight to the field's offset in the record, because SetDate would turn
    // a negative time into the current one before storing it.
    std::memcpy(static_cast<unsigned char*>(db.Find(r.GetId())) + f->offset, &none, sizeof none);
    int64_t ms = 0;
    testsupport::SetNowMs(kTestNowMs + 123);
    r.GetDate(kBrewed, ms);
    EXPECT_EQ(ms, kTestNowMs + 123);
}

TEST_F(SampleDb, TextBlocksGrowButNeverShrink) {
    BData r = NewSample();
    wxString text = "unchanged";
    r.SetString(kNotes, "");
    // Empty text is held as no block at all. GetString then leaves its output untouched, so
    // "empty" and "not read" look the same to a caller that doesn't clear the string first.
    EXPECT_EQ(r.GetVarHandle(kNotes), 0);
    r.GetString(kNotes, text);
    EXPECT_EQ(text, "unchanged");

    r.ResizeVar(kNotes, 100, false);
    const int handle = r.GetVarHandle(kNotes);
    r.SetString(kNotes, "0123456789");
    EXPECT_EQ(r.GetVarSize(kNotes), 100);
    EXPECT_EQ(r.GetVarHandle(kNotes), handle);
    EXPECT_EQ(r.GetStringValue(kNotes), "0123456789");

    r.ResizeVar(kNotes, 20, false);
    r.SetString(kNotes, "0123456789");
    // Ten digits and a terminator at four bytes each make 44, which doesn't fit in 20, so the
    // block grows to just that size. "short" needs only 24 and stays in the 44 byte block.
    EXPECT_EQ(r.GetVarSize(kNotes), 44);
    EXPECT_EQ(r.GetStringValue(kNotes), "0123456789");

    r.SetString(kNotes, "short");
    EXPECT_EQ(r.GetVarSize(kNotes), 44);
    EXPECT_EQ(r.GetStringValue(kNotes), "short");
}

// A blob's block size is also its length as GetVarSize reports it, so a block can't be kept with
// room to spare as text blocks are. Three bytes over three reuse the handle; four need a new
// block.
TEST_F(SampleDb, BlobBlocksAreReusedOnlyForTheSameLength) {
    BData r = NewSample();
    const unsigned char three[3] = {4, 5, 6};
    const int handle = r.GetVarHandle(kPicture);
    r.SetBlob(kPicture, three, 3);
    EXPECT_EQ(r.GetVarHandle(kPicture), handle);
    EXPECT_EQ(std::memcmp(r.GetVarBytes(kPicture), three, 3), 0);

    const size_t blocks = db.BlockCount();
    const unsigned char four[4] = {1, 1, 2, 3};
    r.SetBlob(kPicture, four, 4);
    EXPECT_EQ(db.BlockCount(), blocks);  // the old block went, a new one came
    EXPECT_EQ(r.GetVarSize(kPicture), 4);
    EXPECT_EQ(std::memcmp(r.GetVarBytes(kPicture), four, 4), 0);

    r.SetBlob(kPicture, nullptr, 0);
    EXPECT_EQ(r.GetVarSize(kPicture), 0);
    EXPECT_EQ(r.GetVarHandle(kPicture), 0);
    EXPECT_EQ(r.GetVarBytes(kPicture), nullptr);
    EXPECT_EQ(db.BlockCount(), blocks - 1);
}

TEST_F(SampleDb, HandlesOnFreedOrUnknownRecordsAreQuiet) {
    BData r = NewSample();
    const int id = r.GetId();
    BData(&db, id).Delete();
    BData gone(&db, id);
    EXPECT_FALSE(gone.IsValid());
    // Four ways to have no record: deleted, an id not in use, no database, and an id far out of
    // range. The handles made with new are deleted at the end of each pass; gone lives on the
    // stack and must be left out.
    for (BData* h : {&gone, new BData(&db, 4242), new BData(nullptr, id), new BData(&db, 10000000)}) {
        EXPECT_FALSE(h->IsValid());
        EXPECT_EQ(h->GetInt(kCount), 0);
        EXPECT_EQ(h->GetDouble(kGravity), 0.0);
        wxString text = "kept";
        h->GetString(kName, text);
        EXPECT_EQ(text, "kept");
        h->SetInt(kCount, 5);
        h->SetString(kName, "x");
        EXPECT_EQ(h->GetId(), 0);
        EXPECT_EQ(h->GetSchemaId(), 0);
        EXPECT_FALSE(h->HasField(kCount));
        EXPECT_EQ(h->TableGetAt(0), 0);
        if (h != &gone) delete h;
    }
}

TEST_F(SampleDb, DeleteReleasesEveryBlockOfTheRecord) {
    // Taken before the record exists, so the final comparison covers the record, its notes,
    // picture, linked child and steps table, and the three records appended to that table.
    const size_t before = db.BlockCount();
    BData r = NewSample();
    r.SetString(kNotes, "some notes");
    BData steps(&db, r.GetLink(kSteps));
    for (int i = 0; i < 3; ++i) steps.TableAppend(db.NewRecordById(kMash));
    EXPECT_GT(db.BlockCount(), before);
    r.Delete();
    EXPECT_FALSE(r.IsValid());
    EXPECT_EQ(db.BlockCount(), before);
}

TEST_F(SampleDb, ResetRestoresDefaultsDeeply) {
    BData r = NewSample();
    r.SetInt(kCount, 10);
    BData mash(&db, r.GetLink(kMashLink));
    mash.SetDouble(kMashTemp, 170.0);
    BData steps(&db, r.GetLink(kSteps));
    steps.TableAppend(db.NewRecordById(kMash));
    // Resets in place: the child and the table keep their ids, so handles taken earlier stay
    // usable, while the child's temperature returns to 152 and the table loses its items.
    r.Reset();
    EXPECT_EQ(r.GetInt(kCount), 3);
    EXPECT_DOUBLE_EQ(mash.GetDouble(kMashTemp), 152.0);
    EXPECT_EQ(steps.GetInt(Fid::Size), 0);
    EXPECT_EQ(r.GetLink(kMashLink), mash.GetId());  // the child stays, with its defaults
}

TEST_F(SampleDb, ChangeTimeTextFieldIsWrittenOnTouch) {
    auto* s = new BSchema(&db, 9100, "Stamped");
    s->AddString(Fid::ModText, "changed", 32, "");
    BData r(&db, db.NewRecordById(9100));
    testsupport::SetNowMs(kTestNowMs + 3600000);
    r.Touch();
    int64_t mod = 0;
    r.GetDate(Fid::Mod, mod);
    EXPECT_EQ(mod, kTestNowMs + 3600000);
    wxString expected;
    BData::FormatDateTime(expected, kTestNowMs + 3600000, ' ');
    EXPECT_EQ(r.GetStringValue(Fid::ModText), expected);
    // 19 is the length of a date and time such as 2021-05-28 10:00:00, which leaves room in the 32
    // character field.
    EXPECT_EQ(expected.length(), 19u);
}

TEST_F(SampleDb, TouchWithoutAChangeTimeTextSetsOnlyTheModificationTime) {
    BData r = NewSample();
    r.SetString(kName, "Kept");
    testsupport::SetNowMs(kTestNowMs + 60000);
    r.Touch();
    int64_t mod = 0;
    r.GetDate(Fid::Mod, mod);
    EXPECT_EQ(mod, kTestNowMs + 60000);
    EXPECT_EQ(r.GetStringValue(kName), "Kept");
    EXPECT_EQ(r.GetStringValue(kNotes), "");
}

TEST_F(SampleDb, FieldAccessByIdIsPlainForTypeQueries) {
    BData r = NewSample();
    EXPECT_EQ(r.GetFieldType(kGravity), FieldDouble);
    EXPECT_EQ(r.GetFieldType(4242), 0);
    // Text counts as text wherever it is kept: kNotes has a block of its own, kName sits in the
    // record with a fixed length.
    EXPECT_TRUE(r.IsTextField(kNotes));
    EXPECT_TRUE(r.IsTextField(kName));
    EXPECT_FALSE(r.IsTextField(kCount));
    EXPECT_EQ(r.GetNameFieldId(), kName);
    EXPECT_EQ(r.GetFieldFlags(kGravityAlias) & FieldAlias, FieldAlias);
}

// The copy gets new blocks for text and picture, a new child and a new table with new items, since
// sharing a block would have both records free it. The permanent id is the exception: it goes from
// 9 to 0, so that two records never claim the same one.
TEST_F(SampleDb, DuplicateIsDeepAndSharesNoBlock) {
    BData r = NewSample();
    r.SetString(kNotes, "notes");
    r.SetInt(Fid::PermId, 9);
    BData(&db, r.GetLink(kMashLink)).SetDouble(kMashTemp, 148.0);
    BData steps(&db, r.GetLink(kSteps));
    BData step(&db, db.NewRecordById(kMash));
    step.SetString(kMashName, "Protein rest");
    steps.TableAppend(step.GetId());

    BData copy(&db, r.Duplicate());
    ASSERT_TRUE(copy.IsValid());
    EXPECT_EQ(copy.GetInt(Fid::PermId), 0);
    EXPECT_EQ(copy.GetStringValue(kNotes), "notes");
    EXPECT_NE(copy.GetVarHandle(kNotes), r.GetVarHandle(kNotes));
    EXPECT_NE(copy.GetVarHandle(kPicture), r.GetVarHandle(kPicture));
    EXPECT_NE(copy.GetLink(kMashLink), r.GetLink(kMashLink));
    // Reads through the copy's own link, so 148 shows that the child's changed value was copied
    // and not just its defaults.
    EXPECT_DOUBLE_EQ(copy.GetDouble(kMashTempIndirect), 148.0);
    BData copiedSteps(&db, copy.GetLink(kSteps));
    ASSERT_EQ(copiedSteps.GetInt(Fid::Size), 1);
    EXPECT_NE(copiedSteps.TableGetAt(0), step.GetId());
    EXPECT_EQ(BData(&db, copiedSteps.TableGetAt(0)).GetStringValue(kMashName), "Protein rest");

    // Deleting the original leaves the copy whole (the sanitizer build checks the blocks).
    r.Delete();
    EXPECT_EQ(copy.GetStringValue(kNotes), "notes");
    EXPECT_EQ(BData(&db, copiedSteps.TableGetAt(0)).GetStringValue(kMashName), "Protein rest");
}

}  // namespace
