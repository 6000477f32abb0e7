/*
 * Plays an animation as a chain of repaints and one-shot timers: Play arms the first delay, and
 * Advance moves m_frameIndex on, asks for a repaint and arms the next.
 */
#include "corekit/ui/SAnimation.h"

#include <algorithm>
#include <wx/dcclient.h>

#include "corekit/ui/SStaticText.h"

wxBEGIN_EVENT_TABLE(SAnimation, wxGenericAnimationCtrl)
    EVT_ERASE_BACKGROUND(SAnimation::DontEraseBackground)
    EVT_PAINT(SAnimation::OnPaint)
    EVT_TIMER(wxID_ANY, SAnimation::OnTimer)
wxEND_EVENT_TABLE()

void SAnimation::DrawFrame(wxDC& dc) {
    SStaticText::PaintBackground(this, dc);
    const wxAnimation animation = GetAnimation();
    // The range check covers an animation exchanged for a shorter one while playing.
    if (IsPlaying() && animation.IsOk() && m_frameIndex < static_cast<int>(animation.GetFrameCount())) {
        const wxBitmap frame(animation.GetFrame(m_frameIndex));
        if (frame.IsOk()) dc.DrawBitmap(frame, 0, 0, true);
        return;
    }
    // Not playing also rewinds to the first frame.
    m_frameIndex = 0;
    const wxBitmap inactive = GetInactiveBitmap();
    if (inactive.IsOk()) dc.DrawBitmap(inactive, 0, 0, true);
}

// Unlike the toolkit's Play, draws nothing at once: the first frame waits for a paint event,
// which comes only once the window is on screen.
bool SAnimation::Play() {
    const wxAnimation animation = GetAnimation();
    if (!animation.IsOk() || animation.GetFrameCount() == 0) return false;
    m_looped = true;
    m_isPlaying = true;
    m_frameIndex = 0;
    Refresh();
    // At least 1 ms, so a zero or negative delay still gives the timer a valid interval.
    m_timer.StartOnce(std::max(1, animation.GetDelay(0)));
    return true;
}

void SAnimation::Advance() {
    const wxAnimation animation = GetAnimation();
    // Returning without arming the timer ends the chain until Play starts it again.
    if (!animation.IsOk() || animation.GetFrameCount() == 0) return;
    // Three frames run 0, 1, 2, 0.
    m_frameIndex = (m_frameIndex + 1) % static_cast<int>(animation.GetFrameCount());
    Refresh();
    m_timer.StartOnce(std::max(1, animation.GetDelay(m_frameIndex)));
}

void SAnimation::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    DrawFrame(dc);
}

void SAnimation::OnTimer(wxTimerEvent&) { Advance(); }
