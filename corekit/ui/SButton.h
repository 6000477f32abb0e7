#pragma once
#include <memory>
#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/timer.h>

class SButton;

// Label position bits (exactly one or none) and click behaviours (at most one of 0x10 ... 0x1000).
enum : long {
    SBUTTON_LABEL_RIGHT = 0x1,  // 0x2 and 0x4 alike
    SBUTTON_LABEL_BELOW = 0x8,
    SBUTTON_ARROW = 0x10,       // a drop-down arrow over the whole button
    SBUTTON_NOTOGGLE = 0x100,   // inert: ignores the mouse
    SBUTTON_PUSH = 0x200,       // click after the short delay; the only style with a working drop-down part
    SBUTTON_SELECT = 0x400,     // a single left click selects
    SBUTTON_SELECT_DOUBLE = 0x800,
    SBUTTON_SELECT_ALT = 0x1000,  // as 0x400
    SBUTTON_FLAT = 0x2000,
    SBUTTON_DROPDOWN = 0x4000,  // an arrow part at the right end
};

// The button's two timers. The program uses the toolkit's; tests install a scripted clock that
// calls SButton::OnTimerExpired, so no test sleeps.
class SButtonTimerHook {
public:
    virtual ~SButtonTimerHook() = default;
    virtual void Start(SButton* button, int timerId, int ms) = 0;
    virtual void Stop(SButton* button, int timerId) = 0;
    virtual bool IsRunning(const SButton* button, int timerId) const = 0;
};
// Null restores the toolkit's timers.
void SetButtonTimerHook(SButtonTimerHook* hook);

// The owner-drawn button: bitmap, label and an optional drop-down part in the theme's colours,
// with hover and pressed faces. A click arrives as a command event with the button's id, 80 ms
// after release for push buttons and 280 ms for the others (it waits for a double click); its
// extra long is the click type: the toolkit's left-up, left-double-click, right-up or
// right-double-click event type, 951 with Shift or 952 with Ctrl.
class SButton : public wxControl {
public:
    static constexpr int kDoubleClickTimerId = 3724;
    static constexpr int kClickTimerId = 3725;
    static constexpr int kShiftClick = 951;
    static constexpr int kCommandClick = 952;

    SButton() = default;
    SButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxBitmap& bitmap,
            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0,
            const wxValidator& validator = wxDefaultValidator, const wxString& name = "SButton");
    SButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
            const wxSize& size = wxDefaultSize, long style = 0, const wxValidator& validator = wxDefaultValidator,
            const wxString& name = "SButton");
    SButton(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap, const wxPoint& pos = wxDefaultPosition,
            const wxSize& size = wxDefaultSize, long style = 0, const wxValidator& validator = wxDefaultValidator,
            const wxString& name = "SButton");
    SButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxBitmap& bitmap, long style);
    ~SButton() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxBitmap& bitmap, const wxPoint& pos,
                const wxSize& size, long style, const wxValidator& validator, const wxString& name);
    // Fails an assertion and answers false for two label positions or two click behaviours.
    bool SetButtonStyle(long style);
    long GetButtonStyle() const { return m_style; }
    wxSize GetBestButtonSize() const;
    void LayoutContent(bool refresh);
    void SetLabel(const wxString& text) override;
    bool Enable(bool enable = true) override;
    // The button paints every pixel itself and draws its label with its own font, so its colours
    // and font are kept for that drawing only: the toolkit's widget style (a style sheet made and
    // parsed for each widget, at every change) would never show.
    bool SetBackgroundColour(const wxColour& colour) override;
    bool SetForegroundColour(const wxColour& colour) override;
    bool SetFont(const wxFont& font) override;
    void SetMargins(const wxSize& margins);
    static wxBitmap CreateBitmapDisabled(const wxBitmap& bitmap);
    void SendClick();
    // Tab brings the focus: the button shows it until it loses the focus.
    void SetFocusFromKbd() override;
    // (Re)starts the 80 ms click delay.
    void StartTimer();
    // What a timer does when it fires; the toolkit's timers and the test hook both call it.
    void OnTimerExpired(int timerId);

    wxSize GetBitmapSize() const;
    wxSize GetLabelSize() const;
    wxSize GetExtraSize() const;
    const wxRect& GetDropDownRect() const { return m_dropDown; }
    const wxRect& GetBitmapRect() const { return m_bitmapRect; }
    const wxRect& GetLabelRect() const { return m_labelRect; }

    // The whole face into a DC of the client size.
    void Draw(wxDC& dc);

    int state = 0;  // raised while held; after a click the selected value of the selecting styles
    bool hover = false;
    int dropDownId = 0;  // sent when the arrow part is clicked
    wxBitmap bitmapNormal, bitmapPressed, bitmapHover, bitmapDisabled;

protected:
    wxSize DoGetBestSize() const override { return GetBestButtonSize(); }

private:
    bool IsPush() const { return (m_style & SBUTTON_PUSH) != 0; }
    bool IsInside(const wxPoint& point) const { return wxRect(GetClientSize()).Contains(point); }
    void StartOwnTimer(int timerId, int ms);
    void StopOwnTimer(int timerId);
    bool IsTimerRunning(int timerId) const;
    void OnDoubleClickExpired();
    void OnLeftUp(const wxMouseEvent& event);
    void OnRightUp(const wxMouseEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnToolkitTimer(wxTimerEvent& event) { OnTimerExpired(event.GetId()); }
    void OnKey(wxKeyEvent& event);
    void OnFocus(wxFocusEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent&) {}
    void OnCaptureLost(wxMouseCaptureLostEvent&) {}

    std::unique_ptr<wxTimer> m_clickTimer;
    long m_style = 0;
    std::unique_ptr<wxTimer> m_doubleClickTimer;
    int m_clickType = 0;
    wxRect m_dropDown;
    bool m_overMainPart = false;
    int m_margin = 4;
    wxRect m_bitmapRect;
    wxRect m_labelRect;
    bool m_focused = false;
    bool m_focusFromKeyboard = false;  // reached with Tab: the face shows the focus
    // The label's extent for that label in that font: the toolkit measures text slowly, and a
    // button is laid out again at every size event of its panel.
    mutable wxString m_measuredLabel;
    mutable wxFont m_measuredFont;
    mutable wxSize m_labelExtent;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(SButton);
    wxDECLARE_EVENT_TABLE();
};
