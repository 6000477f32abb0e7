/*
 * Implements a self-drawn button that turns mouse and keyboard input into button or toggle
 * commands. OnMouse counts presses in state and passes releases to OnLeftUp or OnRightUp, which
 * record the kind of click in m_clickType. A push button then waits for the click timer; other
 * styles first wait for the double-click timer, whose expiry settles state and starts the click
 * timer. SendClick sends the command at the end of either path. LayoutContent computes the
 * rectangles that both drawing and hit testing use, so it has to run again when label, bitmap,
 * style, margin or size changes.
 */
#include "corekit/ui/SButton.h"

#include <algorithm>
#include <wx/dcbuffer.h>
#include <wx/tglbtn.h>
#include <wx/renderer.h>
#include <wx/settings.h>

#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/STheme.h"
#include "corekit/ui/SThemed.h"

wxIMPLEMENT_DYNAMIC_CLASS(SButton, wxControl);

wxBEGIN_EVENT_TABLE(SButton, wxControl)
    EVT_MOUSE_EVENTS(SButton::OnMouse)
    EVT_TIMER(SButton::kDoubleClickTimerId, SButton::OnToolkitTimer)
    EVT_TIMER(SButton::kClickTimerId, SButton::OnToolkitTimer)
    EVT_KEY_DOWN(SButton::OnKey)
    EVT_SET_FOCUS(SButton::OnFocus)
    EVT_KILL_FOCUS(SButton::OnFocus)
    EVT_SIZE(SButton::OnSize)
    EVT_PAINT(SButton::OnPaint)
    EVT_ERASE_BACKGROUND(SButton::OnEraseBackground)
    EVT_MOUSE_CAPTURE_LOST(SButton::OnCaptureLost)
wxEND_EVENT_TABLE()

namespace {
constexpr long kLabelPositions[] = {0x1, 0x2, 0x4, 0x8};
constexpr long kBehaviours[] = {0x10, 0x100, 0x200, 0x400, 0x800, 0x1000};
constexpr int kClickDelayMs = 80;
// How long after a release a second one still makes a double click. A single left click on a
// button that is not a push button is thus reported about 200 + 80 = 280 ms after its release.
constexpr int kLeftDoubleClickMs = 200;
constexpr int kRightDoubleClickMs = 250;

// Not owned. The destructor stops its timers through the hook, so a hook must outlive the buttons
// or be reset to null before it goes.
SButtonTimerHook* g_timerHook = nullptr;

// Counts how many of the listed bits are set: style 0x3 against kLabelPositions gives 2, which
// SetButtonStyle rejects.
template <size_t N>
int CountBits(long style, const long (&bits)[N]) {
    return static_cast<int>(std::count_if(std::begin(bits), std::end(bits), [style](long bit) { return style & bit; }));
}

// The toolkit's assertion, naming the place of the rule.
void FailAssertion(int line, const char* function, const char* condition, const char* message) {
    wxOnAssert("Corekit/SButton.cpp", line, function, condition, message);
}
}  // namespace

void SetButtonTimerHook(SButtonTimerHook* hook) { g_timerHook = hook; }

SButton::SButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxBitmap& bitmap, const wxPoint& pos,
                 const wxSize& size, long style, const wxValidator& validator, const wxString& name) {
    Create(parent, id, label, bitmap, pos, size, style, validator, name);
}

SButton::SButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos, const wxSize& size,
                 long style, const wxValidator& validator, const wxString& name) {
    Create(parent, id, label, wxNullBitmap, pos, size, style, validator, name);
}

SButton::SButton(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap, const wxPoint& pos, const wxSize& size,
                 long style, const wxValidator& validator, const wxString& name) {
    Create(parent, id, wxEmptyString, bitmap, pos, size, style, validator, name);
}

SButton::SButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxBitmap& bitmap, long style) {
    Create(parent, id, label, bitmap, wxDefaultPosition, wxDefaultSize, style, wxDefaultValidator, "SButton");
}

