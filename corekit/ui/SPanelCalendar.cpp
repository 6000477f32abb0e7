/*
 * Draws a month as a grid of 35 day cells and opens the records behind the entries shown in it.
 * Rebuild asks the source for entries, LayoutEntries gives each a cell and a bar slot, and
 * painting, hit testing, tool tips and menus work from those results. Pixel positions are computed
 * afresh from the current size, so drawing and mouse handling agree. A change of month has to end
 * in Rebuild. A double click or a menu choice ends in OpenEntry, which hands a command to the
 * view's document.
 */
#include "corekit/ui/SPanelCalendar.h"

#include <algorithm>
#include <chrono>
#include <wx/dcbuffer.h>
#include <wx/menu.h>

#include "corekit/data/BCommand.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/services/Clock.h"
#include "corekit/ui/BResourceIcons.h"
#include "corekit/ui/FontFitting.h"
#include "corekit/ui/SDocument.h"
#include "corekit/ui/SView.h"

wxIMPLEMENT_CLASS(SPanelCalendar, SPanel);

wxBEGIN_EVENT_TABLE(SPanelCalendar, SPanel)
    EVT_PAINT(SPanelCalendar::OnPaint)
    EVT_LEFT_DCLICK(SPanelCalendar::OnDoubleClick)
    EVT_LEFT_UP(SPanelCalendar::OnLeftUp)
    EVT_RIGHT_DOWN(SPanelCalendar::OnRightDown)
    EVT_MOTION(SPanelCalendar::OnMotion)
    EVT_MENU_RANGE(SPanelCalendar::kMenuFirstId, SPanelCalendar::kMenuFirstId + SPanelCalendar::kMenuEntries - 1,
                   SPanelCalendar::OnMenuEntry)
wxEND_EVENT_TABLE()

namespace {
constexpr int kCharHeight = 16;
// Lies below every row UpdateToolTip can compute, the lowest being -1 for the day strip, so the
// next row counts as changed.
constexpr int kNoRow = -1000;

// The tool tip's cell and bar row at the last pointer movement, shared by every calendar.
int g_tipCell = -1;
int g_tipRow = kNoRow;

namespace chr = std::chrono;

wxDateTime Today() { return wxDateTime(wxLongLong(NowMs())); }

// Days are counted on the calendar of the local dates, never in 24-hour steps, so a
// daylight-saving hour can neither lose nor add a day (and no local-time conversion runs per
// day, each of which asks the system's zone file).
chr::sys_days LocalDay(const wxDateTime& time) {
    const wxDateTime::Tm tm = time.GetTm();
    return chr::year{tm.year} / static_cast<unsigned>(tm.mon + 1) / static_cast<unsigned>(tm.mday);
}

// Answers wxNullBitmap for an id of 0 or less and for an index outside the icon list; DrawLabel
// then draws the text alone.
wxBitmap IconBitmap(int rid) {
    if (rid <= 0) return wxNullBitmap;
    const int index = ResourceIcons().GetIconIndex(rid);
    const auto& bitmaps = ResourceIcons().GetIconBitmaps();
    return index >= 0 && index < static_cast<int>(bitmaps.size()) ? bitmaps[index] : wxNullBitmap;
}
}  // namespace

SPanelCalendar::SPanelCalendar(SView* owner, BDb* db, SCalendarEntries source)
    : SPanel(owner, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "SPanel"), m_view(owner), m_db(db),
      m_source(std::move(source)) {
    const wxDateTime::Tm today = Today().GetTm();
    m_month = today.mon;
    m_year = today.year;
    Rebuild();
}

SPanelCalendar::~SPanelCalendar() = default;

SPanelCalendar::Geometry SPanelCalendar::GeometryOf(const wxSize& size) {
    // Integer division leaves up to 6 pixels at the right and 4 at the bottom outside the grid. A
    // 705 by 600 pane gives columns of 100, rows of 120 and strips of 20; at a height of 300 the
    // strip would be 10 and is raised to 16.
    return Geometry{size.x / 7, size.y / 5, std::max(size.y / 30, kCharHeight)};
}

// Counting from the 1st keeps the step exact, since a 31st would have to be clamped in a shorter
// month. December plus 1 gives January of the next year.
void SPanelCalendar::ShiftMonth(int months) {
    wxDateTime first;
    if (months == 0)
        first = Today();
    else
        first = wxDateTime(1, static_cast<wxDateTime::Month>(m_month), m_year, 12) + wxDateSpan::Months(months);
    m_month = first.GetMonth();
    m_year = first.GetYear();
    Rebuild();
}

