#include "corekit/ui/SStaticText.h"

#include <optional>

#include <wx/dcclient.h>
#include <wx/textwrapper.h>

#include "corekit/ui/STheme.h"
#include "corekit/ui/SThemed.h"

wxBEGIN_EVENT_TABLE(SStaticText, wxGenericStaticText)
    EVT_ERASE_BACKGROUND(SStaticText::DontEraseBackground)
    EVT_MOUSEWHEEL(SStaticText::OnMouseWheel)
wxEND_EVENT_TABLE()

namespace {
constexpr long kAlignmentBits = 0xb00;  // centre horizontally, right, centre vertically

std::optional<wxVisualAttributes>& SharedDefaults() {
    static std::optional<wxVisualAttributes> defaults;
    return defaults;
}

// The text with a line break wherever the next word would pass the width, measured in the
// window's font.
class LineBreaker : public wxTextWrapper {
public:
    wxString Break(wxWindow* window, const wxString& text, int width) {
        m_text.clear();
        Wrap(window, text, width);
        return m_text;
    }

protected:
    void OnOutputLine(const wxString& line) override { m_text += line; }
    void OnNewLine() override { m_text += '\n'; }

private:
    wxString m_text;
};
}  // namespace

SStaticText::SStaticText(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                         const wxSize& size, long style, const wxString& name) {
    // Made in two steps so that the measuring while it is made already uses the shared defaults
    // (the base's constructor would ask the toolkit).
    m_creating = true;
    Create(parent, id, label, pos, size, style, name);
    m_creating = false;
    // The base binds its own paint handler, which would be found before an event-table entry.
    Bind(wxEVT_PAINT, &SStaticText::OnPaint, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED, &SStaticText::ForgetDefaults, this);
    Bind(wxEVT_DPI_CHANGED, &SStaticText::ForgetDefaults, this);
}

wxVisualAttributes SStaticText::GetDefaultAttributes() const {
    std::optional<wxVisualAttributes>& defaults = SharedDefaults();
    if (!defaults) defaults = wxGenericStaticText::GetDefaultAttributes();
    return *defaults;
}

void SStaticText::ForgetDefaults(wxEvent& event) {
    SharedDefaults().reset();
    event.Skip();
}

void SStaticText::WrapToLines(int lines) {
    if (lines <= 1) return;
    if (m_wrapLines <= 1) {
        m_unwrapped = GetLabel();
        Bind(wxEVT_SIZE, &SStaticText::OnSize, this);
    }
    m_wrapLines = lines;
    SetWindowStyleFlag(GetWindowStyleFlag() | wxST_NO_AUTORESIZE);
    const wxSize border = GetSize() - GetClientSize();
    const wxSize size(GetSize().x, lines * GetCharHeight() + border.y);
    SetInitialSize(size);
    SetSize(size);
    ShowWrapped();
}

void SStaticText::ShowWrapped() {
    const wxString text = LineBreaker().Break(this, m_unwrapped, GetClientSize().x);
    if (text == GetLabel()) return;
    wxGenericStaticText::SetLabel(text);
    Refresh();
}

void SStaticText::OnSize(wxSizeEvent& event) {
    ShowWrapped();
    event.Skip();
}

void SStaticText::SetLabel(const wxString& text) {
    if (m_wrapLines > 1) {
        if (text == m_unwrapped) return;
        m_unwrapped = text;
        ShowWrapped();
        Update();
        return;
    }
    // Every transfer shows every label again, mostly with the text it has: measuring that text
    // again costs a device context and a style look-up each time, so the kept best size serves.
    if (text == GetLabel()) {
        if (!HasFlag(wxST_NO_AUTORESIZE)) SetSize(GetBestSize());
        return;
    }
    wxGenericStaticText::SetLabel(text);
    if (m_creating) return;  // a label being made paints when it is first shown
    Refresh();
    Update();
}

bool SStaticText::Enable(bool enable) {
    wxGenericStaticText::Enable(enable);
    Refresh();
    return true;
}

void SStaticText::PaintBackground(wxWindow* control, wxDC& dc) {
    wxWindow* parent = control->GetParent();
    if (!parent) return;
    const int style = STheme::GetThemeStyle(parent);
    if (style > 0 && style != 4) {
        Theme().PaintChildBackground(dc, parent, control);
        return;
    }
    dc.SetBackground(wxBrush(Theme().GetColour(STheme::FormBackground)));
    dc.Clear();
}

void SStaticText::Draw(wxDC& dc) {
    PaintBackground(this, dc);
    wxFont font = GetFont();
    if (bold) font.MakeBold();
    dc.SetFont(font);
    if (IsEnabled())
        dc.SetTextForeground(Theme().GetTextColour(highlight ? STheme::TextHighlight : STheme::TextForm));
    else
        dc.SetTextForeground(Theme().GetColour(STheme::DimText));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxRect rect(GetClientAreaOrigin(), GetClientSize());
    dc.DrawLabel(GetLabelText(), rect, static_cast<int>(GetWindowStyleFlag() & kAlignmentBits));
    if (underline) {
        dc.SetPen(*wxMEDIUM_GREY_PEN);
        dc.DrawLine(rect.GetLeftTop(), rect.GetLeftBottom());
        dc.DrawLine(rect.GetLeftBottom(), rect.GetRightBottom());
        dc.SetPen(wxNullPen);
    }
}

void SStaticText::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    Draw(dc);
}

void SStaticText::OnMouseWheel(wxMouseEvent& event) {
    wxWindow* parent = GetParent();
    // A pane scrolls while the pointer is over one of its labels.
    if (event.GetWheelRotation() != 0 && parent && dynamic_cast<SThemed*>(parent)) {
        event.SetEventObject(parent);
        parent->GetEventHandler()->ProcessEvent(event);
    }
}
