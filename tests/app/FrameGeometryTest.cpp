// Where frames open and how large: the clamping arithmetic over a given display area, then real
// frames on the test display.
#include <gtest/gtest.h>

#include <wx/display.h>

#include "tests/app/FrameFixture.h"

namespace frame_geometry_test {
using apptest::FrameTest;
using apptest::SetOption;

// One call of ClampToArea: the area, the wished position and size, whether to centre, and the
// results expected in their place.
struct ClampCase {
    const char* name;
    wxRect area;
    wxPoint position;
    wxSize size;
    bool centre;
    wxPoint wantPosition;
    wxSize wantSize;
};

// The far edge wins by shifting: 1000 + 800 passes 1280, so x becomes 1280 - 800 = 480. An
// oversized frame is first cut to the area, after which only the area's start fits. Centring
// halves the spare room and drops the fraction: (1281 - 800) / 2 gives 240, and 30 + (971 - 600) /
// 2 gives 215.
const ClampCase kClampCases[] = {
    {"FitsAsItIs", {0, 0, 1280, 1000}, {100, 50}, {800, 600}, false, {100, 50}, {800, 600}},
    {"BeyondTheRightEdgeEndsAtIt", {0, 0, 1280, 1000}, {1000, 50}, {800, 600}, false, {480, 50}, {800, 600}},
    {"BeyondTheBottomEndsAtIt", {0, 0, 1280, 1000}, {10, 900}, {800, 600}, false, {10, 400}, {800, 600}},
    {"NegativeBecomesTheAreaStart", {0, 30, 1280, 970}, {-40, -5}, {800, 600}, false, {0, 30}, {800, 600}},
    {"LargerThanTheAreaIsCut", {0, 30, 1280, 970}, {20, 40}, {2000, 1500}, false, {0, 30}, {1280, 970}},
    {"SecondDisplayOffsets", {1280, 0, 1024, 768}, {100, 100}, {800, 600}, false, {1280, 100}, {800, 600}},
    {"CentredTruncatesTowardZero", {0, 30, 1281, 971}, {0, 0}, {800, 600}, true, {240, 215}, {800, 600}},
    {"CentredOnAnOffsetArea", {1280, 0, 1024, 768}, {0, 0}, {100, 100}, true, {1742, 334}, {100, 100}},
};

class ClampToAreaTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ClampToAreaTest, KeepsTheFrameOnTheArea) {
    const ClampCase& c = GetParam();
    // Copies, because ClampToArea changes both arguments in place and the parameter is const.
    wxPoint position = c.position;
    wxSize size = c.size;
    KWFrame::ClampToArea(c.area, position, size, c.centre);
    EXPECT_EQ(position, c.wantPosition);
    EXPECT_EQ(size, c.wantSize);
}

// The case name becomes part of the test name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, ClampToAreaTest, ::testing::ValuesIn(kClampCases),
                         [](const ::testing::TestParamInfo<ClampCase>& info) { return std::string(info.param.name); });

// The client area leaves out task bars and menu bars, so its origin need not be 0, 0.
wxRect DisplayArea() { return wxDisplay(0u).GetClientArea(); }

TEST_F(FrameTest, MainFrameOpensWithTheStoredGeometryRaisedAndClamped) {
    const wxRect area = DisplayArea();
    struct Stored {
        int left, top, width, height;
        wxRect want;
    };
    // In order: a side of 50 is raised to 100, a frame over the right edge is shifted back, a
    // negative start moves to the area's start, and an oversized frame takes the whole area.
    // GetRight is the last pixel inside, hence the + 1: on an area from 0 to 1279, a width of 300
    // starts at 980.
    const Stored cases[] = {
        {area.x + 20, area.y + 30, 50, 50, {area.x + 20, area.y + 30, 100, 100}},
        {area.GetRight() - 100, area.y + 10, 300, 200, {area.GetRight() + 1 - 300, area.y + 10, 300, 200}},
        {-50, -50, 300, 200, {area.x, area.y, 300, 200}},
        {area.x, area.y, area.width + 500, area.height + 500, area},
    };
    for (const Stored& s : cases) {
        SetOption(7557, s.left);
        SetOption(7558, s.top);
        SetOption(7559, s.width);
        SetOption(7560, s.height);
        // The options must be stored first, since the frame takes its geometry from them while it
        // is built.
        KWFrame* frame = MainFrame();
        EXPECT_EQ(frame->GetRect(), s.want) << "stored " << s.left << "," << s.top << " " << s.width << "x" << s.height;
        EXPECT_EQ(KWFrame::GetSavedFrameSize(), wxSize(s.width, s.height)) << "the copy keeps the stored size";
        // Gets rid of the frame before the next case; the idle rounds perform the deferred
        // deletion.
        frame->Destroy();
        for (int i = 0; i < 3; ++i) wxTheApp->ProcessIdle();
    }
}

TEST_F(FrameTest, MaximisedMainFrameLeavesTheStoredRectangleAlone) {
    SetOption(7561, 1);
    // This rectangle would be acceptable for a normal frame, so a different size and position show
    // that it was not applied.
    SetOption(7557, 10);
    SetOption(7558, 10);
    SetOption(7559, 300);
    SetOption(7560, 200);
    KWFrame* frame = MainFrame();
    EXPECT_NE(frame->GetSize(), wxSize(300, 200));
    EXPECT_NE(frame->GetPosition(), wxPoint(10, 10));
}

TEST_F(FrameTest, DetachedFrameIsCentredAndSizedToItsView) {
    apptest::TestFrame* main = MainFrame();
    apptest::TestFrame* detached = DetachedFrame(main);
    EXPECT_TRUE(detached->IsDetached());
    const wxSize client = detached->GetClientSize();
    // The minimum applies to the client area, so borders and title bar come on top of it.
    EXPECT_GE(client.x, KWFrame::kMinimumSide);
    EXPECT_GE(client.y, KWFrame::kMinimumSide);
    const wxRect area = DisplayArea();
    const wxRect rect = detached->GetRect();
    // Centring uses the outer rectangle, with the same truncating division as in the clamp cases.
    EXPECT_EQ(rect.x, area.x + (area.width - rect.width) / 2);
    EXPECT_EQ(rect.y, area.y + (area.height - rect.height) / 2);
    EXPECT_EQ(detached->GetTitle(), detached->GetDetachedView()->GetTitle());
    EXPECT_EQ(main->GetTitle(), "Kettlewise 3");
}

TEST_F(FrameTest, EveryFrameHasTheAcceleratorsAndTheProgramIcon) {
    apptest::TestFrame* main = MainFrame();
    for (KWFrame* frame : {static_cast<KWFrame*>(main), static_cast<KWFrame*>(DetachedFrame(main))}) {
        EXPECT_TRUE(frame->GetAcceleratorTable()->IsOk());
        EXPECT_TRUE(frame->GetIcons().GetIconCount() > 0) << "icon bundle 7397";
    }
}
}  // namespace
