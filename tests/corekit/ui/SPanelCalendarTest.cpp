/*
 * Exercises a month calendar of five weeks by seven days: which date each cell stands for, which
 * entries and bars land in it, how it is painted, and what clicks and mouse moves do. Tests put
 * entries in m_supply, and the source lambda given to the panel copies them out on request. Supply
 * therefore has to come before Calendar, which builds the panel and shifts it to the wanted month.
 * Commands the panel raises end up in RecordingDocument, which keeps them for inspection.
 */
#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/menu.h>

#include "ThemeFixture.h"
#include "corekit/data/BCommand.h"
#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Clock.h"
#include "corekit/ui/SDocument.h"
#include "corekit/ui/SPanelCalendar.h"
#include "corekit/ui/SView.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/ZoneScope.h"

namespace spanel_calendar_test {
constexpr int kNote = 9300;
constexpr int kNoteName = 9301;

// Keeps the commands handed to it.
class RecordingDocument : public SDocument {
public:
    // Takes ownership of cmd: the unique_ptr keeps it alive so that tests can read its fields
    // after the event is over. Returning true reports the command as handled.
    bool ProcessCommand(BCommand* cmd) override {
        commands.emplace_back(cmd);
        return true;
    }
    bool SaveFile(BData&, const wxString&) override { return false; }
    std::vector<std::unique_ptr<BCommand>> commands;
};

// Noon by default, the hour the grid's own dates carry, so results compare equal to DateOfCell.
// Noon also stays on the same day if a clock change shifts it by an hour.
wxDateTime Day(int day, wxDateTime::Month month, int year, int hour = 12, int minute = 0) {
    return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(day), month, year, hour, minute);
}

// The grid's days and layout depend on the local zone: every test pins one with daylight saving.
class CalendarTest : public ThemeTest {
protected:
    void SetUp() override {
        ThemeTest::SetUp();
        auto* note = new BSchema(&m_db, kNote, "Note");
        note->AddString(kNoteName, "name", 32, "");
        m_notes = m_db.NewTable(kNote, kNote, L"Notes", true, 16);
        m_db.RegisterTable(m_notes, false);
        m_view = new SView(m_frame, wxID_ANY, 7501);
        m_view->document = &m_document;
        m_view->db = &m_db;
        m_view->SetSize(m_frame->GetClientSize());
    }
    void TearDown() override {
        m_view->document = nullptr;
        ThemeTest::TearDown();
    }

    // A calendar of the month whose source hands out copies of m_supply.
    SPanelCalendar* Calendar(int month, int year, const wxSize& size = wxSize(420, 300)) {
        auto* calendar = new SPanelCalendar(m_view, &m_db, [this](BDb*, SCalendarEntryList& entries,
                                                                  const wxDateTime& first, const wxDateTime& last) {
            m_asked = {first, last};
            for (const SCalendarEntry& entry : m_supply) entries.push_back(std::make_unique<SCalendarEntry>(entry));
        });
        calendar->SetSize(size);
        const wxDateTime today{wxLongLong(NowMs())};
        // ShiftMonth counts from the month shown, which for a new panel is today's. With today in
        // January 2024 and July 2023 wanted, (2023 - 2024) * 12 + 6 - 0 gives -6; months count
        // from 0.
        calendar->ShiftMonth((year - today.GetYear()) * 12 + month - today.GetMonth());
        return calendar;
    }
    // The reference points into a vector, so it is good only until the next Supply call. The entry
    // starts and ends at the same moment and gets a new note as its record, which keeps records
    // distinct.
    SCalendarEntry& Supply(const wxDateTime& start, bool bar, const wxString& text = "entry") {
        SCalendarEntry& entry = m_supply.emplace_back();
        entry.start = entry.end = start;
        entry.showsBar = bar;
        entry.text = entry.secondText = text;
        entry.record = entry.recordToOpen = NewNote(text);
        return entry;
    }
    int NewNote(const wxString& name) {
        BData note(&m_db, m_db.NewRecordById(kNote));
        note.SetString(kNoteName, name);
        return note.GetId();
    }

