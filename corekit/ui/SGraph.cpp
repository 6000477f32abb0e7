/*
 * Draws a chart from data held in plain members. The data setters store their vectors and run
 * ComputeRanges, which derives the axis ranges and tick steps that drawing only reads; a setting
 * changed later, such as a step or a start from 0, counts once ComputeRanges runs again. Draw sets
 * aside the title band, has Arrange measure the label margins, then paints ticks, profile, the two
 * series and the marker, later ones over earlier ones.
 */
#include "corekit/ui/SGraph.h"

#include <algorithm>
#include <cmath>
#include <wx/dcbuffer.h>

#include "corekit/services/NumberFormat.h"
#include "corekit/ui/FontFitting.h"
#include "corekit/ui/STheme.h"

wxIMPLEMENT_DYNAMIC_CLASS(SGraph, wxWindow);

wxBEGIN_EVENT_TABLE(SGraph, wxWindow)
    EVT_PAINT(SGraph::OnPaint)
wxEND_EVENT_TABLE()

namespace {
constexpr double kMissingBelow = -99;
constexpr int kSquare = 4;

// The comparison is strict: -99 itself is a value, -99.5 is missing.
bool Missing(double value) { return value < kMissingBelow; }

// Far-off values (a missing one in the profile, a huge one) stay within what an int holds.
int PixelOf(double value) { return static_cast<int>(std::clamp(value, -1e6, 1e6)); }
}  // namespace

struct SGraph::Layout {
    wxRect plot;  // the series map into it
    wxRect xLabels, yLabels, rightLabels;
};

SGraph::SGraph(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style) {
    // wxAutoBufferedPaintDC in OnPaint needs this style, under which the window is not erased
    // before each paint.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, id, pos, size, style, "SGraph");
    ComputeRanges();
}

void SGraph::SetData(const std::vector<double>& xValues, const std::vector<double>& yValues,
                     const std::vector<wxColour>& colours) {
    x = xValues;
    y = yValues;
    segmentColours = colours;
    ComputeRanges();
    Refresh();
}

void SGraph::SetSecondData(const std::vector<double>& x2Values, const std::vector<double>& rightValues,
                           const std::vector<double>& y2Values, const wxColour& colour) {
    x2 = x2Values;
    right = rightValues;
    y2 = y2Values;
    rightColour = colour;
    ComputeRanges();
    Refresh();
}

void SGraph::SetUnits(const wxString& xUnitsText, const wxString& yUnitsText) {
    xUnits = xUnitsText;
    yUnits = yUnitsText;
}

void SGraph::SetTitle(const wxString& text) {
    title = text;
    titleShown = true;
    Refresh();
}

void SGraph::SetMarker(double xPosition) { marker = xPosition; }

void SGraph::RangeOf(const std::vector<double>& values, Range& range, bool afresh) {
    // The pair 1000 and -100 marks a range that has seen no value; a value that is not missing is
    // at least -99 and so lifts max off -100.
    if (afresh) {
        range.min = 1000;
        range.max = -100;
    }
    for (double value : values) {
        if (Missing(value)) continue;
        range.min = std::min(range.min, value);
        range.max = std::max(range.max, value);
    }
    if (range.min == 1000 && range.max == -100) {
        range.min = 0;
        range.max = 1;
    }
    if (range.min == range.max) range.max *= 1.05;
}

// The bounds are exclusive: a span of 99 gets steps of 10 and a span of 100 steps of 50. From 1000
// up the step stays 1000, and TicksOf limits the number of ticks.
double SGraph::AutomaticStep(double span) {
    if (span < 1) return 0.1;
    if (span < 10) return 1;
    if (span < 100) return 10;
    if (span < 250) return 50;
    if (span < 1000) return 100;
    return 1000;
}