SButton::~SButton() {
    // The mouse must not stay captured by a window that is going away.
    if (HasCapture()) ReleaseMouse();
    StopOwnTimer(kClickTimerId);
    StopOwnTimer(kDoubleClickTimerId);
}

bool SButton::Create(wxWindow* parent, wxWindowID id, const wxString& label, const wxBitmap& bitmap,
                     const wxPoint& pos, const wxSize& size, long style, const wxValidator& validator,
                     const wxString& name) {
    // wxAutoBufferedPaintDC, used in OnPaint, requires this background style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxControl::Create(parent, id, pos, size, wxBORDER_NONE | wxCLIP_CHILDREN, validator, name)) return false;
    // The base call stores the text without the layout and repaint of SButton::SetLabel, as font,
    // bitmap and style are not in place yet.
    wxControl::SetLabel(label);
    SetBackgroundColour(parent->GetBackgroundColour());
    SetForegroundColour(parent->GetForegroundColour());
    SetFont(wxSystemSettings::GetFont(wxSYS_SYSTEM_FONT));
    // Bitmap, font and style all have to be set before GetBestButtonSize, which measures with
    // them.
    if (bitmap.IsOk()) bitmapNormal = bitmap;
    if (!SetButtonStyle(style)) return false;
    const wxSize best = GetBestButtonSize();
    // Each negative dimension is filled in by itself: a size of (-1, 30) with a best size of (80,
    // 24) gives (80, 30).
    const wxSize initial(size.x < 0 ? best.x : size.x, size.y < 0 ? best.y : size.y);
    SetSize(initial);
    SetInitialSize(initial);
    wxString tip;
    if (BResource* resources = Corekit::GetResource(); resources && resources->GetMenuTip(id, tip))
        SetToolTip(tip);
    LayoutContent(false);
    return true;
}

bool SButton::SetButtonStyle(long style) {
    // Both groups are checked before m_style is assigned, so a rejected style leaves the former
    // one in force.
    if (CountBits(style, kLabelPositions) >= 2) {
        FailAssertion(197, "SetButtonStyle", "n_styles < 2", "Only one SButton label position allowed");
        return false;
    }
    if (CountBits(style, kBehaviours) >= 2) {
        FailAssertion(206, "SetButtonStyle", "n_styles < 2", "Only one SButton style allowed");
        return false;
    }
    m_style = style;
    // A push button has no lasting pressed state, so one left over from a toggling style is
    // dropped.
    if (IsPush()) state = 0;
    LayoutContent(false);
    Refresh(false);
    return true;
}

bool SButton::SetBackgroundColour(const wxColour& colour) { return wxWindowBase::SetBackgroundColour(colour); }

bool SButton::SetForegroundColour(const wxColour& colour) { return wxWindowBase::SetForegroundColour(colour); }

bool SButton::SetFont(const wxFont& font) {
    // The toolkit caches the best size, which depends on the font. The cached label extent needs
    // no reset: GetLabelSize compares fonts itself.
    InvalidateBestSize();
    return wxWindowBase::SetFont(font);
}

wxSize SButton::GetBitmapSize() const { return bitmapNormal.IsOk() ? bitmapNormal.GetSize() : wxSize(0, 0); }

wxSize SButton::GetLabelSize() const {
    const wxString label = GetLabel();
    if (label.empty()) return wxSize(0, 0);
    const wxFont font = GetFont();
    // Layout asks for this size often, so the text is measured again only when label or font
    // differs from the last measurement, or when no valid font was recorded.
    if (label != m_measuredLabel || font != m_measuredFont || !m_measuredFont.IsOk()) {
        m_labelExtent = GetTextExtent(label);
        m_measuredLabel = label;
        m_measuredFont = font;
    }
    return m_labelExtent;
}

wxSize SButton::GetExtraSize() const {
    if (!(m_style & SBUTTON_DROPDOWN)) return wxSize(0, 0);
    // The arrow's area follows the bitmap's height: 16 pixels, or no bitmap, gives 10 by 10, and
    // 24 pixels gives 16 by 16.
    return GetBitmapSize().y > 17 ? wxSize(16, 16) : wxSize(10, 10);
}