    testsupport::ZoneScope m_zone{"America/New_York"};
    BDb m_db;
    int m_notes = 0;
    RecordingDocument m_document;
    SView* m_view = nullptr;
    std::vector<SCalendarEntry> m_supply;
    std::pair<wxDateTime, wxDateTime> m_asked;
};

TEST_F(CalendarTest, GridStartsOnTheSundayOnOrBeforeTheFirstAndAlwaysHasFiveRows) {
    struct Case {
        int month, year;
        wxDateTime cell0, cell34;
    };
    // Cell 34 is the last of 5 * 7 cells. July 2023 begins on a Saturday, so cell 0 falls back six
    // days to 25 June and the grid ends on 29 July, two days short of the month's end.
    const Case cases[] = {
        {wxDateTime::Oct, 2023, Day(1, wxDateTime::Oct, 2023), Day(4, wxDateTime::Nov, 2023)},   // 1st a Sunday
        {wxDateTime::Jul, 2023, Day(25, wxDateTime::Jun, 2023), Day(29, wxDateTime::Jul, 2023)},  // 1st a Saturday
        {wxDateTime::Sep, 2023, Day(27, wxDateTime::Aug, 2023), Day(30, wxDateTime::Sep, 2023)},  // 30 days from Friday
        // The 30th and 31st of July did not fit; they head August's grid.
        {wxDateTime::Aug, 2023, Day(30, wxDateTime::Jul, 2023), Day(2, wxDateTime::Sep, 2023)},
    };
    for (const Case& c : cases) {
        SPanelCalendar* calendar = Calendar(c.month, c.year);
        EXPECT_EQ(calendar->DateOfCell(0), c.cell0) << c.month;
        EXPECT_EQ(calendar->DateOfCell(34), c.cell34) << c.month;
        EXPECT_EQ(calendar->DateOfCell(0).GetWeekDay(), wxDateTime::Sun);
        EXPECT_EQ(m_asked.first, c.cell0 - wxDateSpan::Day());
        EXPECT_EQ(m_asked.second, c.cell34 + wxDateSpan::Day());
        EXPECT_TRUE(m_view->GetViewTitle().Contains(wxDateTime::GetMonthName(wxDateTime::Month(c.month))));
        EXPECT_TRUE(m_view->GetViewTitle().EndsWith(wxString::Format(" %d", c.year)));
        calendar->Destroy();
    }
}

TEST_F(CalendarTest, ShiftMonthMovesFromTheFirstAndZeroReturnsToToday) {
    // The 31st is the hard case: February has no such day, so a shift that kept the day of the
    // month could not land there. Counting from the first avoids this.
    testsupport::SetNowMs(Day(31, wxDateTime::Jan, 2024).GetValue().GetValue());
    SPanelCalendar* calendar = Calendar(wxDateTime::Jan, 2024);
    struct Step {
        int months, month, year;
    };
    // The steps build on one another, so each expected month depends on the one before. The last
    // passes 0 while December 2023 is shown and must go to the current month instead of staying.
    const Step steps[] = {{1, wxDateTime::Feb, 2024}, {-1, wxDateTime::Jan, 2024}, {12, wxDateTime::Jan, 2025},
                          {-12, wxDateTime::Jan, 2024}, {-1, wxDateTime::Dec, 2023}, {0, wxDateTime::Jan, 2024}};
    for (const Step& s : steps) {
        calendar->ShiftMonth(s.months);
        EXPECT_EQ(calendar->ShownMonth(), s.month) << s.months;
        EXPECT_EQ(calendar->ShownYear(), s.year) << s.months;
    }
}

