#pragma once
#include <cstdint>
#include <functional>
#include <wx/timer.h>

#include "corekit/ui/SStaticText.h"

// The brew-day timer: a large label counting elapsed whole seconds. It starts paused at 0; it
// can be started, paused, reset and set. A 100 ms timer (id 1827) refreshes it; each time the shown
// second changes it tells its pane (`SPanel::UpdateControls` with its id) once. Optionally it
// keeps a second label counting down what is left of a total. Reading the pane's controls back
// stores the elapsed seconds in its field; showing values never changes it.
class SStopWatch : public SStaticText {
public:
    static constexpr int kTimerId = 1827;

    SStopWatch(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = 0);
    ~SStopWatch() override;

    // Restarts with that many seconds elapsed, shows the countdown and stands still.
    void SetTime(long seconds);
    void Start();
    void Pause();
    void Reset() { SetTime(0); }
    bool IsRunning() const { return m_running; }
    int64_t ElapsedSeconds() const;

    // Shows the time left of the total on the countdown label, when one is linked.
    void UpdateText();
    // "   0:00  " for 0 or less, "  m:ss  " below an hour, "  h:mm:ss  " from an hour on.
    static wxString FormatTime(int64_t seconds);

    // One beat of the timer: shows the time when its second changed.
    void Tick();

    // Where elapsed time comes from, in microseconds of a steady clock (tests drive their own;
    // null: the system's). Process-wide.
    using TimeSource = std::function<int64_t()>;
    static void SetTimeSource(TimeSource source);

    int64_t total = 0;                     // seconds of the countdown's full duration
    wxWindow* countdownLabel = nullptr;    // not owned
    int totalField = 0;                    // the field holding the total; also the countdown label's id

private:
    void OnTimer(wxTimerEvent&) { Tick(); }

    wxTimer m_timer;
    bool m_running = false;
    int64_t m_startUs = 0;     // the source's time at elapsed 0
    int64_t m_pausedAtUs = 0;  // the source's time when paused
    wxString m_shown = "00:00:00";
    wxDECLARE_ABSTRACT_CLASS(SStopWatch);  // known by name; made only with its arguments
    wxDECLARE_EVENT_TABLE();
};
