// A row of items dealt out into lines no wider than a width: greedily, an item too wide alone on
// a line, a stretching spacer taking what follows it to the next line together, and back to one
// line when the room grows again.
#include <gtest/gtest.h>

#include <memory>
#include <vector>
#include <wx/sizer.h>

#include "corekit/ui/SizerLines.h"

namespace sizer_lines_test {
constexpr int kStretch = -1;

// The lines as the counts of their items.
std::vector<size_t> Counts(wxSizer& lines) {
    std::vector<size_t> counts;
    for (wxSizerItem* line : lines.GetChildren()) counts.push_back(line->GetSizer()->GetItemCount());
    return counts;
}

// One line of fixed spacers of those widths (kStretch: a stretching spacer), as a vertical sizer
// holding it.
wxBoxSizer* Row(const std::vector<int>& widths) {
    auto* lines = new wxBoxSizer(wxVERTICAL);
    auto* line = new wxBoxSizer(wxHORIZONTAL);
    for (int width : widths) {
        if (width == kStretch)
            line->AddStretchSpacer(1);
        else
            line->Add(width, 20);
    }
    lines->Add(line, 0, wxEXPAND | wxALL, 2);
    return lines;
}

TEST(SizerLinesTest, ItemsFillEachLineAndTheStretchedPartStaysTogether) {
    struct Case {
        int width;
        std::vector<size_t> counts;
    };
    // 100 100 100 | stretch 60 60, in a line with a border of 2 on each side.
    const Case cases[] = {
        {1000, {6}},            // everything on one line
        {424, {6}},             // exactly as wide as the line
        {423, {3, 3}},          // the stretched part goes on together
        {254, {2, 4}},          // the stretched part fits after the third item
        {84, {1, 1, 1, 2, 1}},  // items wider than the room stand alone
        {1000, {6}},            // and back on one line
    };
    std::unique_ptr<wxBoxSizer> lines(Row({100, 100, 100, kStretch, 60, 60}));
    std::vector<size_t> before = {6};
    for (const Case& c : cases) {
        EXPECT_EQ(WrapIntoLines(lines.get(), c.width), c.counts != before) << c.width;
        EXPECT_EQ(Counts(*lines), c.counts) << c.width;
        before = c.counts;
        for (wxSizerItem* line : lines->GetChildren()) {
            EXPECT_EQ(line->GetFlag(), wxEXPAND | wxALL) << c.width << ": a new line is added as the first";
            EXPECT_EQ(line->GetBorder(), 2) << c.width;
        }
    }
    // The spacers kept their sizes and the stretch its proportion, in their order.
    std::vector<int> widths;
    for (wxSizerItem* item : lines->GetItem(size_t{0})->GetSizer()->GetChildren())
        widths.push_back(item->GetProportion() > 0 ? kStretch : item->GetSize().x);
    EXPECT_EQ(widths, (std::vector<int>{100, 100, 100, kStretch, 60, 60}));
}

TEST(SizerLinesTest, AnItemsBorderCountsAndOtherLayoutsAreLeftAlone) {
    std::unique_ptr<wxBoxSizer> lines(Row({100}));
    lines->GetItem(size_t{0})->GetSizer()->Add(100, 20, 0, wxLEFT, 10);
    EXPECT_FALSE(WrapIntoLines(lines.get(), 214));
    EXPECT_TRUE(WrapIntoLines(lines.get(), 213));
    EXPECT_EQ(Counts(*lines), (std::vector<size_t>{1, 1}));

    // A heading above the line (anything but a horizontal box) keeps the layout as it is.
    std::unique_ptr<wxBoxSizer> headed(Row({100, 100}));
    headed->Insert(0, 50, 10);
    EXPECT_FALSE(WrapIntoLines(headed.get(), 50));
    EXPECT_EQ(headed->GetItemCount(), 2u);
    EXPECT_FALSE(WrapIntoLines(nullptr, 50));
}
}  // namespace sizer_lines_test