// Entries land in the cell of their local day, whatever their time of day, and a clock change
// inside the grid or between the day before cell 0 and cell 0 moves nothing.
TEST_F(CalendarTest, EntriesKeepTheirDayAcrossDaylightSaving) {
    struct Case {
        const char* zone;
        int month, year;
        int day, dayMonth, dayYear, hour, minute;  // the entry's local start
        int cell;                                  // -1: outside the grid
    };
    // The cell is a count of calendar days, not of elapsed hours. Midnight on 13 March 2023 in New
    // York comes 359 hours after midnight on 26 February, cell 0; dividing by 24 gives only 14
    // whole days, yet the right cell is 15.
    const Case cases[] = {
        // New York: clocks forward 12 March 2023 (cell 14 of March), back 5 November (cell 7).
        {"America/New_York", wxDateTime::Mar, 2023, 11, wxDateTime::Mar, 2023, 23, 30, 13},
        {"America/New_York", wxDateTime::Mar, 2023, 12, wxDateTime::Mar, 2023, 0, 30, 14},
        {"America/New_York", wxDateTime::Mar, 2023, 13, wxDateTime::Mar, 2023, 0, 0, 15},
        {"America/New_York", wxDateTime::Mar, 2023, 1, wxDateTime::Apr, 2023, 23, 59, 34},
        {"America/New_York", wxDateTime::Nov, 2023, 6, wxDateTime::Nov, 2023, 1, 0, 8},
        {"America/New_York", wxDateTime::Nov, 2023, 2, wxDateTime::Dec, 2023, 23, 0, 34},
        {"America/New_York", wxDateTime::Nov, 2023, 3, wxDateTime::Dec, 2023, 0, 30, -1},
        // Berlin: clocks go forward on 27 March 2022, cell 0 of April's grid, and back on
        // 30 October 2022, cell 0 of November's.
        {"Europe/Berlin", wxDateTime::Apr, 2022, 26, wxDateTime::Mar, 2022, 23, 0, -1},
        {"Europe/Berlin", wxDateTime::Apr, 2022, 27, wxDateTime::Mar, 2022, 3, 0, 0},
        {"Europe/Berlin", wxDateTime::Apr, 2022, 30, wxDateTime::Apr, 2022, 12, 0, 34},
        {"Europe/Berlin", wxDateTime::Mar, 2022, 28, wxDateTime::Mar, 2022, 0, 5, 29},
        {"Europe/Berlin", wxDateTime::Nov, 2022, 29, wxDateTime::Oct, 2022, 23, 0, -1},
        {"Europe/Berlin", wxDateTime::Nov, 2022, 31, wxDateTime::Oct, 2022, 0, 5, 1},
    };
    for (const Case& c : cases) {
        // The zone must change before Day converts the local start to a moment in time, or the
        // start would be read in New York time.
        testsupport::ZoneScope zone(c.zone);
        m_supply.clear();
        const wxDateTime start = Day(c.day, wxDateTime::Month(c.dayMonth), c.dayYear, c.hour, c.minute);
        Supply(start, true);
        SPanelCalendar* calendar = Calendar(c.month, c.year);
        const SCalendarEntry& entry = *calendar->Entries().at(0);
        const int cell = entry.cell >= 0 && entry.cell < SPanelCalendar::kCells ? entry.cell : -1;
        EXPECT_EQ(cell, c.cell) << c.zone << " " << start.Format();
        if (c.cell >= 0) {
            EXPECT_EQ(calendar->EntryCount(c.cell), 1);
            EXPECT_EQ(calendar->DateOfCell(c.cell).GetDay(), c.day);
            EXPECT_EQ(calendar->DateOfCell(c.cell).GetHour(), 12);
        } else {
            for (int n = 0; n < SPanelCalendar::kCells; ++n) EXPECT_EQ(calendar->EntryCount(n), 0);
        }
        calendar->Destroy();
    }
}

