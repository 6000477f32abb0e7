// The style-guide boxes of the general page and the list of guides they keep.
#include "tests/app/OptionsPagesFixture.h"

namespace optionspagestest {
namespace options_pages_guides_test {

std::vector<wxString> GuideNames(int count) {
    std::vector<wxString> names;
    for (int i = 0; i < count; ++i) names.push_back(wxString::Format("Guide %02d", i));
    return names;
}

class OptionsPagesGuides : public OptionsPagesTest {};

TEST_F(OptionsPagesGuides, BoxesSplitIntoTwoColumnsAndStopAfterTheTwentySecondGuide) {
    struct Case {
        int guides, boxes, leftColumn;
    } cases[] = {{1, 2, 1}, {4, 5, 3}, {30, 23, 16}};
    for (const Case& c : cases) {
        SetGuides(GuideNames(c.guides));
        FillStyleGuideList(DocDb());
        SPanel* pane = ShowPage(optionspages::kGeneralPage);
        ASSERT_EQ(GuideBoxCount(pane), c.boxes) << c.guides;
        const int leftX = GuideBox(pane, 0)->GetPosition().x;
        for (int i = 0; i < c.boxes; ++i)
            EXPECT_EQ(GuideBox(pane, i)->GetPosition().x == leftX, i < c.leftColumn) << c.guides << " box " << i;
        EXPECT_EQ(GuideBox(pane, 0)->GetLabel(), "All Style Guides");
        EXPECT_EQ(GuideBox(pane, c.boxes - 1)->GetLabel(), wxString::Format("Guide %02d", c.boxes - 2));
        pane->Destroy();
    }
}

TEST_F(OptionsPagesGuides, TickedBoxesFollowTheStoredList) {
    SetGuides({"AHA", "BJCP 2015", "BJCP 2021"});
    struct Case {
        const char* stored;
        std::vector<bool> ticked;
    } cases[] = {{"", {true, false, false, false}},
                 {"All", {true, false, false, false}},
                 {"BJCP 2021", {false, false, false, true}},
                 {"AHA,BJCP 2015", {false, true, true, false}},
                 // A guide no style names any more gets no box.
                 {"Gone,AHA", {false, true, false, false}}};
    for (const Case& c : cases) {
        Working().SetString(7957, c.stored);
        SPanel* pane = ShowPage(optionspages::kGeneralPage);
        ASSERT_EQ(GuideBoxCount(pane), 4);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(GuideBox(pane, i)->GetValue(), c.ticked[i]) << c.stored << " " << i;
        pane->Destroy();
    }
}

TEST_F(OptionsPagesGuides, EachClickRebuildsTheListFromTheBoxes) {
    SetGuides({"AHA", "BJCP 2015", "BJCP 2021"});
    Working().SetString(7957, "Gone,AHA");
    SPanel* pane = ShowPage(optionspages::kGeneralPage);
    // A guide that lost its styles drops out at the first change.
    Tick(pane, 3, true);
    EXPECT_EQ(Working().GetStringValue(7957), "AHA,BJCP 2021");
    // Clearing every box stores the empty list, which means every guide.
    Tick(pane, 1, false);
    Tick(pane, 3, false);
    EXPECT_EQ(Working().GetStringValue(7957), "");
    // The all box ticks every guide and empties the list.
    Tick(pane, 2, true);
    Tick(pane, 0, true);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(GuideBox(pane, i)->GetValue()) << i;
    EXPECT_EQ(Working().GetStringValue(7957), "");
    // While the all box stays ticked, clearing a guide leaves the list empty.
    Tick(pane, 2, false);
    EXPECT_EQ(Working().GetStringValue(7957), "");
    // Clearing the all box leaves the guides still ticked.
    Tick(pane, 0, false);
    EXPECT_EQ(Working().GetStringValue(7957), "AHA,BJCP 2021");
}

}  // namespace
}  // namespace optionspagestest
