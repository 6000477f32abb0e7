// The calendar pane's rebuild with 200 entries: the source's entries fetched, laid out by day,
// counted and barred; and the same followed by drawing the month, as the user sees it.
// Needs a display: run it under xvfb-run.
#include <benchmark/benchmark.h>

#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "bench/gui/GuiBenchmarkMain.h"
#include "corekit/data/BDb.h"
#include "corekit/ui/SPanelCalendar.h"
#include "corekit/ui/STheme.h"
#include "corekit/ui/SView.h"

namespace {
constexpr int kEntries = 200;
const wxSize kSize(840, 600);

// 200 entries over the 37 days the grid asks for: items of five days, the first day of each
// with a bar. The days are worked out once, so the source's own date arithmetic stays out of
// the figure.
void Supply(BDb*, SCalendarEntryList& entries, const wxDateTime& first, const wxDateTime&) {
    static std::vector<wxDateTime> days;
    if (days.empty() || days[0] != first) {
        days.clear();
        for (int d = 0; d < 42; ++d) days.push_back(first + wxDateSpan::Days(d));
    }
    for (int i = 0; i < kEntries; ++i) {
        auto entry = std::make_unique<SCalendarEntry>();
        const int itemStart = (i / 5) % 37;
        const int dayOfItem = i % 5;
        entry->start = entry->end = days[itemStart + dayOfItem];
        entry->showsBar = dayOfItem == 0;
        entry->text = entry->secondText = wxString::Format("Entry %d", i);
        entry->record = entry->recordToOpen = 101 + i;
        entries.push_back(std::move(entry));
    }
}

class Sample {
public:
    Sample() {
        Theme().SetTheme(1);
        frame = new wxFrame(nullptr, wxID_ANY, "bench", wxPoint(0, 0), kSize);
        view = new SView(frame, wxID_ANY, 7501);
        view->SetSize(kSize);
        calendar = new SPanelCalendar(view, &db, Supply);
        calendar->SetSize(kSize);
        frame->Show();
    }
    ~Sample() { delete frame; }

    BDb db;
    wxFrame* frame = nullptr;
    SView* view = nullptr;
    SPanelCalendar* calendar = nullptr;
};

void BM_CalendarRebuild(benchmark::State& state) {
    Sample sample;
    for (auto _ : state) sample.calendar->Rebuild();
    state.counters["entries"] = static_cast<double>(sample.calendar->Entries().size());
}
BENCHMARK(BM_CalendarRebuild)->Unit(benchmark::kMicrosecond);

void BM_CalendarRebuildAndDraw(benchmark::State& state) {
    Sample sample;
    wxBitmap bitmap(kSize);
    for (auto _ : state) {
        sample.calendar->Rebuild();
        wxMemoryDC dc(bitmap);
        sample.calendar->OnDraw(dc);
    }
}
BENCHMARK(BM_CalendarRebuildAndDraw)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) { return RunGuiBenchmarks(argc, argv); }
