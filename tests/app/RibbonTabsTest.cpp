/*
 * Checks the ribbon's real windows against a text transcription and checks that its buttons have
 * pictures. For each look, a frame is built, its notebook is read page by page, and each page is
 * compared with two transcription entries: one for the tab itself, one for the page's contents.
 * The navigation bar has a single entry and is read from one more frame, built with the standard
 * look. Frames are destroyed between looks, so each pass reads a fresh one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/BResourceIcons.h"
#include "tests/app/RibbonFixture.h"
#include "TranscriptionFile.h"

namespace ribbon_tabs_test {
using namespace ribbontest;

// Compares the RGB bytes only, three per pixel, so a 16 x 16 picture gives 768 bytes; alpha is not
// looked at. The size check comes first because the comparison reads as many bytes from the second
// image as the first one has.
bool SamePicture(const wxBitmap& shown, const wxBitmap& expected) {
    if (!shown.IsOk() || !expected.IsOk() || shown.GetSize() != expected.GetSize()) return false;
    const wxImage a = shown.ConvertToImage();
    const wxImage b = expected.ConvertToImage();
    const size_t bytes = static_cast<size_t>(a.GetWidth()) * a.GetHeight() * 3;
    return std::equal(a.GetData(), a.GetData() + bytes, b.GetData());
}

// A tab's line of the transcription: "name 7385, icon 7385, size 32" or "text 6501, ...".
struct TabLine {
    wxString label;
    int icon = 0;
    int size = 0;
};

// Splits at commas, then each part at its first space: " icon 7385" loses its leading space and
// gives key "icon" and value "7385". The order of the parts doesn't matter, and a part with an
// unknown key or a bad number leaves its field at the default.
TabLine ParseTabLine(const std::string& line) {
    TabLine tab;
    long labelId = 0, icon = 0, size = 0;
    const wxArrayString parts = wxSplit(wxString(line), ',');
    for (wxString part : parts) {
        part.Trim(false);
        const wxString key = part.BeforeFirst(' ');
        const wxString value = part.AfterFirst(' ');
        if (key == "name" && value.ToLong(&labelId)) tab.label = ResourceText(labelId, Fid::ResShortName);
        if (key == "text" && value.ToLong(&labelId)) tab.label = ResourceText(labelId, Fid::ResValue);
        if (key == "icon" && value.ToLong(&icon)) tab.icon = icon;
        // "size own" leaves the size at 0, and that 0 is what DescribePage is given.
        if (key == "size" && value != "own" && value.ToLong(&size)) tab.size = size;
    }
    return tab;
}

// Both looks, read back from the windows of a frame built with the shipped resources, match the
// checked-in transcription tab by tab and button by button: labels, icons, button kinds, stacks,
// separators and icon sizes; the navigation bar too. Tab 1 starts out selected.
TEST_F(RibbonTest, TabsAndNavigationBarMatchTheTranscription) {
    const auto expected = testsupport::ReadTranscription("ribbon.txt");
    ASSERT_FALSE(expected.empty());
    for (const char* look : {"standard", "variant"}) {
        SCOPED_TRACE(look);
        shelltest::ShellFrame* frame = RibbonFrame(std::string(look) == "variant", true, true);
        NotebookKit* tabs = RibbonTabs(frame);
        ASSERT_NE(tabs, nullptr);
        ASSERT_EQ(tabs->GetPageCount(), 7u);
        EXPECT_EQ(tabs->GetSelection(), 0);
        EXPECT_EQ(tabs->GetPage(0), static_cast<wxWindow*>(frame->GetGroupPanel()));
        for (size_t index = 0; index < tabs->GetPageCount(); ++index) {
            // The transcription counts tabs from 1: index 0 of the standard look uses the keys
            // "standard 1" and "standard tab 1".
            const std::string number = std::to_string(index + 1);
            const std::string key = std::string(look) + " " + number;
            const std::string tabKey = std::string(look) + " tab " + number;
            SCOPED_TRACE(key);
            // Stops here on a missing key, since at() below would throw.
            ASSERT_TRUE(expected.count(key) && expected.count(tabKey));
            const TabLine tab = ParseTabLine(expected.at(tabKey));
            EXPECT_FALSE(tab.label.empty());
            EXPECT_EQ(tabs->GetPageText(index), tab.label);
            const int icon = ResourceIcons().GetIconIndex(tab.icon);
            // A negative index must not reach GetBitmap, so this check ends the test.
            ASSERT_GE(icon, 0) << "the tab's icon is in the resources";
            EXPECT_TRUE(SamePicture(tabs->GetPageBitmap(index), ResourceIcons().GetImageList()->GetBitmap(icon)));
            EXPECT_EQ(DescribePage(tabs->GetPage(index), tab.size), expected.at(key));
        }
        DestroyFrames();
    }

    shelltest::ShellFrame* frame = RibbonFrame(false, true, true);
    wxSizer* stack = frame->GetRibbonPanel()->GetSizer();
    // This order makes item 0 of the sizer the navigation bar.
    ASSERT_EQ(RibbonStack(frame), "navigation tabs");
    wxWindow* navigation = stack->GetItem(size_t{0})->GetWindow();
    const wxSizerItemList& rows = navigation->GetSizer()->GetChildren();
    ASSERT_EQ(rows.size(), 2u) << "the row of buttons, then a line under it";
    std::vector<std::string> buttons;
    DescribeSizer(rows.front()->GetSizer(), 0, buttons);
    std::string described;
    for (const std::string& item : buttons) described += (described.empty() ? "" : ", ") + item;
    EXPECT_EQ(described, expected.at("navigation"));
    auto* line = dynamic_cast<SStaticLine*>(rows.back()->GetWindow());
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->vertical);
}

// Every button on the ribbon shows a picture: a missing icon would leave an empty face.
TEST_F(RibbonTest, EveryButtonHasAnIcon) {
    for (bool variant : {false, true}) {
        shelltest::ShellFrame* frame = RibbonFrame(variant, true, true);
        std::vector<SButton*> buttons;
        // A std::function held by reference lets the lambda call itself; the walk goes down
        // through every level of child windows.
        std::function<void(wxWindow*)> collect = [&](wxWindow* window) {
            for (wxWindow* child : window->GetChildren()) {
                if (auto* button = dynamic_cast<SButton*>(child)) buttons.push_back(button);
                collect(child);
            }
        };
        collect(frame->GetRibbonPanel());
        // The lower bound keeps the loop below from passing on an empty or nearly empty list.
        EXPECT_GE(buttons.size(), 70u) << "the buttons of every tab and of the navigation bar";
        for (SButton* button : buttons) EXPECT_TRUE(button->bitmapNormal.IsOk()) << button->GetId() << " variant " << variant;
        DestroyFrames();
    }
}
}  // namespace