// With a margin of 3, a 16x16 bitmap and a 40x13 label, side by side gives a width of 16 + 40 + 6
// + 3 = 65 and a height of 16 + 6 = 22. A 10 pixel drop-down area adds 10 + 6, making 81. With the
// label below, and no drop-down, the size is 46 by 38. The gap between bitmap and label counts
// only when both are there.
wxSize SButton::GetBestButtonSize() const {
    const int m = m_margin;
    const wxSize b = GetBitmapSize(), l = GetLabelSize(), e = GetExtraSize();
    if (m_style & SBUTTON_LABEL_BELOW) {
        const int height = b.y + l.y + 2 * m + (b.y > 0 && l.y > 0 ? m : 0);
        return wxSize(std::max(l.x, b.x + e.x) + 2 * m, height);
    }
    int width = b.x + l.x + e.x + 2 * m;
    if (b.x > 0 && l.x > 0) width += m;
    if (e.x > 0) width += l.x > 0 ? 2 * m : m;
    return wxSize(width, std::max(b.y, l.y) + 2 * m);
}

// Continues the example of GetBestButtonSize: in a client area of 81 by 22 the bitmap lands at (3,
// 3), the label at x = 16 + 6 - 1 = 21, and the drop-down area starts at 21 + 40 + 3 - 1 = 63.
void SButton::LayoutContent(bool refresh) {
    const int m = m_margin;
    const wxSize b = GetBitmapSize(), l = GetLabelSize(), e = GetExtraSize();
    const wxSize client = GetClientSize();
    const int W = client.x, H = client.y;
    int split = 0;
    if (m_style & SBUTTON_LABEL_BELOW) {
        const int bitmapY = l.y > 0 ? (H - (b.y + l.y) - m) / 2 : (H - b.y) / 2;
        m_bitmapRect = wxRect((W - (e.x + b.x)) / 2, bitmapY, b.x, b.y);
        const int labelY = b.y > 0 ? bitmapY + b.y + m - 1 : (H - l.y) / 2;
        m_labelRect = wxRect((W - (e.x + l.x)) / 2, labelY, l.x, l.y);
        split = W - e.x;
    } else {
        m_bitmapRect = wxRect(m, (H - b.y) / 2, b.x, b.y);
        const int labelX = b.x > 0 ? b.x + 2 * m - 1 : m;
        m_labelRect = wxRect(labelX, (H - l.y) / 2, l.x, l.y);
        split = l.x > 0 ? labelX + l.x + m - 1 : W - e.x - m;
    }
    // Without the drop-down style the width is 0, but x still matters: OnLeftUp, OnMouse and Draw
    // take it as the right edge of the main part.
    m_dropDown = wxRect(split, 0, e.x, H);
    if (refresh) Refresh(false);
}

void SButton::SetLabel(const wxString& text) {
    wxControl::SetLabel(text);
    LayoutContent(true);
}

bool SButton::Enable(bool enable) {
    // IsThisEnabled is the button's own flag; a disabled parent does not alter it, whereas Draw
    // uses IsEnabled, which takes the parents into account.
    if (enable == IsThisEnabled()) return false;
    const bool changed = wxControl::Enable(enable);
    Refresh(false);
    return changed;
}

void SButton::SetMargins(const wxSize& margins) {
    // One margin serves both directions; the height given is ignored.
    m_margin = margins.x;
    LayoutContent(true);
}

wxBitmap SButton::CreateBitmapDisabled(const wxBitmap& bitmap) {
    if (!bitmap.IsOk()) {
        FailAssertion(512, "CreateBitmapDisabled", "bitmap.Ok()", "invalid bitmap");
        return wxNullBitmap;
    }
    return wxBitmap(bitmap.ConvertToImage().ConvertToGreyscale());
}

