/*
 * Exercises reading and writing a favourites file, a text list of positive integer ids, on real
 * files in a scratch folder. Reading fills the caller's vector and returns false when the file is
 * missing; writing goes through a temporary file beside the target. Every test makes its own
 * folder, so none depends on another's files.
 */
#include <gtest/gtest.h>
#include <wx/filefn.h>

#include "app/Favorites.h"
#include "support/ScratchFolder.h"

namespace favorites_test {
using testsupport::ReadBytes;
using testsupport::ScratchFolder;
using testsupport::WriteBytes;

TEST(Favorites, ReadingKeepsEveryWholeIdAndDropsTheRest) {
    struct Case {
        const char* bytes;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {"7403, 7406\n", {7403, 7406}},
        {"7372,8717,", {7372, 8717}},
        {"\t7403\t\t7406,,,", {7403, 7406}},
        {"", {}},
        {" ,\n\t", {}},
        // Nothing but whole positive numbers: a blank favourite could never be removed again.
        {"abc,7403,0,-5,12x,7406,99999999999", {7403, 7406}},
    };
    ScratchFolder folder;
    for (const Case& c : cases) {
        WriteBytes(folder / "fav.txt", c.bytes);
        // Starts with ids no case expects, so a read that appended, or left the list alone for an
        // empty file, would fail.
        std::vector<int> list = {1, 2};
        EXPECT_TRUE(ReadFavoritesFile(folder / "fav.txt", list)) << c.bytes;
        EXPECT_EQ(list, c.expected) << c.bytes;
    }
}

TEST(Favorites, AMissingFileLeavesTheListAsItWas) {
    ScratchFolder folder;
    std::vector<int> list = DefaultFavorites();
    EXPECT_FALSE(ReadFavoritesFile(folder / "fav.txt", list));
    EXPECT_EQ(list, (std::vector<int>{7372, 8717, 8890, 8903}));
}

TEST(Favorites, WritingGivesIdsWithCommasAndNothingElse) {
    ScratchFolder folder;
    // Longer than the text written next, so leftover old bytes would show in the comparison.
    WriteBytes(folder / "fav.txt", "7403, 7406, 7426, 7421\n");
    ASSERT_TRUE(WriteFavoritesFile(folder / "fav.txt", {7372, 7501}));
    EXPECT_EQ(ReadBytes(folder / "fav.txt"), "7372,7501,");
    EXPECT_FALSE(wxFileExists(folder / "fav.txt.tmp"));
    std::vector<int> back;
    ASSERT_TRUE(ReadFavoritesFile(folder / "fav.txt", back));
    EXPECT_EQ(back, (std::vector<int>{7372, 7501}));
    // Zero and negative ids are dropped on writing too, leaving two of the four.
    EXPECT_EQ(FavoritesText({7372, 0, -3, 8717}), "7372,8717,");
}

TEST(Favorites, AFailedWriteLeavesTheOldFile) {
    ScratchFolder folder;
    EXPECT_FALSE(WriteFavoritesFile(folder / "missing/fav.txt", {7372}));
    WriteBytes(folder / "fav.txt", "7403,");
    // A directory where the temporary file goes makes the write fail before the rename.
    wxMkdir(folder / "fav.txt.tmp");
    // The entry inside keeps the directory from being removed as an empty one could be, so the
    // obstacle stays.
    wxMkdir(folder / "fav.txt.tmp/x");
    EXPECT_FALSE(WriteFavoritesFile(folder / "fav.txt", {7372}));
    EXPECT_EQ(ReadBytes(folder / "fav.txt"), "7403,");
}
}  // namespace
