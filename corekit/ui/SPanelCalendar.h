#pragma once
#include <chrono>
#include <wx/datetime.h>

#include "corekit/ui/SCalendarEntry.h"
#include "corekit/ui/SPanel.h"

class SView;
class wxMenu;

// One month as 5 weeks by 7 days, Sunday first, with the entries the source supplies for the
// shown days: bars with icon and text, a count per day, a menu of a day's entries, tool tips,
// and a double click that opens an entry's record through the view's document.
class SPanelCalendar : public SPanel {
public:
    static constexpr int kCells = 35;
    static constexpr int kMenuFirstId = 3605;  // to 3624
    static constexpr int kMenuEntries = 20;
    static constexpr int kOpenCommand = 5030;

    struct Geometry {
        int column = 0;  // W / 7
        int row = 0;     // H / 5
        int strip = 0;   // the day strip and each bar: max(H / 30, 16)
    };

    SPanelCalendar(SView* owner, BDb* db, SCalendarEntries source);
    ~SPanelCalendar() override;

    // Moves by months from the 1st of the shown month; 0 shows today's month. Then rebuilds.
    void ShiftMonth(int months);
    // Fetches the entries again, titles the view with the month and redraws.
    void Rebuild();
    // The month into any DC, over the pane's client size (screen and printer).
    void OnDraw(wxDC& dc) override;
    // The month into the area of any DC (the printout's).
    void DrawToDC(wxDC& dc, const wxRect& area);
    void OnSize(wxSizeEvent& event) override;

    int ShownMonth() const { return m_month; }  // 0 to 11
    int ShownYear() const { return m_year; }
    // The day of a cell at 12:00; cell 0 is a Sunday.
    wxDateTime DateOfCell(int cell) const;
    Geometry GetGeometry() const { return GeometryOf(GetClientSize()); }
    static Geometry GeometryOf(const wxSize& size);

    const SCalendarEntryList& Entries() const { return m_entries; }
    int EntryCount(int cell) const { return InGrid(cell) ? m_entryCounts[cell] : 0; }
    int BarCount(int cell) const { return InGrid(cell) ? m_barCounts[cell] : 0; }

    // The cell at a point, or only its day strip; -1 for none.
    int CellAt(const wxPoint& point, bool stripOnly) const;
    // The entry whose drawn bar holds the point; null for none.
    SCalendarEntry* EntryAt(const wxPoint& point) const;
    // The day's entries, at most 20, as items 3605 onwards; answers how many.
    int FillEntryMenu(wxMenu& menu, int cell);
    // Hands command 5030 for the entry's record to the owner view's document.
    void OpenEntry(const SCalendarEntry& entry);

private:
    static bool InGrid(int cell) { return cell >= 0 && cell < kCells; }
    std::chrono::sys_days DayOfCell(int cell) const;
    void LayoutEntries();
    wxRect CellRect(int cell, const Geometry& geometry) const;
    // The bar of an entry whose bar is drawn; empty when it does not fit its cell.
    wxRect BarRect(const SCalendarEntry& entry, const Geometry& geometry) const;
    void DrawDay(wxDC& dc, int cell, const Geometry& geometry, std::chrono::sys_days today) const;
    void DrawBar(wxDC& dc, const SCalendarEntry& entry, const wxRect& bar) const;
    void ShowDayMenu(int cell, const wxPoint& at);
    void UpdateToolTip(const wxPoint& point);

    void OnPaint(wxPaintEvent& event);
    void OnDoubleClick(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnRightDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnMenuEntry(wxCommandEvent& event);

    SView* m_view = nullptr;
    BDb* m_db = nullptr;
    SCalendarEntries m_source;
    SCalendarEntryList m_entries;
    int m_month = 0;
    int m_year = 2000;
    int m_entryCounts[kCells] = {};
    int m_barCounts[kCells] = {};
    SCalendarEntry* m_menuEntries[kMenuEntries] = {};

    wxDECLARE_CLASS(SPanelCalendar);
    wxDECLARE_EVENT_TABLE();
};