TEST_F(CalendarTest, TheSourcesExtraDaysAreNeitherCountedNorDrawn) {
    // 24 June and 30 July lie inside the requested span but just outside the grid. They stay in
    // Entries with cells -1 and 35 and get no bar slot, so anything indexing by cell has to check
    // the range.
    Supply(Day(25, wxDateTime::Jun, 2023) - wxDateSpan::Day(), true, "before");
    Supply(Day(29, wxDateTime::Jul, 2023) + wxDateSpan::Day(), true, "after");
    SPanelCalendar* calendar = Calendar(wxDateTime::Jul, 2023);
    for (int cell = 0; cell < 35; ++cell) EXPECT_EQ(calendar->EntryCount(cell), 0) << cell;
    for (const auto& entry : calendar->Entries()) EXPECT_EQ(entry->barSlot, -1);
    EXPECT_EQ(calendar->Entries()[0]->cell, -1);
    EXPECT_EQ(calendar->Entries()[1]->cell, 35);
}

TEST_F(CalendarTest, BarsFitTheCellByTheStripHeight) {
    struct Case {
        int height, strip, row, shown;
    };
    // A row is a fifth of the height, and its first strip goes to the day. 60 / 16 gives three
    // whole strips, so two bars show; 120 / 20 gives six, so five show.
    const Case cases[] = {{300, 16, 60, 2}, {600, 20, 120, 5}};
    for (const Case& c : cases) {
        m_supply.clear();
        for (int i = 0; i < 6; ++i) Supply(Day(4, wxDateTime::Jul, 2023, 8 + i), true, wxString::Format("bar %d", i));
        Supply(Day(4, wxDateTime::Jul, 2023), false, "counted only");
        SPanelCalendar* calendar = Calendar(wxDateTime::Jul, 2023, wxSize(700, c.height));
        const SPanelCalendar::Geometry geometry = calendar->GetGeometry();
        EXPECT_EQ(geometry.strip, c.strip);
        EXPECT_EQ(geometry.row, c.row);
        const int cell = 9;  // 4 July
        EXPECT_EQ(calendar->EntryCount(cell), 7);
        EXPECT_EQ(calendar->BarCount(cell), 6);
        const wxPoint cellTop(geometry.column * 2, geometry.row);
        for (int slot = 0; slot < 6; ++slot) {
            // Aims at the middle of each bar's strip, one strip down to skip the day. At height
            // 300 slot 2 would be hit at 56, inside the 60 pixel row, but its strip ends at 64, so
            // no entry may be found there.
            const wxPoint inBar = cellTop + wxPoint(10, geometry.strip * (slot + 1) + geometry.strip / 2);
            const SCalendarEntry* found = calendar->EntryAt(inBar);
            if (slot < c.shown) {
                ASSERT_NE(found, nullptr) << c.height << " slot " << slot;
                EXPECT_EQ(found->text, wxString::Format("bar %d", slot));
            } else {
                EXPECT_EQ(found, nullptr) << c.height << " slot " << slot;
            }
        }
        calendar->Destroy();
    }
}

TEST_F(CalendarTest, OtherMonthsAreShadedByMonthNumber) {
    Theme() = STheme();  // the colours before any scheme: the only ones whose gradient ends differ
    const wxColour top = Opaque(Theme().GetColour(STheme::GradientTop));
    const wxColour bottom = Opaque(Theme().GetColour(STheme::GradientBottom));
    ASSERT_NE(top, bottom);
    struct Case {
        int month, year;
        wxColour first, last;  // shade of cell 0 and cell 34
    };
    // The shade follows the bare month number, ignoring the year: lower numbers get bottom, higher
    // ones top. December 2025 runs from 30 November to 3 January, and as January's number is lower
    // than December's, both ends get bottom. January 2025 has December before it and February
    // after it, both higher, so both get top.
    const Case cases[] = {{wxDateTime::Jun, 2023, bottom, top},
                          {wxDateTime::Dec, 2025, bottom, bottom},
                          {wxDateTime::Jan, 2025, top, top}};
    for (const Case& c : cases) {
        SPanelCalendar* calendar = Calendar(c.month, c.year, wxSize(420, 300));
        Canvas canvas(wxSize(420, 300));
        calendar->OnDraw(canvas.Dc());
        EXPECT_EQ(canvas.At(30, 55), c.first) << c.month;
        EXPECT_EQ(canvas.At(6 * 60 + 30, 4 * 60 + 55), c.last) << c.month;
        // A day of the shown month in the middle row shows the gradient, neither shade.
        const wxColour middle = canvas.At(3 * 60 + 30, 2 * 60 + 40);
        EXPECT_NE(middle, top);
        EXPECT_NE(middle, bottom);
        calendar->Destroy();
    }
}