chr::sys_days SPanelCalendar::DayOfCell(int cell) const {
    const chr::sys_days first = chr::year{m_year} / static_cast<unsigned>(m_month + 1) / 1;
    // c_encoding is 0 for Sunday, so this goes back to the Sunday on or before the 1st. For May
    // 2024, whose 1st is a Wednesday (3), cell 0 is 28 April and cell 3 is 1 May. Cells outside
    // the grid work too, which Rebuild relies on.
    return first - chr::days{chr::weekday{first}.c_encoding()} + chr::days{cell};
}

wxDateTime SPanelCalendar::DateOfCell(int cell) const {
    const chr::year_month_day day{DayOfCell(cell)};
    // Noon exists on every local day, while midnight can be skipped where the clocks go forward at
    // that hour.
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(static_cast<unsigned>(day.day())),
                      static_cast<wxDateTime::Month>(static_cast<unsigned>(day.month()) - 1),
                      static_cast<int>(day.year()), 12);
}


void SPanelCalendar::Rebuild() {
    m_entries.clear();
    std::fill(std::begin(m_entryCounts), std::end(m_entryCounts), 0);
    std::fill(std::begin(m_barCounts), std::end(m_barCounts), 0);
    // These point to entries of the list just emptied, so a menu choice arriving after a rebuild
    // must find null.
    std::fill(std::begin(m_menuEntries), std::end(m_menuEntries), nullptr);
    // The limits are noon of the day before cell 0 and noon of the day after the last cell;
    // LayoutEntries sorts out what falls outside the grid.
    if (m_source) m_source(m_db, m_entries, DateOfCell(-1), DateOfCell(kCells));
    std::erase(m_entries, nullptr);
    if (m_view) m_view->SetTitle(wxDateTime(1, static_cast<wxDateTime::Month>(m_month), m_year, 12).Format("%B %Y"));
    LayoutEntries();
    Refresh();
}

// Bar slots are handed out in list order, so the source decides which bars come first. The counts
// must be zero on entry, as Rebuild leaves them. With cell 0 on 28 April, a start on 1 May at
// 23:30 gives cell 3. Entries off the grid or without a valid start stay in the list but are not
// counted.
void SPanelCalendar::LayoutEntries() {
    const chr::sys_days cell0 = DayOfCell(0);
    for (const auto& entry : m_entries) {
        entry->cell = entry->start.IsValid() ? static_cast<int>((LocalDay(entry->start) - cell0).count()) : -1;
        entry->barSlot = -1;
        if (!InGrid(entry->cell)) continue;
        if (entry->showsBar) entry->barSlot = m_barCounts[entry->cell]++;
        ++m_entryCounts[entry->cell];
    }
}

wxRect SPanelCalendar::CellRect(int cell, const Geometry& geometry) const {
    return wxRect(geometry.column * (cell % 7), geometry.row * (cell / 7), geometry.column, geometry.row);
}

wxRect SPanelCalendar::BarRect(const SCalendarEntry& entry, const Geometry& geometry) const {
    if (!entry.showsBar || !InGrid(entry.cell) || entry.barSlot < 0) return wxRect();
    // Slot 0 sits below the day strip, so slot n ends at n + 2 strips. With rows of 120 and strips
    // of 20, slot 4 ends at 120 and is drawn while slot 5 is not; with rows of 60 and strips of 16
    // only slots 0 and 1 fit. Entries without room are still counted.
    if (geometry.strip * (entry.barSlot + 2) > geometry.row) return wxRect();
    const wxRect cell = CellRect(entry.cell, geometry);
    return wxRect(cell.x, cell.y + geometry.strip * (entry.barSlot + 1), geometry.column, geometry.strip);
}

void SPanelCalendar::OnDraw(wxDC& dc) { DrawToDC(dc, wxRect(GetClientSize())); }

