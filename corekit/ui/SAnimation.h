#pragma once
#include <wx/animate.h>
#include <wx/generic/animate.h>

// The busy indicator of control groups: an animation on the parent's surface that always loops,
// with one single-shot timer per frame for that frame's delay.
class SAnimation : public wxGenericAnimationCtrl {
public:
    SAnimation(wxWindow* parent, wxWindowID id, const wxAnimation& animation = wxNullAnimation,
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
               long style = wxAC_DEFAULT_STYLE, const wxString& name = wxASCII_STR(wxAnimationCtrlNameStr))
        : wxGenericAnimationCtrl(parent, id, animation, pos, size, style, name) {}

    // Background, then the current frame while playing, else the inactive bitmap.
    void DrawFrame(wxDC& dc);
    // One frame on: what the frame timer does when it fires.
    void Advance();
    int GetFrameIndex() const { return m_frameIndex; }

private:
    void DontEraseBackground(wxEraseEvent&) {}
    void OnPaint(wxPaintEvent& event);
    void OnTimer(wxTimerEvent& event);
    int m_frameIndex = 0;
    wxDECLARE_EVENT_TABLE();
};