void SGraph::ComputeRanges() {
    RangeOf(x, m_xRange, true);
    // The second series widens the range of the first instead of starting afresh, so both fit on
    // one axis; an empty first series has already put in 0 to 1.
    if (!x2.empty()) RangeOf(x2, m_xRange, false);
    if (xAxisFrom0) m_xRange.min = std::min(m_xRange.min, 0.0);

    RangeOf(y, m_yRange, true);
    if (!y2.empty()) RangeOf(y2, m_yRange, false);
    if (yAxisFrom0) m_yRange.min = std::min(m_yRange.min, 0.0);
    m_yRange.max *= 1.05;

    RangeOf(right, m_rightRange, true);
    if (rightAxisFrom0) {
        // These values lie close together, so the headroom is a fixed 0.005: 1.010 to 1.050
        // becomes 1.000 to 1.055, where 5 percent would add more than the whole spread.
        if (rightDecimals == 3) {  // gravities start at 1
            m_rightRange.min = std::min(m_rightRange.min, 1.0);
            m_rightRange.max += 0.005;
        } else {
            m_rightRange.min = std::min(m_rightRange.min, 0.0);
            m_rightRange.max *= 1.05;
        }
    }
    // An axis without width (every value 0, or a single negative one) has no scale to map
    // onto: it is drawn one unit wide.
    for (Range* range : {&m_xRange, &m_yRange, &m_rightRange})
        if (!(range->max > range->min)) range->max = range->min + 1;

    const double xSpan = m_xRange.max - m_xRange.min;
    const double ySpan = m_yRange.max - m_yRange.min;
    // A set x step doubles until it is at least a tenth of the span: 5 over a span of 240 goes to
    // 10, 20 and 40, which is no longer below 24. A set y step is taken as it is, but only when
    // the x step is set too.
    if (xStep > 0) {
        m_xTick = xStep;
        while (m_xTick < xSpan / 10) m_xTick *= 2;
        // A step of 0 or below, where the x step does not choose it, is chosen like the others.
        m_yTick = yStep > 0 ? yStep : AutomaticStep(ySpan);
    } else {
        m_xTick = AutomaticStep(xSpan);
        m_yTick = AutomaticStep(ySpan);
    }
    m_rightTick = rightStep > 0 ? rightStep : AutomaticStep(m_rightRange.max - m_rightRange.min);
}

std::vector<double> SGraph::TicksOf(const Range& range, double step) {
    std::vector<double> ticks;
    if (!(step > 0)) return ticks;
    // Multiples are counted rather than summed, so rounding never adds up; a multiple within
    // a billionth of a step of an end counts as that end.
    const double tolerance = step * 1e-9;
    // The first multiple above min: for 0 with step 10 it is 10. The division can land just short,
    // as 0.3 / 0.1 does below 3, and would then yield the end itself; the check after it steps
    // past that.
    double k = std::floor(range.min / step) + 1;
    if (k * step <= range.min + tolerance) ++k;
    for (double value = k * step; value < range.max - tolerance && ticks.size() < static_cast<size_t>(kMaxTicks); value = ++k * step)
        ticks.push_back(value);
    return ticks;
}

// Pixel rows grow downwards, so y is subtracted from the bottom row. The added 0.49 makes the cut
// to int round: 50 on a range of 0 to 100, in an area 200 wide at x 0, gives 100.49 and so 100.
// Both ranges need a width, which ComputeRanges ensures, or this divides by zero.
wxPoint SGraph::MapPoint(double xValue, double yValue, const Range& xr, const Range& yr, const wxRect& area) {
    const double px = area.width * (xValue - xr.min) / (xr.max - xr.min) + area.x + 0.49;
    const double py = area.y + area.height - 1 - area.height * (yValue - yr.min) / (yr.max - yr.min) + 0.49;
    return wxPoint(PixelOf(px), PixelOf(py));
}

wxString SGraph::Label(double value, int decimals, const wxString& units) const {
    wxString text;
    FormatNumber(text, decimals, 0, value);
    if (!units.empty()) text << ' ' << units;
    return text;
}

