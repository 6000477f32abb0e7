// The record's modification time in bytes 4 to 11 of its block: written from the record,
// read back to the second, so an exported record does not come back with the time of its import.
#include "LegacyFixture.h"

#include "brewing/EquipmentSchema.h"
#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/MashSchema.h"
#include "brewing/MashStepSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/NotesSchema.h"
#include "brewing/StyleSchema.h"
#include "brewing/WaterSchema.h"
#include "brewing/YeastSchema.h"
#include "recipe/RecipeSchema.h"

namespace legacy_modification_time_test {
// A distinct time per record, each with a part of a second that the format drops.
int64_t TimeOf(int k) { return int64_t{1500000000123} + int64_t{k} * 86400250; }

class LegacyModificationTimeTest : public LegacyTest {
protected:
    void TearDown() override {
        testsupport::SetNowMs(testsupport::kTestNowMs);
        LegacyTest::TearDown();
    }

    BData Stamped(BData record) {
        record.SetDate(Fid::Mod, TimeOf(++m_stamps));
        return record;
    }
    static int64_t Seconds(const BData& record) {
        int64_t milliseconds = 0;
        record.GetDate(Fid::Mod, milliseconds);
        return milliseconds / 1000;
    }
    // Exports the library and reads it back a month later, so a lost time cannot pass as kept.
    BData RoundTrip(BData& library, int type) {
        const std::string bytes = Export(library, type);
        testsupport::SetNowMs(testsupport::kTestNowMs + int64_t{30} * 86400000);
        BData folder = NewFolder();
        EXPECT_TRUE(Import(bytes, folder)) << type;
        return folder;
    }

    int m_stamps = 0;
};

TEST_F(LegacyModificationTimeTest, EveryKindOfLibraryRecordKeepsItsTimeToTheSecond) {
    for (int type : {HopsField::TypeId, GrainField::TypeId, YeastField::TypeId, MiscField::Type, WaterField::Type,
                     StyleField::TypeId, EquipmentField::TypeId, MashField::TypeId, NotesField::Type}) {
        SCOPED_TRACE(type);
        testsupport::SetNowMs(testsupport::kTestNowMs);
        BData first = Stamped(NewRecord(type));
        BData second = Stamped(NewRecord(type));
        BData library = Library(type, {first.GetId(), second.GetId()});
        ASSERT_EQ(Seconds(first), TimeOf(m_stamps - 1) / 1000);
        const BData folder = RoundTrip(library, type);
        ASSERT_EQ(folder.TableSize(), 2);
        EXPECT_EQ(Seconds(Item(folder, 0)), Seconds(first));
        EXPECT_EQ(Seconds(Item(folder, 1)), Seconds(second));
    }
}

// A recipe carries its style, mash with steps, equipment and ingredients in its own tail: each
// keeps its own time.
TEST_F(LegacyModificationTimeTest, ARecipeAndEveryRecordItCarriesKeepTheirTimes) {
    BData recipe = NewRecord(RecipeField::TypeId);
    BData mash(&db, recipe.GetLink(RecipeField::Mash));
    BData steps(&db, mash.GetLink(MashField::Steps));
    for (int i = 0; i < 2; ++i) steps.TableAppend(Stamped(NewRecord(MashStepField::TypeId)).GetId());
    BData ingredients(&db, recipe.GetLink(RecipeField::Ingredients));
    for (int type : {GrainField::TypeId, HopsField::TypeId, YeastField::TypeId, MiscField::Type, WaterField::Type})
        ingredients.TableAppend(Stamped(NewRecord(type)).GetId());
    for (int link : {RecipeField::Style, RecipeField::Mash, RecipeField::Equipment})
        Stamped(BData(&db, recipe.GetLink(link)));
    Stamped(recipe);
    BData library = Library(RecipeField::TypeId, {recipe.GetId()});

    const BData folder = RoundTrip(library, RecipeField::TypeId);
    ASSERT_EQ(folder.TableSize(), 1);
    const BData read = Item(folder, 0);
    EXPECT_EQ(Seconds(read), Seconds(recipe));
    for (int link : {RecipeField::Style, RecipeField::Mash, RecipeField::Equipment})
        EXPECT_EQ(Seconds(BData(&db, read.GetLink(link))), Seconds(BData(&db, recipe.GetLink(link)))) << link;
    const BData readSteps(&db, BData(&db, read.GetLink(RecipeField::Mash)).GetLink(MashField::Steps));
    ASSERT_EQ(readSteps.TableSize(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Seconds(BData(&db, readSteps.TableGetAt(i))), Seconds(BData(&db, steps.TableGetAt(i)))) << i;
    const BData readIngredients(&db, read.GetLink(RecipeField::Ingredients));
    ASSERT_EQ(readIngredients.TableSize(), ingredients.TableSize());
    for (int i = 0; i < ingredients.TableSize(); ++i) {
        const BData written(&db, ingredients.TableGetAt(i));
        const BData back(&db, readIngredients.TableGetAt(i));
        EXPECT_EQ(back.GetSchemaId(), written.GetSchemaId());
        EXPECT_EQ(Seconds(back), Seconds(written)) << written.GetSchemaId();
    }
}

// Little-endian int64 seconds, the milliseconds cut off; a recipe and a note carry no repeated
// code, so their blocks start four bytes earlier.
TEST_F(LegacyModificationTimeTest, TheBytesOfAKnownTime) {
    const struct {
        int type;
        int64_t milliseconds;
        size_t block;
        std::string bytes;
    } cases[] = {
        // 28 May 2021 12:00:00 UTC, 1,622,203,200 s = 0x60B0DB40.
        {HopsField::TypeId, 1622203200999, kFirstBlock, std::string("\x40\xDB\xB0\x60\0\0\0\0", 8)},
        {RecipeField::TypeId, 1622203200000, kFirstBlock - 4, std::string("\x40\xDB\xB0\x60\0\0\0\0", 8)},
        // The last second the record store keeps, 0x7FFFFFFE.
        {NotesField::Type, 2147483646500, kFirstBlock - 4, std::string("\xFE\xFF\xFF\x7F\0\0\0\0", 8)},
        {MashField::TypeId, 1000, kFirstBlock, std::string("\x01\0\0\0\0\0\0\0", 8)},
    };
    for (const auto& c : cases) {
        BData record = NewRecord(c.type);
        record.SetDate(Fid::Mod, c.milliseconds);
        BData library = Library(c.type, {record.GetId()});
        const std::string bytes = Export(library, c.type);
        ASSERT_GE(bytes.size(), c.block + 12) << c.type;
        EXPECT_EQ(bytes.substr(c.block + 4, 8), c.bytes) << c.type;
    }
}
}  // namespace