// Sends a toggle command only when the recorded click is the one the style selects by: a plain
// left click, or a left double click for SBUTTON_SELECT_DOUBLE. Anything else, such as a Shift
// click, goes out as a button command with int 0. A toggle carries bit 0 of state, so 3 reports 1
// and 2 reports 0. The extra long tells handlers the kind of click.
void SButton::SendClick() {
    const bool selecting = (m_style & (SBUTTON_SELECT | SBUTTON_SELECT_ALT)) && m_clickType == wxEVT_LEFT_UP;
    const bool selectingDouble = (m_style & SBUTTON_SELECT_DOUBLE) && m_clickType == wxEVT_LEFT_DCLICK;
    const bool toggle = selecting || selectingDouble;
    wxCommandEvent click(toggle ? wxEVT_TOGGLEBUTTON : wxEVT_BUTTON, GetId());
    click.SetEventObject(this);
    click.SetInt(toggle ? (state & 1) : 0);
    click.SetExtraLong(m_clickType);
    GetEventHandler()->ProcessEvent(click);
}

void SButton::StartTimer() { StartOwnTimer(kClickTimerId, kClickDelayMs); }

void SButton::StartOwnTimer(int timerId, int ms) {
    // A hook takes the place of the toolkit timer entirely; none is created then.
    if (g_timerHook) return g_timerHook->Start(this, timerId, ms);
    auto& timer = timerId == kClickTimerId ? m_clickTimer : m_doubleClickTimer;
    if (!timer) timer = std::make_unique<wxTimer>(this, timerId);
    timer->StartOnce(ms);
}

void SButton::StopOwnTimer(int timerId) {
    // Both are stopped, since a toolkit timer may have been started before the hook was set.
    if (g_timerHook) g_timerHook->Stop(this, timerId);
    auto& timer = timerId == kClickTimerId ? m_clickTimer : m_doubleClickTimer;
    if (timer) timer->Stop();
}

bool SButton::IsTimerRunning(int timerId) const {
    if (g_timerHook) return g_timerHook->IsRunning(this, timerId);
    const auto& timer = timerId == kClickTimerId ? m_clickTimer : m_doubleClickTimer;
    return timer && timer->IsRunning();
}

void SButton::OnTimerExpired(int timerId) {
    // Stopped before the event goes out, so a timer that a handler starts during SendClick is not
    // cut off afterwards.
    StopOwnTimer(timerId);
    if (timerId == kClickTimerId) {
        SendClick();
        return;
    }
    OnDoubleClickExpired();
}

// Replaces the press count by the final state once no second click can follow. With a select style
// a plain left click gives 1 even if the button was already selected, and any other click gives 0.
// Styles outside these branches keep the count, whose bit 0 is the toggle.
void SButton::OnDoubleClickExpired() {
    if (IsPush())
        state = 0;
    else if (m_style & (SBUTTON_SELECT | SBUTTON_SELECT_ALT))
        state = m_clickType == wxEVT_LEFT_UP ? 1 : 0;
    else if (m_style & SBUTTON_SELECT_DOUBLE)
        state = m_clickType == wxEVT_LEFT_DCLICK ? 1 : 0;
    Refresh(false);
    StartTimer();
}

void SButton::OnLeftUp(const wxMouseEvent& event) {
    // A release that no press here began is ignored. After a drag off the button state can be 0
    // with the mouse still captured, and then the code must go on to release it.
    if (state == 0 && !HasCapture()) return;
    if (HasCapture()) ReleaseMouse();
    m_clickType = static_cast<int>(wxEVT_LEFT_UP);
    // Ctrl (Command on macOS) goes before Shift when both are held.
    if (event.CmdDown())
        m_clickType = kCommandClick;
    else if (event.ShiftDown())
        m_clickType = kShiftClick;
    // Releasing outside cancels the click: no timer starts, so no command follows.
    if (!IsInside(event.GetPosition())) {
        Refresh(false);
        return;
    }
    if (IsPush() && state > 0) {
        state = 0;
        hover = false;
        Refresh(false);
        // The drop-down part answers at once, with its own id and no timer. If it starts at x =
        // 63, a release at 63 still belongs to the main part and one at 64 does not, the same
        // border as in OnMouse.
        if (dropDownId && event.GetX() > m_dropDown.x) {
            wxCommandEvent dropDown(wxEVT_BUTTON, dropDownId);
            dropDown.SetEventObject(this);
            dropDown.SetExtraLong(m_clickType);
            GetEventHandler()->ProcessEvent(dropDown);
        } else if (IsEnabled()) {
            StartTimer();
        }
        return;
    }
    // The second release replaces any Ctrl or Shift click recorded above and does not restart the
    // timer, so the wait runs from the first release.
    if (IsTimerRunning(kDoubleClickTimerId))
        m_clickType = wxEVT_LEFT_DCLICK;
    else
        StartOwnTimer(kDoubleClickTimerId, kLeftDoubleClickMs);
    Refresh(false);
}

