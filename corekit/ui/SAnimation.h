#pragma once
#include <wx/animate.h>
#include <wx/generic/animate.h>

// The busy indicator of control groups: an animation on the parent's surface that always loops,
// with one single-shot timer per frame for that frame's delay. It draws only in its paint events,
// which come while it is on screen: a window that is shown but not yet on screen has no surface
// of its own, and drawing on it at once would land on the screen's root, outside every window.
class SAnimation : public wxGenericAnimationCtrl {
public:
    SAnimation(wxWindow* parent, wxWindowID id, const wxAnimation& animation = wxNullAnimation,
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
               long style = wxAC_DEFAULT_STYLE, const wxString& name = wxASCII_STR(wxAnimationCtrlNameStr))
        : wxGenericAnimationCtrl(parent, id, animation, pos, size, style, name) {}

    // Starts looping from the first frame, which is painted when the window is next shown.
    bool Play() override;
    // Background, then the current frame while playing, else the inactive bitmap.
    void DrawFrame(wxDC& dc);
    // One frame on, painted at the next paint event: what the frame timer does when it fires.
    void Advance();
    int GetFrameIndex() const { return m_frameIndex; }

private:
    void DontEraseBackground(wxEraseEvent&) {}
    void OnPaint(wxPaintEvent& event);
    void OnTimer(wxTimerEvent& event);
    int m_frameIndex = 0;
    wxDECLARE_EVENT_TABLE();
};