TEST_F(CalendarTest, ADayMenuListsAtMostTwentyEntriesAndOpensTheChosenOne) {
    // Every second entry has no bar, yet those are listed too. The ampersand must survive into the
    // label text instead of being taken for a mnemonic marker.
    for (int i = 0; i < 25; ++i) Supply(Day(4, wxDateTime::Jul, 2023), i % 2 == 0, wxString::Format("brew & %d", i));
    SPanelCalendar* calendar = Calendar(wxDateTime::Jul, 2023);
    wxMenu menu;
    EXPECT_EQ(calendar->FillEntryMenu(menu, 9), 20);
    ASSERT_EQ(menu.GetMenuItemCount(), 20u);
    EXPECT_EQ(menu.FindItemByPosition(0)->GetId(), 3605);
    EXPECT_EQ(menu.FindItemByPosition(19)->GetId(), 3624);
    EXPECT_EQ(menu.FindItemByPosition(3)->GetItemLabelText(), "brew & 3");

    // 3608 - 3605 = 3 picks the fourth entry. The event carries only the id, so the panel has to
    // remember from FillEntryMenu which cell was listed.
    wxCommandEvent choice(wxEVT_MENU, 3608);
    calendar->GetEventHandler()->ProcessEvent(choice);
    ASSERT_EQ(m_document.commands.size(), 1u);
    const BCommand& command = *m_document.commands[0];
    EXPECT_EQ(command.commandId, 5030);
    EXPECT_EQ(command.currentItem, calendar->Entries()[3]->recordToOpen);
    EXPECT_EQ(command.itemTable, m_notes);
    EXPECT_EQ(command.rootTable, 0);
    EXPECT_EQ(command.selectionCount, 1);
    EXPECT_EQ(command.selectionTable, 0);
    EXPECT_EQ(command.modifier, 0);
    EXPECT_EQ(command.view, m_view);
    EXPECT_EQ(command.db, &m_db);
    EXPECT_EQ(command.document, &m_document);
}

TEST_F(CalendarTest, DoubleClickOnABarOpensItsRecordAndNothingElse) {
    Supply(Day(4, wxDateTime::Jul, 2023), true, "mash");
    SPanelCalendar* calendar = Calendar(wxDateTime::Jul, 2023);
    const SPanelCalendar::Geometry g = calendar->GetGeometry();
    // The first point is inside the top bar, the second in the day strip above it, which must
    // raise no command; hence the single command below.
    for (const wxPoint& at : {wxPoint(2 * g.column + 5, g.row + g.strip + 3), wxPoint(2 * g.column + 5, g.row + 3)}) {
        wxMouseEvent click(wxEVT_LEFT_DCLICK);
        click.SetPosition(at);
        calendar->GetEventHandler()->ProcessEvent(click);
    }
    ASSERT_EQ(m_document.commands.size(), 1u);
    EXPECT_EQ(m_document.commands[0]->currentItem, m_supply[0].recordToOpen);
}

