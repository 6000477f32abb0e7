#pragma once
#include <vector>
#include <wx/colour.h>
#include <wx/window.h>

class wxDC;

// A small chart over one x axis: a primary step profile (filled segments, values over flat
// ones), a second series with markers on the same axes, a right-axis series with markers on
// an axis of its own, a vertical marker line and a title. Callers set the plain members and
// then the data; Draw serves the screen and the printer alike.
class SGraph : public wxWindow {
public:
    struct Range {
        double min = 0;
        double max = 1;
    };

    SGraph(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
           const wxSize& size = wxDefaultSize, long style = 0);

    // Replaces the primary series and its segment colours, recomputes the ranges, repaints.
    void SetData(const std::vector<double>& xValues, const std::vector<double>& yValues,
                 const std::vector<wxColour>& colours);
    // Replaces the second and right series (both over the x2 values) and the right colour.
    void SetSecondData(const std::vector<double>& x2Values, const std::vector<double>& rightValues,
                       const std::vector<double>& y2Values, const wxColour& colour);
    void SetUnits(const wxString& xUnitsText, const wxString& yUnitsText);
    // Sets and shows the title, repaints.
    void SetTitle(const wxString& text);
    // Sets the marker line's x; negative hides it. No repaint.
    void SetMarker(double xPosition);

    // The whole graph into a rectangle of any DC; the DC's pen, brush and font are kept.
    void Draw(wxDC& dc, const wxRect& rect) const;

    // Widens the range by the values that are not missing; afresh starts from an empty range.
    // No value gives 0 to 1, and a range of one value gets 5 percent above it.
    static void RangeOf(const std::vector<double>& values, Range& range, bool afresh);
    // The three ranges and the tick steps from the data and the settings.
    void ComputeRanges();
    // The automatic tick step of an axis of that span.
    static double AutomaticStep(double span);

    const Range& XRange() const { return m_xRange; }
    const Range& YRange() const { return m_yRange; }
    const Range& RightRange() const { return m_rightRange; }
    // The steps the ticks are drawn at, from the set steps and the ranges.
    double XTickStep() const { return m_xTick; }
    double YTickStep() const { return m_yTick; }
    double RightTickStep() const { return m_rightTick; }
    // The multiples of the step strictly between the range's ends (at most kMaxTicks).
    static std::vector<double> TicksOf(const Range& range, double step);
    static constexpr int kMaxTicks = 1000;
    // Where a value pair lands in a plot area.
    static wxPoint MapPoint(double xValue, double yValue, const Range& xr, const Range& yr, const wxRect& area);

    wxString title;
    wxString xUnits, yUnits, rightUnits;  // after the axis labels, with a blank
    int gap = 2;                          // pixels around title and labels
    bool xAxisFrom0 = true, yAxisFrom0 = true, rightAxisFrom0 = true;
    bool yLabelsShown = true, xLabelsShown = true, rightLabelsShown = true;
    bool titleShown = false;
    int xDecimals = 0, yDecimals = 0, rightDecimals = 3;
    double marker = -1;  // x of the marker line; negative: none
    // Tick spacing; negative asks for the automatic step (x and y together).
    double xStep = -1, yStep = -1, rightStep = -1;
    // A value below -99 is missing.
    std::vector<double> x, x2, y, y2, right;
    std::vector<wxColour> segmentColours;  // fill of each primary segment
    wxColour rightColour{255, 40, 40};
    wxColour secondColour{40, 40, 200};
    bool valueLabelsShown = true;

private:
    struct Layout;
    Layout Arrange(wxDC& dc, const wxRect& rect) const;
    wxString Label(double value, int decimals, const wxString& units) const;
    void DrawTitle(wxDC& dc, const wxRect& rect) const;
    void DrawXTicks(wxDC& dc, const Layout& layout) const;
    void DrawVerticalTicks(wxDC& dc, const Layout& layout, bool rightAxis) const;
    void DrawProfile(wxDC& dc, const Layout& layout) const;
    void DrawSeries(wxDC& dc, const Layout& layout, const std::vector<double>& values, const Range& range,
                    const wxColour& colour) const;
    void DrawMarker(wxDC& dc, const Layout& layout) const;
    void OnPaint(wxPaintEvent& event);

    Range m_xRange, m_yRange, m_rightRange;
    double m_xTick = 1, m_yTick = 1, m_rightTick = 1;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(SGraph);
    wxDECLARE_EVENT_TABLE();
    SGraph() = default;
};
