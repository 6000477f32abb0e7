/*
 * Exercises the icon cache with small PNG files written into a scratch resource folder. Icons get
 * in either by LoadIcon, which pairs a RID with a file name directly, or through Menu records that
 * name the file and are looked up on the first request. Both ways end in one index per picture
 * that is valid for the 16, 24 and 32 pixel images, with -1 where a size has no image. Several
 * tests write a file between two requests, so the order of writing and asking is part of what they
 * check.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "corekit/services/IconFiles.h"
#include "corekit/ui/BResourceIcons.h"

namespace bresource_icons_test {
using ResourceIconsTest = ScratchResources;

// A RID's index at 16, 24 and 32 pixels; -1 for none.
struct IndexCase {
    int rid;
    int small, medium, large;
};

// Each expectation prints the RID, since a failure inside this shared loop would not otherwise
// tell which case it came from.
void ExpectIndexes(BResourceIcons& icons, std::initializer_list<IndexCase> cases) {
    for (const IndexCase& c : cases) {
        EXPECT_EQ(icons.GetIconIndex16(c.rid), c.small) << c.rid;
        EXPECT_EQ(icons.GetIconIndex24(c.rid), c.medium) << c.rid;
        EXPECT_EQ(icons.GetIconIndex32(c.rid), c.large) << c.rid;
    }
}

TEST_F(ResourceIconsTest, MissingSizesAreScaledOnlyFromTheLargeImage) {
    WriteIcon("Hops32.png", 32);
    WriteIcon("Yeast16.png", 16);
    BResourceIcons icons(m_res);
    icons.LoadIcon(7001, "Hops");
    icons.LoadIcon(7002, "Yeast");
    icons.LoadIcon(7003, "Nothing");

    // Hops has only a 32 pixel file, which is scaled down, so index 0 serves all three sizes.
    // Yeast has only a 16 pixel file, which is not scaled up: index 1 at 16 and -1 at 24 and 32.
    // Nothing has no file at all and takes no index.
    ExpectIndexes(icons, {{7001, 0, 0, 0}, {7002, 1, -1, -1}, {7003, -1, -1, -1}});
    wxBitmap bitmap;
    for (int size : {16, 24, 32}) {
        ASSERT_TRUE(icons.GetIconBitmap(7001, size, bitmap)) << size;
        EXPECT_EQ(bitmap.GetWidth(), size);
    }
    EXPECT_FALSE(icons.GetIconBitmap(7002, 24, bitmap));
}

TEST_F(ResourceIconsTest, OtherSizesAndTheExtraLargeIcon) {
    WriteIcon("Hops32.png", 32);
    Add(BResource::kMenus, 7001, {{Fid::ResIconFile, L"Hops"}});
    Remap();
    BResourceIcons icons(m_res);
    wxBitmap bitmap;
    EXPECT_FALSE(icons.GetIconBitmap(7001, 20, bitmap));
    EXPECT_FALSE(icons.GetIconBitmap(7001, 64, bitmap));  // no 48 pixel file yet
    // Written after the failed request for 64, to show that the failure is not remembered. The
    // next request for 64 then succeeds with the 48 pixel picture as it is, not enlarged.
    WriteIcon("Hops48.png", 48);
    ASSERT_TRUE(icons.GetIconBitmap(7001, 64, bitmap));
    EXPECT_EQ(bitmap.GetWidth(), 48);
    // GetIcon takes no size and gives the 16 pixel picture, here scaled from the 32 pixel file.
    EXPECT_TRUE(icons.GetIcon(7001, bitmap));
    EXPECT_EQ(bitmap.GetWidth(), 16);
}

TEST_F(ResourceIconsTest, IconFileNamesWithAPathAreRefused) {
    wxFileName::Mkdir(m_root + "icons/sub", 0700, wxPATH_MKDIR_FULL);
    // Both files exist on disk, so the -1 results come from refusing the name and not from a
    // missing file. "..Hops" is refused although it contains no separator.
    WriteIcon("sub/Hops32.png", 32);
    WriteIcon("..Hops32.png", 32);
    Add(BResource::kMenus, 7001, {{Fid::ResIconFile, L"sub/Hops"}});
    Add(BResource::kMenus, 7002, {{Fid::ResIconFile, L"../icons/sub/Hops"}});
    Add(BResource::kMenus, 7003, {{Fid::ResIconFile, L"..Hops"}});
    Remap();
    BResourceIcons icons(m_res);
    for (int rid : {7001, 7002, 7003}) EXPECT_EQ(icons.GetIconIndex32(rid), -1) << rid;
}

// Only the icons asked for are decoded, each once, and whatever order they are asked in, one
// index serves every size.
TEST_F(ResourceIconsTest, IconsAreDecodedWhenFirstAskedFor) {
    for (const char* name : {"Hops32.png", "Yeast32.png", "Grain32.png"}) WriteIcon(name, 32);
    Add(BResource::kMenus, 7001, {{Fid::ResIconFile, L"Hops"}});
    Add(BResource::kMenus, 7002, {{Fid::ResIconFile, L"Yeast"}});
    Add(BResource::kMenus, 7003, {{Fid::ResIconFile, L"Grain"}});
    Remap();
    BResourceIcons icons(m_res);
    // Indexes follow the order of asking, not the order of the RIDs: Grain is asked for first and
    // gets 0, then Hops gets 1. Later requests at another size must return the same numbers.
    EXPECT_EQ(icons.GetIconIndex24(7003), 0);
    EXPECT_EQ(icons.GetIconIndex16(7001), 1);
    EXPECT_EQ(icons.GetIconIndex32(7003), 0);
    EXPECT_EQ(icons.GetIconIndex32(7001), 1);
    EXPECT_EQ(icons.GetIconIndex(7001), 1);
    EXPECT_EQ(icons.GetIconIndex16(7004), -1);  // no such Menu
    EXPECT_EQ(icons.GetImageList()->GetImageCount(), 2);  // Yeast was never asked for
    EXPECT_EQ(icons.GetIconBitmaps().size(), 2u);
}

// Commands that show the same picture share its entries; a file missing when first asked for is
// looked for again by the next command that names it.
TEST_F(ResourceIconsTest, CommandsNamingOneFileShareItsEntries) {
    WriteIcon("Hops32.png", 32);
    WriteIcon("Hops16.png", 16);
    BResourceIcons icons(m_res);
    icons.LoadIcon(7001, "Hops");
    icons.LoadIcon(7002, "Hops");
    // Asked for before its file exists, so 7003 stays at -1 even after 7004 finds the same name
    // and gets index 1.
    icons.LoadIcon(7003, "Yeast");
    WriteIcon("Yeast32.png", 32);
    icons.LoadIcon(7004, "Yeast");

    ExpectIndexes(icons, {{7001, 0, 0, 0}, {7002, 0, 0, 0}, {7003, -1, -1, -1}, {7004, 1, 1, 1}});
    // Four commands were loaded but only two pictures found, so there are two entries.
    EXPECT_EQ(icons.GetIconBitmaps().size(), 2u);
    wxBitmap shared;
    ASSERT_TRUE(icons.GetIconBitmap(7002, 16, shared));
    EXPECT_EQ(shared.GetWidth(), 16);
}

// A list view or tree sizes its rows from the list's images when it takes the list.
TEST_F(ResourceIconsTest, ImageListIsNeverHandedOutEmpty) {
    WriteIcon("Yeast32.png", 32);
    Add(BResource::kMenus, 7001, {{Fid::ResIconFile, L"Nothing"}});
    Add(BResource::kMenus, 7002, {{Fid::ResIconFile, L"Yeast"}});
    Remap();
    BResourceIcons icons(m_res);
    // The list is requested before any index. The first Menu's file does not exist, so the list
    // has to go on to the second one, and Yeast gets index 0.
    wxImageList* list = icons.GetImageList();
    ASSERT_EQ(list->GetImageCount(), 1);
    EXPECT_EQ(icons.GetIconIndex(7002), 0);
    int width = 0, height = 0;
    ASSERT_TRUE(list->GetSize(0, width, height));
    EXPECT_EQ(height, GetIconSize());

    // With a default BResource there is no icon to load; the caller still gets a list, with no
    // images in it.
    BResource none;
    BResourceIcons without(none);
    EXPECT_EQ(without.GetImageList()->GetImageCount(), 0);
}

TEST_F(ResourceIconsTest, IconBundleHoldsEverySizeOrIsNull) {
    WriteIcon("Hops32.png", 32);
    BResourceIcons icons(m_res);
    icons.LoadIcon(7001, "Hops");
    EXPECT_EQ(icons.GetIconBundle(7002), nullptr);
    auto bundle = icons.GetIconBundle(7001);
    ASSERT_NE(bundle, nullptr);
    // One 32 pixel file yields three icons, one each for 16, 24 and 32 pixels. The RID that was
    // never loaded gives null rather than an empty bundle.
    EXPECT_EQ(bundle->GetIconCount(), 3u);
}
}  // namespace