TEST_F(CalendarTest, ToolTipShowsTheBarsTextAndNote) {
    Supply(Day(4, wxDateTime::Jul, 2023), true, "Dry hop Citra").note = "Pale Ale";
    Supply(Day(4, wxDateTime::Jul, 2023), true, "Bottling");
    SPanelCalendar* calendar = Calendar(wxDateTime::Jul, 2023);
    const SPanelCalendar::Geometry g = calendar->GetGeometry();
    const int x = 2 * g.column + 5;
    auto moveTo = [&](int y) {
        wxMouseEvent move(wxEVT_MOTION);
        move.SetPosition(wxPoint(x, y));
        calendar->GetEventHandler()->ProcessEvent(move);
        return calendar->GetToolTipText();
    };
    EXPECT_EQ(moveTo(g.row + g.strip + 3), "Dry hop Citra\nPale Ale");
    EXPECT_EQ(moveTo(g.row + 2 * g.strip + 3), "Bottling");
    EXPECT_EQ(moveTo(g.row + 3), "") << "the day strip clears it";
    EXPECT_EQ(moveTo(g.row + 2 * g.strip + 3), "Bottling");
    // 3 * 16 + 3 = 51 is still inside the 60 pixel row but under both bars. Here the old tip
    // stays, unlike over the day strip or on a day without bars.
    EXPECT_EQ(moveTo(g.row + 3 * g.strip + 3), "Bottling") << "below the last bar nothing changes";
    EXPECT_EQ(moveTo(2 * g.row + g.strip + 3), "") << "a day without bars clears it";
}

TEST_F(CalendarTest, SavesAMonthWithEntriesAndBars) {
    testsupport::SetNowMs(Day(12, wxDateTime::Jul, 2023).GetValue().GetValue());
    m_frame->SetSize(760, 560);
    m_view->SetSize(m_frame->GetClientSize());
    const wxColour brew(85, 34, 0), hop(0, 102, 0);
    auto add = [&](int day, int length, const wxString& text, const wxColour& colour, const wxString& note = "") {
        for (int d = 0; d < length; ++d) {
            // A stretch of several days becomes one entry per day, and only the first has a bar.
            // The primary thus counts on each day from 4 to 13 July, with its bar belonging to the
            // 4th.
            SCalendarEntry& e = Supply(Day(day, wxDateTime::Jul, 2023) + wxDateSpan::Days(d), d == 0, text);
            e.background = colour;
            e.textColour = *wxWHITE;
            e.note = note;
        }
    };
    add(3, 1, "Brew day Pale Ale", brew);
    add(4, 10, "Primary Pale Ale", brew);
    add(8, 4, "Citra", hop, "Pale Ale");
    add(14, 1, "Brew day Stout", brew);
    add(14, 1, "Bottling Porter", brew);
    add(14, 1, "Mosaic", hop, "Porter");
    add(21, 1, "Bottling Pale Ale", brew);
    SPanelCalendar* calendar = Calendar(wxDateTime::Jul, 2023, m_view->GetClientSize());
    const wxString path = wxString::Format("%s/screenshots/calendar-month.png", wxGetCwd());
    ASSERT_TRUE(testsupport::SaveScreenshot(calendar, path));
    const wxImage image = testsupport::CaptureWindow(calendar);
    ASSERT_TRUE(image.IsOk());
    const SPanelCalendar::Geometry g = calendar->GetGeometry();
    // 8 July (cell 13): the primary's fifth day without a bar and Citra's first with one, right
    // of its short label.
    EXPECT_EQ(calendar->EntryCount(13), 2);
    // Samples the first bar strip of cell 13, 8 pixels in from the right edge of its column.
    // Finding hop there shows that the primary's barless entry takes up no slot.
    EXPECT_EQ(testsupport::PixelAt(image, 7 * g.column - 8, g.row + g.strip + g.strip / 2), hop);
    EXPECT_EQ(calendar->EntryCount(19), 3);
}
}  // namespace
