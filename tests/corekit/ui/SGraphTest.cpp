/*
 * Checks a graph control in two stages: first the numbers it derives from its data (ranges, tick
 * steps, ticks and mapped points), then the pixels it draws. The drawing tests set fields and
 * data, call Draw on a canvas, and use the graph's own ranges with MapPoint to find the pixel
 * where a data value should appear. That lookup is right only while BareArea yields the same plot
 * area as Draw. The tests set steps before the data, or call ComputeRanges after changing them, so
 * that the tick steps are current when read. A value of -100 marks a missing reading.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <wx/filename.h>

#include "ThemeFixture.h"
#include "corekit/ui/SGraph.h"
#include "support/Screenshot.h"

namespace sgraph_test {
using GraphTest = ThemeTest;
using Range = SGraph::Range;

const wxColour kRed(255, 0, 0), kGreen(0, 200, 0), kBlue(0, 0, 255);

// A graph without axis labels: its plot area is the rectangle less the gap at the left, right
// and bottom, shrunk by the outline's pixel.
SGraph* BareGraph(wxWindow* parent) {
    // The parent window owns the graph, so callers do not delete it. Tests that build one per case
    // call Destroy, so that graphs do not pile up in the frame.
    auto* graph = new SGraph(parent, 8053, wxDefaultPosition, wxSize(300, 200));
    graph->xLabelsShown = graph->yLabelsShown = graph->rightLabelsShown = false;
    return graph;
}
// The top edge gets no gap. With a gap of 10, a rectangle of 300 by 200 at 0,0 becomes 280 by 190
// at 10,0, and Deflate then takes a pixel off each side: 278 by 188 at 11,1. Keep this in step
// with the layout in Draw, or the pixel checks look in the wrong place.
wxRect BareArea(const SGraph& graph, const wxRect& rect) {
    const int gap = graph.gap;
    return wxRect(rect.x + gap, rect.y, rect.width - 2 * gap, rect.height - gap).Deflate(1);
}

// Columns of the canvas where the colour appears, anywhere in the column.
std::vector<int> ColumnsWith(Canvas& canvas, const wxSize& size, const wxColour& colour) {
    // The break records a column once however many of its pixels match, so a vertical line one
    // pixel wide gives exactly one entry. The comparison is exact: a blended edge pixel does not
    // count.
    std::vector<int> columns;
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y)
            if (canvas.At(x, y) == colour) {
                columns.push_back(x);
                break;
            }
    return columns;
}

TEST_F(GraphTest, RangesAndStepsFollowTheDataAndTheSettings) {
    struct Case {
        const char* what;
        std::vector<double> x, y, x2, right;
        double xStep, yStep, rightStep;
        Range xr, yr, rr;
        double xTick, yTick, rightTick;
    };
    // A step of -1 or 0 asks for the automatic one. The left axis ends 5% above its largest value,
    // so 20 gives 21 and 70 gives 73.5. The right axis ends 0.005 above its largest: 1.050 gives
    // 1.055, and with no values the default top of 1 gives 1.005.
    const Case cases[] = {
        {"days 0 to 40, no steps", {0, 40}, {10, 20}, {}, {}, -1, -1, -1, {0, 40}, {0, 21}, {0, 1.005}, 10, 10, 1},
        {"x step 15 over 200 doubles once", {0, 200}, {60, 70}, {}, {}, 15, 5, 0.01, {0, 200}, {0, 73.5}, {0, 1.005},
         30, 5, 0.01},
        {"gravities on the right", {0, 14}, {18, 20}, {0, 7, 14}, {1.050, 1.030, 1.010}, -1, -1, 0.01, {0, 14},
         {0, 21}, {1.0, 1.055}, 10, 10, 0.01},
        {"-100 is missing everywhere", {-100, 0, 30}, {-100, 65, 67}, {-100, 10}, {-100, 1.04, 1.02}, -1, -1, 0.01,
         {0, 30}, {0, 67 * 1.05}, {1.0, 1.045}, 10, 10, 0.01},
        {"x2 widens the x range", {0, 10}, {5, 5}, {0, 120}, {}, -1, -1, -1, {0, 120}, {0, 5 * 1.05 * 1.05},
         {0, 1.005}, 50, 1, 1},
        // Mended: an axis of zeros is drawn 0 to 1, and a step of 0 takes the automatic one.
        {"all zeros", {0, 0}, {0, 0}, {}, {}, 0, 0, 0, {0, 1}, {0, 1}, {0, 1.005}, 1, 1, 1},
        {"x step given, y step 0", {0, 100}, {0, 300}, {}, {}, 20, 0, -1, {0, 100}, {0, 315}, {0, 1.005}, 20, 100,
         1},
    };
    for (const Case& c : cases) {
        SGraph* graph = BareGraph(m_frame);
        // The steps go in before the data because the ranges and tick steps are read right after
        // the two setters, with no ComputeRanges call between.
        graph->xStep = c.xStep;
        graph->yStep = c.yStep;
        graph->rightStep = c.rightStep;
        graph->SetData(c.x, c.y, {kRed});
        graph->SetSecondData(c.x2, c.right, {}, kRed);
        EXPECT_DOUBLE_EQ(graph->XRange().min, c.xr.min) << c.what;
        EXPECT_DOUBLE_EQ(graph->XRange().max, c.xr.max) << c.what;
        EXPECT_DOUBLE_EQ(graph->YRange().min, c.yr.min) << c.what;
        // The x2 row shows the 5% applied twice: a lone value of 5 is first widened to 5 to 5.25,
        // and the headroom then lifts 5.25 to 5.5125.
        EXPECT_DOUBLE_EQ(graph->YRange().max, c.yr.max) << c.what;
        EXPECT_NEAR(graph->RightRange().min, c.rr.min, 1e-12) << c.what;
        EXPECT_NEAR(graph->RightRange().max, c.rr.max, 1e-12) << c.what;
        // An x step of 15 over 200 would make about 13 gaps; doubled to 30 it makes fewer than 7.
        // The y step is not treated alike: 5 over 73.5, nearly 15 gaps, stays 5.
        EXPECT_DOUBLE_EQ(graph->XTickStep(), c.xTick) << c.what;
        EXPECT_DOUBLE_EQ(graph->YTickStep(), c.yTick) << c.what;
        EXPECT_DOUBLE_EQ(graph->RightTickStep(), c.rightTick) << c.what;
        graph->Destroy();
    }
}

TEST_F(GraphTest, RangeOfOneValueGainsFivePercentAndNoValueGivesZeroToOne) {
    Range range;
    // -120 is skipped as missing, which leaves 8 alone; a range of no width could not be scaled,
    // so its top becomes 8 * 1.05 = 8.4.
    SGraph::RangeOf({-120, 8}, range, true);
    EXPECT_DOUBLE_EQ(range.min, 8);
    EXPECT_DOUBLE_EQ(range.max, 8.4);
    SGraph::RangeOf({}, range, true);
    EXPECT_DOUBLE_EQ(range.min, 0);
    EXPECT_DOUBLE_EQ(range.max, 1);
    // With false the old range of 0 to 1 is kept and stretched, and -2 counts as a real value:
    // small negative numbers are not missing.
    SGraph::RangeOf({3, -2}, range, false);  // widens what is there
    EXPECT_DOUBLE_EQ(range.min, -2);
    EXPECT_DOUBLE_EQ(range.max, 3);
}

TEST_F(GraphTest, TicksStandStrictlyBetweenTheEnds) {
    // Ticks are multiples of the step, not offsets from the minimum: from 5 by 10 the first is 10,
    // not 15, and from -25 it is -20.
    EXPECT_EQ(SGraph::TicksOf({0, 40}, 10), (std::vector<double>{10, 20, 30}));
    EXPECT_EQ(SGraph::TicksOf({5, 31}, 10), (std::vector<double>{10, 20, 30}));
    EXPECT_EQ(SGraph::TicksOf({-25, 5}, 10), (std::vector<double>{-20, -10, 0}));
    const std::vector<double> tenths = SGraph::TicksOf({0, 0.3}, 0.1);
    ASSERT_EQ(tenths.size(), 2u) << "0.3 is the end, not a tick";
    // A step that does not move forward gives no ticks at all, so a caller may pass 0 or a
    // negative step.
    EXPECT_TRUE(SGraph::TicksOf({0, 10}, 0).empty());
    EXPECT_TRUE(SGraph::TicksOf({0, 10}, -1).empty());
    // A step of 1e-3 over 1e9 would ask for 1e12 ticks; the list is cut at kMaxTicks, which bounds
    // both memory and time.
    EXPECT_EQ(SGraph::TicksOf({0, 1e9}, 1e-3).size(), static_cast<size_t>(SGraph::kMaxTicks));
}

TEST_F(GraphTest, PointsMapIntoThePlotArea) {
    const wxRect area(10, 20, 100, 50);
    struct Case {
        double x, y;
        wxPoint at;
    };
    // For 20,5 both values are half of their ranges: x is 10 + 50 = 60, and y counts up from the
    // bottom row 69 by 25 to 44. Points outside the range are not clamped, so x -10 lands left of
    // the area.
    const Case cases[] = {
        // The formula truncates, so the top value lands a pixel above the area and the left of it
        // rounds towards the area.
        {0, 0, {10, 69}}, {40, 10, {110, 19}}, {20, 5, {60, 44}}, {-10, 0, {-14, 69}}, {0.1, 0, {10, 69}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SGraph::MapPoint(c.x, c.y, {0, 40}, {0, 10}, area), c.at) << c.x << "," << c.y;
}

TEST_F(GraphTest, ProfileFillsEachSegmentAndSkipsVerticalSteps) {
    SGraph* graph = BareGraph(m_frame);
    // Segment 1 runs from x 10 to x 10: a vertical step with no area, so green never shows.
    graph->SetData({0, 10, 10, 20}, {50, 50, 80, 80}, {kRed, kGreen, kBlue});
    const wxRect rect(0, 0, 300, 200);
    Canvas canvas(rect.GetSize());
    graph->Draw(canvas.Dc(), rect);
    const wxRect area = BareArea(*graph, rect);
    // The probes sit at y 20, below both tops (50 on the left, 80 on the right), so they hit the
    // fill. The later probe at 5,70 is above 50 but within the axis, which ends at 84.
    const wxPoint left = SGraph::MapPoint(5, 20, graph->XRange(), graph->YRange(), area);
    const wxPoint rightSide = SGraph::MapPoint(15, 20, graph->XRange(), graph->YRange(), area);
    EXPECT_EQ(canvas.At(left.x, left.y), kRed);
    EXPECT_EQ(canvas.At(rightSide.x, rightSide.y), kBlue);
    EXPECT_TRUE(ColumnsWith(canvas, rect.GetSize(), kGreen).empty());
    // Above the red step lies the graph's background.
    const wxPoint above = SGraph::MapPoint(5, 70, graph->XRange(), graph->YRange(), area);
    EXPECT_EQ(canvas.At(above.x, above.y), Opaque(Theme().GetColour(STheme::FormBackground)));
}

TEST_F(GraphTest, FlatSegmentsCarryTheirValueOnlyWhereItFits) {
    struct Case {
        const char* what;
        std::vector<double> x, y;
        bool labelled;
    };
    // In the narrow case the flat part covers 0.2 of 30, under two pixels of the plot, and the
    // rest slopes from 66 to 10, so neither segment can carry a label.
    const Case cases[] = {
        {"wide flat segment", {0, 30}, {66, 66}, true},
        {"narrow flat segment", {0, 0.2, 30}, {66, 66, 10}, false},
        {"sloped segment", {0, 30}, {40, 66}, false},
    };
    const wxRect rect(0, 0, 300, 200);
    for (const Case& c : cases) {
        SGraph* graph = BareGraph(m_frame);
        graph->SetData(c.x, c.y, {kRed, kRed});
        graph->xStep = 1000;  // no grid lines that could hide a difference
        graph->yStep = 1000;
        // The steps changed after SetData, so they need a fresh computation before drawing. With
        // 1000 beyond both axis ends, no tick falls inside the plot.
        graph->ComputeRanges();
        // Both canvases get the same graph with only valueLabelsShown changed, so a single
        // differing pixel proves that a label was drawn.
        Canvas with(rect.GetSize()), without(rect.GetSize());
        graph->Draw(with.Dc(), rect);
        graph->valueLabelsShown = false;
        graph->Draw(without.Dc(), rect);
        bool differs = false;
        for (int px = 0; px < rect.width && !differs; ++px)
            for (int py = 0; py < rect.height && !differs; ++py) differs = with.At(px, py) != without.At(px, py);
        EXPECT_EQ(differs, c.labelled) << c.what;
        graph->Destroy();
    }
}

TEST_F(GraphTest, MarkerLineOnlyWithinTheRangeAndWithSecondData) {
    struct Case {
        const char* what;
        double marker;
        std::vector<double> x2;
        int expected;  // -1: no line; 0: inside the plot area; 1: left of it
    };
    // The two sides are treated differently: 41 lies past the maximum of 40 and draws nothing,
    // while 5 lies before the minimum of 10 and is still drawn. A marker of -1 means none.
    const Case cases[] = {
        {"marker -1", -1, {20}, -1},     {"beyond the x maximum", 41, {20}, -1}, {"inside", 30, {20}, 0},
        {"left of the x minimum", 5, {20}, 1}, {"without x2", 30, {}, -1},
    };
    // Room left of the graph for a marker drawn before its x range.
    const wxRect rect(100, 0, 300, 200);
    const wxSize canvasSize(400, 200);
    for (const Case& c : cases) {
        SGraph* graph = BareGraph(m_frame);
        graph->xAxisFrom0 = false;  // the x range is 10 to 40
        graph->SetData({10, 40}, {60, 60}, {kRed});
        graph->SetSecondData(c.x2, {}, {}, kRed);
        graph->SetMarker(c.marker);
        Canvas canvas(canvasSize);
        graph->Draw(canvas.Dc(), rect);
        // The second data has an x value but no readings, so nothing but the marker paints in
        // secondColour here.
        const std::vector<int> columns = ColumnsWith(canvas, canvasSize, graph->secondColour);
        const wxRect area = BareArea(*graph, rect);
        if (c.expected < 0) {
            EXPECT_TRUE(columns.empty()) << c.what;
        } else {
            ASSERT_EQ(columns.size(), 1u) << c.what;
            // Marker 5 maps to (5 - 10) / 30, a sixth of the plot width left of the area. That is
            // less than 50 pixels, so it stays on the canvas, where the graph starts at 100.
            EXPECT_EQ(columns[0], SGraph::MapPoint(c.marker, 0, graph->XRange(), graph->YRange(), area).x) << c.what;
            EXPECT_EQ(columns[0] < area.x, c.expected == 1) << c.what;
        }
        graph->Destroy();
    }
}

TEST_F(GraphTest, MissingValuesLeaveTheLinesWithoutBreakingThem) {
    SGraph* graph = BareGraph(m_frame);
    graph->SetData({0, 20}, {60, 60}, {kRed});
    graph->SetSecondData({0, 10, 20}, {}, {50, -100, 50}, kRed);
    // Had -100 counted as a reading, the left axis would reach below 0.
    EXPECT_DOUBLE_EQ(graph->YRange().min, 0);
    const wxRect rect(0, 0, 300, 200);
    Canvas canvas(rect.GetSize(), *wxWHITE);
    // The fill is turned white like the canvas, so the line stands out from it. The third list of
    // SetSecondData is drawn in secondColour against the left axis; the colour argument belongs to
    // the right-hand series.
    graph->segmentColours = {*wxWHITE};
    graph->Draw(canvas.Dc(), rect);
    const wxRect area = BareArea(*graph, rect);
    // The line runs straight from the first point to the third, over the missing one.
    const wxPoint middle = SGraph::MapPoint(10, 50, graph->XRange(), graph->YRange(), area);
    EXPECT_EQ(canvas.At(middle.x, middle.y), graph->secondColour);
    const wxPoint dropped = SGraph::MapPoint(10, 5, graph->XRange(), graph->YRange(), area);
    EXPECT_NE(canvas.At(dropped.x, dropped.y), graph->secondColour);
}

// Mended: steps of 0 and axes of zeros have a drawing that ends, promptly.
TEST_F(GraphTest, ZeroStepsAndZeroAxesStillDrawAndEnd) {
    // Built directly rather than with BareGraph, so the axis label settings keep their defaults
    // and are not switched off.
    SGraph* graph = new SGraph(m_frame, 8135, wxDefaultPosition, wxSize(300, 200));
    graph->xStep = 0;
    graph->yStep = 0;
    graph->rightStep = 0;
    graph->SetData({0, 0, 0}, {0, 0, 0}, {kRed, kRed});
    graph->SetSecondData({0, 0}, {0, 0}, {0, 0}, kRed);
    graph->SetTitle("zero");
    const auto start = std::chrono::steady_clock::now();
    Canvas canvas(wxSize(300, 200));
    graph->Draw(canvas.Dc(), wxRect(0, 0, 300, 200));
    // Doubling 1e-12 gives about 0.069 after 36 rounds and 0.137 after 37, the first value to
    // reach 0.1 on this axis of 0 to 1.
    graph->xStep = 1e-12;  // a positive step too fine to count is doubled up to a tenth
    graph->ComputeRanges();
    EXPECT_GE(graph->XTickStep(), 0.1);
    graph->Draw(canvas.Dc(), wxRect(0, 0, 300, 200));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST_F(GraphTest, PaintsAllThreeSeriesWithTitleAndMarker) {
    m_frame->SetSize(520, 380);  // the graph, its only child, fills it
    auto* graph = new SGraph(m_frame, 8135, wxPoint(0, 0), wxSize(520, 380));
    EXPECT_EQ(graph->GetName(), "SGraph");
    graph->SetUnits("days", "\u00b0F");
    graph->yStep = 10;
    graph->xStep = 2;
    graph->rightStep = 0.01;
    // Six points make five segments, each with its colour. The repeated x values 4 and 14 are
    // vertical steps, so the two greys take up a place in the list but have no area to fill.
    graph->SetData({0, 4, 4, 14, 14, 21}, {66, 66, 68, 68, 38, 38},
                   {wxColour(230, 170, 60), wxColour(200, 200, 200), wxColour(120, 180, 230),
                    wxColour(200, 200, 200), wxColour(90, 140, 220)});
    // The last right-hand reading is missing, so that line has one point fewer than the left-hand
    // one over the same x values.
    graph->SetSecondData({0, 2, 4, 7, 10, 14, 18}, {1.052, 1.040, 1.024, 1.016, 1.013, 1.012, -100},
                         {64, 67, 68, 67, 66, 44, 39}, wxColour(255, 40, 40));
    graph->SetMarker(9);
    graph->SetTitle("Fermentation and ageing");
    m_frame->Layout();
    const wxString path = wxString::Format("%s/screenshots/graph-three-series.png", wxGetCwd());
    ASSERT_TRUE(testsupport::SaveScreenshot(graph, path));
    const wxImage image = testsupport::CaptureWindow(graph);
    ASSERT_TRUE(image.IsOk());
    // The first segment's fill under its flat top, and the background above the title line.
    const wxRect area = graph->GetClientRect();
    EXPECT_EQ(testsupport::PixelAt(image, area.width / 2, 2), Opaque(Theme().GetColour(STheme::FormBackground)));
    // The three flags tell the series apart by exact colour: the right-hand line by the colour
    // passed in, the left-hand line by secondColour, the profile by its first segment's fill.
    bool hasRight = false, hasSecond = false, hasFill = false;
    for (int px = 0; px < image.GetWidth(); ++px)
        for (int py = 0; py < image.GetHeight(); ++py) {
            const wxColour c = testsupport::PixelAt(image, px, py);
            hasRight |= c == wxColour(255, 40, 40);
            hasSecond |= c == graph->secondColour;
            hasFill |= c == wxColour(230, 170, 60);
        }
    EXPECT_TRUE(hasRight && hasSecond && hasFill);
}
}  // namespace