void SGraph::Draw(wxDC& dc, const wxRect& rect) const {
    const wxPen oldPen = dc.GetPen();
    const wxBrush oldBrush = dc.GetBrush();
    const wxFont oldFont = dc.GetFont();
    const wxColour oldText = dc.GetTextForeground();
    const int oldMode = dc.GetBackgroundMode();
    if (!dc.GetFont().IsOk()) dc.SetFont(GetFont());

    const wxColour ink = Theme().GetColour(STheme::FormText);
    dc.SetPen(wxPen(ink, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(Theme().GetColour(STheme::FormBackground)));
    dc.DrawRectangle(rect);
    dc.SetBackgroundMode(wxTRANSPARENT);
    dc.SetTextForeground(ink);

    wxRect plot = rect;
    if (titleShown) {
        const int titleHeight = rect.height / 10;
        DrawTitle(dc, wxRect(rect.x, rect.y, rect.width, titleHeight));
        plot = wxRect(rect.x, rect.y + titleHeight - 1, rect.width, rect.height - titleHeight);
    }
    Layout layout = Arrange(dc, plot);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(layout.plot);
    // The frame is drawn first and then left out of the area, so the series map inside its lines.
    layout.plot.Deflate(1);

    // Margins can use up a small window, leaving no area to map into. Without primary x values
    // only the title and the frame appear, whatever the other series hold.
    if (!x.empty() && layout.plot.width > 0 && layout.plot.height > 0) {
        DrawXTicks(dc, layout);
        DrawVerticalTicks(dc, layout, false);
        if (!right.empty()) DrawVerticalTicks(dc, layout, true);
        DrawProfile(dc, layout);
        DrawSeries(dc, layout, right, m_rightRange, rightColour);
        DrawSeries(dc, layout, y2, m_yRange, secondColour);
        DrawMarker(dc, layout);
    }

    dc.SetPen(oldPen);
    dc.SetBrush(oldBrush);
    dc.SetFont(oldFont);
    dc.SetTextForeground(oldText);
    dc.SetBackgroundMode(oldMode);
}

void SGraph::DrawTitle(wxDC& dc, const wxRect& rect) const {
    wxRect inner = rect;
    inner.Deflate(gap);
    // The font goes back before Arrange measures the labels with this DC.
    const wxFont previous = dc.GetFont();
    FitFontToHeight(dc, inner.height);
    dc.DrawLabel(title, inner, wxALIGN_CENTER);
    dc.SetFont(previous);
}

// Each margin is the label of the range's top end, measured in the DC's current font, plus four
// gaps: 30 pixels of text with gap 2 take 38. Hidden labels leave one gap. The plot gets the rest,
// so 400 wide with margins of 38 and 48 leaves 314.
SGraph::Layout SGraph::Arrange(wxDC& dc, const wxRect& rect) const {
    const int left = yLabelsShown ? dc.GetTextExtent(Label(m_yRange.max, yDecimals, yUnits)).x + 4 * gap : gap;
    const int rightMargin =
        rightLabelsShown ? dc.GetTextExtent(Label(m_rightRange.max, rightDecimals, rightUnits)).x + 4 * gap : gap;
    const int bottom = xLabelsShown ? dc.GetTextExtent(Label(m_xRange.max, xDecimals, xUnits)).y + 4 * gap : gap;
    const int innerWidth = rect.width - left - rightMargin;
    Layout layout;
    layout.plot = wxRect(rect.x + left, rect.y, innerWidth, rect.height - bottom);
    layout.xLabels = wxRect(rect.x + left, rect.y + rect.height - bottom - 1, innerWidth, bottom);
    layout.yLabels = wxRect(rect.x, rect.y, left, rect.height - bottom);
    layout.rightLabels = wxRect(rect.x + rect.width - rightMargin - 1, rect.y, rightMargin, rect.height - bottom);
    return layout;
}

void SGraph::DrawXTicks(wxDC& dc, const Layout& layout) const {
    const wxRect& area = layout.plot;
    for (double value : TicksOf(m_xRange, m_xTick)) {
        const int px = MapPoint(value, m_yRange.min, m_xRange, m_yRange, area).x;
        // The line crosses the whole plot as a grid line, and the profile later paints over it.
        dc.DrawLine(px, area.y, px, area.GetBottom() + 3);
        if (!xLabelsShown) continue;
        const wxString text = Label(value, xDecimals, xUnits);
        const wxSize size = dc.GetTextExtent(text);
        dc.DrawText(text, px - size.x / 2, layout.xLabels.y + (layout.xLabels.height - size.y) / 2);
    }
}

void SGraph::DrawVerticalTicks(wxDC& dc, const Layout& layout, bool rightAxis) const {
    const Range& range = rightAxis ? m_rightRange : m_yRange;
    const wxRect& labels = rightAxis ? layout.rightLabels : layout.yLabels;
    const int decimals = rightAxis ? rightDecimals : yDecimals;
    const wxString& units = rightAxis ? rightUnits : yUnits;
    const bool shown = rightAxis ? rightLabelsShown : yLabelsShown;
    const int tickLeft = rightAxis ? labels.x : layout.plot.x - kSquare;
    const wxColour previous = dc.GetTextForeground();
    // The right labels wear their series' colour; the old one is restored below because the
    // profile's value labels are drawn in it.
    if (rightAxis) dc.SetTextForeground(rightColour);
    for (double value : TicksOf(range, rightAxis ? m_rightTick : m_yTick)) {
        const int py = MapPoint(m_xRange.min, value, m_xRange, range, layout.plot).y;
        dc.DrawLine(tickLeft, py, tickLeft + kSquare, py);
        if (!shown) continue;
        const wxString text = Label(value, decimals, units);
        const wxSize size = dc.GetTextExtent(text);
        dc.DrawText(text, labels.x + (labels.width - size.x) / 2, py - size.y / 2);
    }
    dc.SetTextForeground(previous);
}

void SGraph::DrawProfile(wxDC& dc, const Layout& layout) const {
    const wxRect& area = layout.plot;
    const size_t points = std::min(x.size(), y.size());
    for (size_t i = 0; i + 1 < points; ++i) {
        // A vertical step has no area; a segment with a missing end has nothing to stand on.
        if (x[i] == x[i + 1] || Missing(y[i]) || Missing(y[i + 1])) continue;
        // With x at 0, 60, 60, 90, segments 0 and 2 are filled and the vertical segment 1 is
        // skipped, but it still counts as an index into the colours.
        const wxPoint top0 = MapPoint(x[i], y[i], m_xRange, m_yRange, area);
        const wxPoint top1 = MapPoint(x[i + 1], y[i + 1], m_xRange, m_yRange, area);
        const int base = MapPoint(x[i], m_yRange.min, m_xRange, m_yRange, area).y;
        const wxPoint corners[4] = {{top0.x, base}, top0, top1, {top1.x, base}};
        // The caller gives one colour per segment; a short list repeats its last colour.
        const wxColour fill = segmentColours.empty() ? Theme().GetColour(STheme::TitleTop)
                                                     : segmentColours[std::min(i, segmentColours.size() - 1)];
        dc.SetBrush(wxBrush(fill));
        dc.SetPen(wxPen(fill.ChangeLightness(80)));
        dc.DrawPolygon(4, corners);

        if (!valueLabelsShown || !IsZero(y[i] - y[i + 1])) continue;
        const wxString text = Label(y[i], yDecimals, yUnits);
        const wxSize size = dc.GetTextExtent(text);
        const int width = std::abs(top1.x - top0.x);
        if (size.x > width) continue;
        // The value stands above the line, or below it where it would leave the plot: a top at row
        // 10, gap 2 and text 12 high give row -4, so row 12 is used.
        int textY = top1.y - gap - size.y;
        if (textY < area.y) textY = top1.y + gap;
        dc.DrawText(text, std::min(top0.x, top1.x) + (width - size.x) / 2, textY);
    }
}

void SGraph::DrawSeries(wxDC& dc, const Layout& layout, const std::vector<double>& values, const Range& range,
                        const wxColour& colour) const {
    dc.SetPen(wxPen(colour));
    dc.SetBrush(wxBrush(colour));
    const size_t points = std::min(x2.size(), values.size());
    bool hasPrevious = false;
    wxPoint previous;
    for (size_t i = 0; i < points; ++i) {
        // A skipped point leaves previous as it was, so the line runs straight across the gap from
        // the last drawn point to the next.
        if (x2[i] < m_xRange.min || x2[i] > m_xRange.max || Missing(values[i])) continue;
        const wxPoint point = MapPoint(x2[i], values[i], m_xRange, range, layout.plot);
        dc.DrawRectangle(point.x - kSquare / 2, point.y - kSquare / 2, kSquare, kSquare);
        if (hasPrevious) dc.DrawLine(previous, point);
        previous = point;
        hasPrevious = true;
    }
}

void SGraph::DrawMarker(wxDC& dc, const Layout& layout) const {
    // The marker needs a second series: with x2 empty it stays hidden even at an x within the
    // range.
    if (marker < 0 || marker > m_xRange.max || x2.empty()) return;
    dc.SetPen(wxPen(secondColour));
    dc.DrawLine(MapPoint(marker, m_yRange.min, m_xRange, m_yRange, layout.plot),
                MapPoint(marker, m_yRange.max, m_xRange, m_yRange, layout.plot));
}

void SGraph::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetFont(GetFont());
    Draw(dc, GetClientRect());
}
