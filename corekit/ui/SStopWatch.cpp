/*
 * Measures time as the difference of two clock readings, not by counting timer beats, so late
 * beats lose nothing. Start, Pause and SetTime only move the stored readings; Tick turns them into
 * text and tells the pane. The timer also beats while the watch is paused, so a time that was set
 * appears at the next beat.
 */
#include "corekit/ui/SStopWatch.h"

#include <chrono>

#include "corekit/ui/SPanel.h"

wxIMPLEMENT_ABSTRACT_CLASS(SStopWatch, SStaticText);

wxBEGIN_EVENT_TABLE(SStopWatch, SStaticText)
    EVT_TIMER(SStopWatch::kTimerId, SStopWatch::OnTimer)
wxEND_EVENT_TABLE()

namespace {
SStopWatch::TimeSource& Source() {
    static SStopWatch::TimeSource source;
    return source;
}

int64_t NowUs() {
    if (Source()) return Source()();
    using namespace std::chrono;
    return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

// Stored readings belong to the source in force when they were taken, so differences hold only
// while it stays the same.
void SStopWatch::SetTimeSource(TimeSource source) { Source() = std::move(source); }

SStopWatch::SStopWatch(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : SStaticText(parent, id, "00:00:00", pos, size, style, "BStaticText"), m_timer(this, kTimerId) {
    wxFont font = GetFont();
    font.SetPointSize(font.GetPointSize() * 2);
    SetFont(font);
    SetTime(0);
    m_timer.Start(100, wxTIMER_CONTINUOUS);
}

SStopWatch::~SStopWatch() { m_timer.Stop(); }

int64_t SStopWatch::ElapsedSeconds() const { return ((m_running ? NowUs() : m_pausedAtUs) - m_startUs) / 1000000; }

void SStopWatch::SetTime(long seconds) {
    m_pausedAtUs = NowUs();
    // Widened before multiplying: with a 32-bit long, 2148 seconds would already overflow as
    // microseconds.
    m_startUs = m_pausedAtUs - int64_t{seconds} * 1000000;
    UpdateText();
    m_running = false;
}

void SStopWatch::Start() {
    if (m_running) return;
    // Set to 90 at clock second 500, the start is 410. Starting at 520 moves it to 430, so at 530
    // the watch shows 100 seconds.
    m_startUs += NowUs() - m_pausedAtUs;  // the paused stretch does not count
    m_running = true;
}

void SStopWatch::Pause() {
    // A second Pause must keep the first reading, or the time between them would count as elapsed.
    if (m_running) m_pausedAtUs = NowUs();
    m_running = false;
}

wxString SStopWatch::FormatTime(int64_t seconds) {
    if (seconds <= 0) return "   0:00  ";
    const long long s = seconds;
    if (s < 3600) return wxString::Format("  %lld:%02lld  ", s / 60, s % 60);
    return wxString::Format("  %lld:%02lld:%02lld  ", s / 3600, (s % 3600) / 60, s % 60);
}

void SStopWatch::UpdateText() {
    if (!countdownLabel) return;
    const wxString text = FormatTime(total - ElapsedSeconds());
    if (text == countdownLabel->GetLabel()) return;
    countdownLabel->SetLabel(text);
    countdownLabel->Refresh(false);
}

void SStopWatch::Tick() {
    // Stopped during the work, so no beat comes in while the pane updates.
    m_timer.Stop();
    const wxString text = FormatTime(ElapsedSeconds());
    if (text != m_shown) {
        // Stored before the pane is told, so a nested Tick within the same second does not tell it
        // again.
        m_shown = text;
        SetLabel(text);
        if (auto* pane = dynamic_cast<SPanel*>(GetParent())) pane->UpdateControls(GetId());
    }
    UpdateText();
    m_timer.Start(100, wxTIMER_CONTINUOUS);
}