void SButton::OnRightUp(const wxMouseEvent& event) {
    if (HasCapture()) ReleaseMouse();
    m_clickType = wxEVT_RIGHT_UP;
    if (!IsInside(event.GetPosition())) return;
    if (IsPush() && state > 0) {
        state = 0;
        Refresh(false);
        StartTimer();
        return;
    }
    // Together with the press this adds two, so a right click leaves bit 0, the toggle, as it was.
    ++state;
    if (IsTimerRunning(kDoubleClickTimerId))
        m_clickType = wxEVT_RIGHT_DCLICK;
    else
        StartOwnTimer(kDoubleClickTimerId, kRightDoubleClickMs);
    Refresh(false);
}

void SButton::OnMouse(wxMouseEvent& event) {
    // Leaves out all mouse handling, hover included; Space still works through OnKey.
    if (m_style & SBUTTON_NOTOGGLE) return;
    const wxEventType type = event.GetEventType();
    const bool held = event.LeftIsDown() || event.RightIsDown();
    if (type == wxEVT_LEFT_DOWN || type == wxEVT_RIGHT_DOWN) {
        // With the mouse captured, the release arrives here even when the pointer has left the
        // button.
        if (!HasCapture()) CaptureMouse();
        ++state;
        Refresh(false);
    } else if (type == wxEVT_LEFT_DCLICK || type == wxEVT_RIGHT_DCLICK) {
        // The toolkit sends this event in place of the second press, so it must be counted like
        // one.
        ++state;
        Refresh(false);
    } else if (type == wxEVT_LEFT_UP) {
        OnLeftUp(event);
    } else if (type == wxEVT_RIGHT_UP) {
        OnRightUp(event);
    } else if (type == wxEVT_MOTION) {
        if (!dropDownId) return;
        const bool overMain = event.GetX() <= m_dropDown.x;
        // Repaints only when the pointer crosses between the two parts, not on each move.
        if (overMain != m_overMainPart) {
            m_overMainPart = overMain;
            Refresh(false);
        }
    } else if (type == wxEVT_ENTER_WINDOW) {
        hover = true;
        if (held && HasCapture()) ++state;
        Refresh(false);
    } else if (type == wxEVT_LEAVE_WINDOW) {
        hover = false;
        // Leaving with the button held takes the press back and entering again restores it: press,
        // leave, enter counts 1, 0, 1 from a start of 0.
        if (held && HasCapture()) --state;
        Refresh(false);
    } else if (type == wxEVT_MOUSEWHEEL) {
        wxWindow* parent = GetParent();
        // A themed parent gets the wheel, so it can still scroll with the pointer over a button.
        // It becomes the event's object, as if the event had begun there.
        if (parent && dynamic_cast<SThemed*>(parent)) {
            event.SetEventObject(parent);
            parent->GetEventHandler()->ProcessEvent(event);
        }
    }
}

void SButton::OnKey(wxKeyEvent& event) {
    // Space sends the command directly, without timers or a change of state.
    if (event.GetKeyCode() == WXK_SPACE) SendClick();
    event.Skip();
}

void SButton::SetFocusFromKbd() {
    // Set before the base call, so a paint caused by the focus change already finds it.
    m_focusFromKeyboard = true;
    wxControl::SetFocusFromKbd();
    Refresh(false);
}

void SButton::OnFocus(wxFocusEvent& event) {
    m_focused = event.GetEventType() == wxEVT_SET_FOCUS;
    // Cleared on loss only, so a later focus by mouse shows no focus rectangle.
    if (!m_focused) m_focusFromKeyboard = false;
    Refresh(false);
    event.Skip();
}

