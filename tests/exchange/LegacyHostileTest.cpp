// Older record files from outside: cut short, with counts, lengths and nesting beyond what the
// bytes can hold. Each read ends with false, at once, keeping what it read; nothing is sized
// by a number from the file (the sanitizer run would report a huge allocation or a leak).
#include "LegacyFixture.h"

#include <chrono>
#include <random>

#include "brewing/HopsSchema.h"
#include "brewing/MashSchema.h"
#include "brewing/MashStepSchema.h"
#include "recipe/RecipeSchema.h"

namespace legacy_hostile_test {
class LegacyHostileTest : public LegacyTest {
protected:
    // A recipe with an ingredient, a mash step and notes, written as a file.
    std::string RecipeFile() {
        BData recipe = NewRecord(RecipeField::TypeId);
        recipe.SetString(RecipeField::Name, "Pils");
        recipe.SetString(RecipeField::Notes, "Decoction, twice.");
        BData hop = NewRecord(HopsField::TypeId);
        hop.SetString(HopsField::Name, "Saaz");
        hop.SetInt(HopsField::InRecipe, 1);
        BData(&db, recipe.GetLink(RecipeField::Ingredients)).TableAppend(hop.GetId());
        BData mash(&db, recipe.GetLink(RecipeField::Mash));
        BData(&db, mash.GetLink(MashField::Steps)).TableAppend(db.NewRecordById(MashStepField::TypeId));
        BData library = Library(RecipeField::TypeId, {recipe.GetId()});
        return Export(library, RecipeField::TypeId);
    }

    // Reads and answers whether it ended with false within a second.
    bool RefusedQuickly(const std::string& bytes) {
        BData folder = NewFolder();
        const auto start = std::chrono::steady_clock::now();
        const bool read = Import(bytes, folder);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_LT(took, std::chrono::seconds(1));
        folder.Delete();
        return !read;
    }
};

TEST_F(LegacyHostileTest, AFileCutAnywhereEndsTheReadWithFalse) {
    const std::string whole = RecipeFile();
    BData folder = NewFolder();
    ASSERT_TRUE(Import(whole, folder)) << "the whole file reads";
    std::mt19937 draw(46);
    std::uniform_int_distribution<size_t> cut(0, whole.size() - 1);
    for (int i = 0; i < 50; ++i) {
        const size_t at = cut(draw);
        EXPECT_TRUE(RefusedQuickly(whole.substr(0, at))) << "cut at " << at << " of " << whole.size();
    }
}

TEST_F(LegacyHostileTest, CountsBeyondTheBytesLeftAreRefused) {
    struct Case {
        const char* what;
        int32_t count;
    };
    for (const Case& c : {Case{"2^31 - 1 items", 0x7FFFFFFF}, Case{"a negative count", INT32_MIN},
                          Case{"one item more than the bytes hold", 2}}) {
        LegacyWriter file = FileStart(204, c.count);
        file.Int32(204);
        file.Int32(204);
        file.Int32(1);
        file.Zeros(612);
        EXPECT_TRUE(RefusedQuickly(file.Data())) << c.what;
    }
    const std::string recipe = RecipeFile();
    // The mash's step count sits after the recipe's mash block: make it huge.
    const std::string steps = std::string("\x01\0\0\0", 4) + std::string("\x0f\x02\0\0", 4);
    const size_t at = recipe.find(steps, kFirstBlock);
    ASSERT_NE(at, std::string::npos);
    std::string huge = recipe;
    PutAt<int32_t>(huge, at, 0x7FFFFFFF);
    EXPECT_TRUE(RefusedQuickly(huge)) << "a mash step count";
}

TEST_F(LegacyHostileTest, LengthsBeyondTheBytesLeftAreRefused) {
    LegacyWriter file;
    file.Int32(204);
    file.Int32(302);
    file.Int32(1);
    for (int b : {255, 255, 255, 255, 255, 255, 255}) file.Bytes(&b, 1);  // a name of 4 GB
    file.Zeros(200);
    EXPECT_TRUE(RefusedQuickly(file.Data()));

    LegacyWriter note = FileStart(939, 1);
    note.Int32(939);
    note.Int32(1);
    note.Zeros(1824);
    note.Length(1u << 30);  // a note text of 1 GB in a file of 2 kB
    EXPECT_TRUE(RefusedQuickly(note.Data()));
}

TEST_F(LegacyHostileTest, DeepNestingEndsTheReadWithoutExhaustingTheStack) {
    LegacyWriter file = FileStart(209, 1);
    for (int depth = 0; depth < 1000; ++depth) {
        file.Int32(302);
        file.Int32(302);
        file.Int32(1);
        FolderBody(file, "Nested", 209, 1);
    }
    EXPECT_TRUE(RefusedQuickly(file.Data()));

    // 32 levels are within the bound.
    LegacyWriter allowed = FileStart(209, 1);
    for (int depth = 0; depth < KWImporter::kMaxFolderDepth; ++depth) {
        allowed.Int32(302);
        allowed.Int32(302);
        allowed.Int32(1);
        FolderBody(allowed, "Nested", 209, depth + 1 < KWImporter::kMaxFolderDepth ? 1 : 0);
    }
    BData folder = NewFolder();
    EXPECT_TRUE(Import(allowed.Data(), folder));
}

TEST_F(LegacyHostileTest, AFolderThatFailsEndsTheWholeReadAndKeepsWhatWasRead) {
    LegacyWriter file = FileStart(204, 2);
    file.Int32(302);
    file.Int32(302);
    file.Int32(1);
    FolderBody(file, "Broken", 209, 1);
    file.Int32(12345);  // an item of no known kind
    file.Int32(1);
    file.Int32(204);  // a hop after it, which the reader must not take for one
    file.Int32(204);
    file.Int32(1);
    file.Zeros(612);
    BData folder = NewFolder();
    EXPECT_FALSE(Import(file.Data(), folder));
    ASSERT_EQ(folder.TableSize(), 1) << "the broken folder stays for the caller to free";
    EXPECT_EQ(BData(&db, folder.TableGetAt(0)).TGetName(), "Broken");
}

TEST_F(LegacyHostileTest, AFileOfAnotherKindIsRefusedWithItsMessage) {
    for (int code : {0, 302, 527, 2999, 12345}) {
        testsupport::Failures().Clear();
        LegacyWriter file = FileStart(code, 0);
        BData folder = NewFolder();
        EXPECT_FALSE(Import(file.Data(), folder)) << code;
        EXPECT_EQ(folder.TableSize(), 0);
        ASSERT_EQ(testsupport::Failures().errors.size(), 1u) << code;
        EXPECT_TRUE(testsupport::Failures().errors[0].Contains(
            "This file does not hold a library or recipes that can be imported."));
    }
    BData folder = NewFolder();
    EXPECT_FALSE(Import("", folder)) << "an empty file";
}
}  // namespace