void SPanelCalendar::DrawToDC(wxDC& dc, const wxRect& area) {
    const wxSize size = area.GetSize();
    const Geometry geometry = GeometryOf(size);
    wxCoord originX = 0, originY = 0;
    dc.GetLogicalOrigin(&originX, &originY);
    // Moving the logical origin lets the code below draw from 0,0 while the output lands at the
    // area's corner; the caller's origin is put back at the end.
    dc.SetLogicalOrigin(originX - area.x, originY - area.y);
    const STheme& theme = Theme();
    const wxFont previousFont = dc.GetFont();
    if (!dc.GetFont().IsOk()) dc.SetFont(GetFont());

    dc.GradientFillLinear(wxRect(size), theme.GetColour(STheme::GradientTop), theme.GetColour(STheme::GradientBottom),
                          wxSOUTH);
    dc.SetBackgroundMode(wxTRANSPARENT);
    FitFontToHeight(dc, geometry.strip - 4);
    // The light grey pen outlines every shape that follows.
    dc.SetPen(*wxLIGHT_GREY_PEN);
    for (int k = 1; k <= 6; ++k) dc.DrawLine(k * geometry.column - 1, 0, k * geometry.column - 1, size.y - 1);

    const chr::sys_days today = LocalDay(Today());
    for (int cell = 0; cell < kCells; ++cell) DrawDay(dc, cell, geometry, today);
    // Bars come after the day cells, since DrawDay fills whole cells of neighbouring months and
    // would paint over them.
    for (const auto& entry : m_entries) {
        const wxRect bar = BarRect(*entry, geometry);
        if (!bar.IsEmpty()) DrawBar(dc, *entry, bar);
    }
    dc.SetFont(previousFont);
    dc.SetLogicalOrigin(originX, originY);
}

void SPanelCalendar::DrawDay(wxDC& dc, int cell, const Geometry& geometry, chr::sys_days today) const {
    const STheme& theme = Theme();
    const wxRect rect = CellRect(cell, geometry);
    const chr::sys_days day = DayOfCell(cell);
    const chr::year_month_day date{day};
    const int month = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    const unsigned dayOfMonth = static_cast<unsigned>(date.day());
    if (month != m_month) {
        // Month numbers only: across a change of year the two shades swap.
        dc.SetBrush(wxBrush(theme.GetColour(month > m_month ? STheme::GradientTop : STheme::GradientBottom)));
        dc.DrawRectangle(rect);
    }
    const wxRect strip(rect.x, rect.y, rect.width, geometry.strip);
    dc.SetBrush(wxBrush(theme.GetColour(day == today ? STheme::GradientBottom : STheme::TitleTop)));
    dc.DrawRoundedRectangle(strip, geometry.strip / 5);

    wxString label = wxString::Format("%u", dayOfMonth);
    if (dayOfMonth == 1)
        label << "  " << wxDateTime::GetMonthName(static_cast<wxDateTime::Month>(month), wxDateTime::Name_Abbr);
    wxRect inner = strip;
    inner.Deflate(4, 2);
    dc.SetTextForeground(theme.GetColour(STheme::TitleText));
    dc.DrawLabel(label, inner, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);

    if (m_entryCounts[cell] == 0) return;
    const int side = inner.height;
    // Rounds down to an even number: a strip of 21 leaves an inner height of 17 and a circle of
    // 16.
    const int diameter = side / 2 * 2;
    const wxRect circle(inner.GetRight() - side, inner.y, diameter, diameter);
    dc.SetBrush(wxBrush(theme.GetColour(STheme::GradientBottom)));
    dc.DrawEllipse(circle);
    dc.SetTextForeground(theme.GetColour(STheme::FormText));
    dc.DrawLabel(wxString::Format("%d", m_entryCounts[cell]), circle, wxALIGN_CENTER);
}

void SPanelCalendar::DrawBar(wxDC& dc, const SCalendarEntry& entry, const wxRect& bar) const {
    dc.SetBrush(wxBrush(entry.background));
    dc.DrawRoundedRectangle(bar, bar.height / 5);
    dc.SetTextForeground(entry.textColour);
    dc.DrawLabel(entry.text, IconBitmap(entry.icon), bar, wxALIGN_LEFT | wxALIGN_CENTER_VERTICAL);
}

// Points in the pixels left over at the right and bottom belong to no cell and give -1, like
// points outside the client area.
int SPanelCalendar::CellAt(const wxPoint& point, bool stripOnly) const {
    const wxSize size = GetClientSize();
    if (!wxRect(size).Contains(point)) return -1;
    const Geometry geometry = GeometryOf(size);
    for (int cell = 0; cell < kCells; ++cell) {
        wxRect rect = CellRect(cell, geometry);
        if (stripOnly) rect.height = geometry.strip;
        if (rect.Contains(point)) return cell;
    }
    return -1;
}

// Uses the same BarRect as the drawing, so a bar left out for lack of room cannot be hit. The
// pointer belongs to m_entries and should not be kept across a Rebuild.
SCalendarEntry* SPanelCalendar::EntryAt(const wxPoint& point) const {
    const Geometry geometry = GetGeometry();
    for (const auto& entry : m_entries) {
        const wxRect bar = BarRect(*entry, geometry);
        if (!bar.IsEmpty() && bar.Contains(point)) return entry.get();
    }
    return nullptr;
}