void SButton::OnSize(wxSizeEvent& event) {
    LayoutContent(false);
    event.Skip();
}

void SButton::Draw(wxDC& dc) {
    const wxSize client = GetClientSize();
    const wxRect whole(client);
    const bool enabled = IsEnabled();
    wxBitmap image = bitmapNormal;
    if (!enabled) {
        // Made at the first disabled paint and then kept, so code that changes bitmapNormal
        // afterwards must also reset bitmapDisabled.
        if (!bitmapDisabled.IsOk() && bitmapNormal.IsOk()) bitmapDisabled = CreateBitmapDisabled(bitmapNormal);
        image = bitmapDisabled;
    } else if ((state & 1) && bitmapPressed.IsOk()) {
        image = bitmapPressed;
    } else if (hover && bitmapHover.IsOk()) {
        image = bitmapHover;
    }

    Theme().PaintChildBackground(dc, GetParent(), this);

    wxRendererNative& renderer = wxRendererNative::Get();
    const bool flat = (m_style & SBUTTON_FLAT) != 0;
    const wxRect mainPart(0, 0, m_dropDown.x, client.y);
    const bool splitFace = dropDownId && m_overMainPart;
    // The face looks at the whole count, while the bitmap choice above looks at bit 0 alone.
    if (state != 0) {
        // With the pointer over the main part, the whole button gets the lighter mark and only the
        // main part the strong one, which sets the drop-down apart.
        if (splitFace) {
            renderer.DrawItemSelectionRect(this, dc, whole, wxCONTROL_CURRENT);
            renderer.DrawItemSelectionRect(this, dc, mainPart, wxCONTROL_SELECTED | wxCONTROL_FOCUSED);
        } else {
            renderer.DrawItemSelectionRect(this, dc, whole, wxCONTROL_SELECTED | wxCONTROL_FOCUSED);
        }
    } else if (hover && enabled) {
        renderer.DrawItemSelectionRect(this, dc, whole, wxCONTROL_CURRENT | wxCONTROL_FOCUSED);
        if (splitFace) renderer.DrawItemSelectionRect(this, dc, mainPart, wxCONTROL_CURRENT | wxCONTROL_FOCUSED);
    } else if (!flat) {
        renderer.DrawItemSelectionRect(this, dc, whole, 0);
    }

    // A click leaves no mark; a button reached from the keyboard must show that Space presses it.
    if (m_focused && m_focusFromKeyboard && enabled) renderer.DrawFocusRect(this, dc, wxRect(whole).Deflate(2));

    const int arrowFlags = state != 0 ? static_cast<int>(wxCONTROL_PRESSED) : 0;
    if (m_style & SBUTTON_DROPDOWN) renderer.DrawDropArrow(this, dc, m_dropDown, arrowFlags);
    if (m_style & SBUTTON_ARROW) renderer.DrawDropArrow(this, dc, whole, arrowFlags);

    if (image.IsOk()) dc.DrawBitmap(image, m_bitmapRect.GetTopLeft(), true);

    const wxString label = GetLabel();
    // The label is the last thing drawn, so leaving here skips nothing else.
    if (label.empty()) return;
    dc.SetFont(GetFont());
    if (!enabled)
        dc.SetTextForeground(Theme().GetTextColour(STheme::TextDim));
    else if (!flat || state != 0 || hover)
        dc.SetTextForeground(Theme().GetWindowTextColour(this));
    else
        dc.SetTextForeground(Theme().GetTextColour(STheme::TextHighlight));
    // Keeps the text from covering the face with a filled box.
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawText(label, m_labelRect.GetTopLeft());
}

void SButton::OnPaint(wxPaintEvent&) {
    // Created before the size check, because a paint handler needs its paint DC even when it draws
    // nothing.
    wxAutoBufferedPaintDC dc(this);
    if (GetClientSize().x <= 0 || GetClientSize().y <= 0) return;
    Draw(dc);
}