// Item ids and m_menuEntries share one index: the third entry gets id 3607 and slot 2. The limit
// matches the id range in the event table, so an item beyond it would have no handler here.
int SPanelCalendar::FillEntryMenu(wxMenu& menu, int cell) {
    std::fill(std::begin(m_menuEntries), std::end(m_menuEntries), nullptr);
    int count = 0;
    for (const auto& entry : m_entries) {
        if (entry->cell != cell) continue;
        if (count == kMenuEntries) break;
        wxString label = entry->text;
        label.Replace("&", "&&");  // a record's name is no menu mnemonic
        auto* item = new wxMenuItem(&menu, kMenuFirstId + count, label);
        const wxBitmap icon = IconBitmap(entry->icon);
        if (icon.IsOk()) item->SetBitmap(icon);
        menu.Append(item);
        m_menuEntries[count++] = entry.get();
    }
    return count;
}

void SPanelCalendar::OpenEntry(const SCalendarEntry& entry) {
    SDocument* document = m_view ? m_view->GetDocument() : nullptr;
    if (!document) return;
    auto command = std::make_unique<BCommand>();
    command->commandId = kOpenCommand;
    // The view fills the command first; the assignments that follow replace its selection with the
    // single record to open.
    m_view->FillCommand(command.get());
    command->modifier = 0;
    command->currentItem = entry.recordToOpen;
    const BData record(m_db, entry.recordToOpen);
    command->itemTable = m_db ? m_db->GetTable(record.GetSchemaId()) : 0;
    command->rootTable = 0;
    command->selectionCount = 1;
    command->selectionTable = 0;
    // On true the document keeps the command, so ownership is given up; otherwise the unique_ptr
    // deletes it.
    if (document->ProcessCommand(command.get())) command.release();
}

void SPanelCalendar::ShowDayMenu(int cell, const wxPoint& at) {
    if (!InGrid(cell) || m_entryCounts[cell] == 0) return;
    wxMenu menu;
    if (FillEntryMenu(menu, cell) > 0) PopupMenu(&menu, at);
}

void SPanelCalendar::UpdateToolTip(const wxPoint& point) {
    const int cell = CellAt(point, false);
    // A new cell forgets the last row, so the first bar of one day is not taken for the first bar
    // of another.
    if (cell != g_tipCell) g_tipRow = kNoRow;
    g_tipCell = cell;
    if (!InGrid(cell) || m_barCounts[cell] == 0) {
        UnsetToolTip();
        return;
    }
    const Geometry geometry = GetGeometry();
    // Row -1 is the day strip and row 0 the first bar slot. With strips of 20, a point 45 below
    // the cell's top gives 45 / 20 - 1 = 1, the second bar.
    const int row = (point.y - CellRect(cell, geometry).y) / geometry.strip - 1;
    if (row < 0) {
        UnsetToolTip();
    } else if (row != g_tipRow && row < m_barCounts[cell]) {
        // Reached only when the row has changed, so moving along one bar does not set its tip
        // again.
        const SCalendarEntry* entry = EntryAt(point);
        if (!entry) {
            UnsetToolTip();
        } else {
            wxString tip = entry->text;
            if (!entry->note.empty()) tip << '\n' << entry->note;
            SetToolTip(tip);
        }
    }
    g_tipRow = row;
}

void SPanelCalendar::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetFont(GetFont());
    OnDraw(dc);
}

void SPanelCalendar::OnSize(wxSizeEvent& event) {
    Refresh();  // the geometry follows the size: everything moves
    event.Skip();
}

void SPanelCalendar::OnDoubleClick(wxMouseEvent& event) {
    if (const SCalendarEntry* entry = EntryAt(event.GetPosition())) OpenEntry(*entry);
}

void SPanelCalendar::OnLeftUp(wxMouseEvent& event) {
    // Only the day strip answers a left click, which leaves the bars to the double click that
    // opens them.
    ShowDayMenu(CellAt(event.GetPosition(), true), event.GetPosition());
    event.Skip();
}

void SPanelCalendar::OnRightDown(wxMouseEvent& event) {
    ShowDayMenu(CellAt(event.GetPosition(), false), event.GetPosition());
}

void SPanelCalendar::OnMotion(wxMouseEvent& event) {
    UpdateToolTip(event.GetPosition());
    event.Skip();
}

// Turns the id back into the index FillEntryMenu used, 3607 into 2; a slot cleared by Rebuild
// opens nothing.
void SPanelCalendar::OnMenuEntry(wxCommandEvent& event) {
    const int index = event.GetId() - kMenuFirstId;
    if (index >= 0 && index < kMenuEntries && m_menuEntries[index]) OpenEntry(*m_menuEntries[index]);
}
