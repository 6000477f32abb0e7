// Printing a pane: its controls drawn as plain text, boxes and lines onto a printer page, and
// texts wrapped to a width in the window's font.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/datectrl.h>
#include <wx/dc.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/textwrapper.h>

#include "corekit/data/SListColumns.h"
#include "corekit/ui/SBook.h"
#include "corekit/ui/SButton.h"
#include "corekit/ui/SGraph.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SSlider.h"
#include "corekit/ui/STitle.h"

namespace {
constexpr int kDefaultPointSize = 13;
// Field ids 1 to 4999 fall in this range: the label of field 120 has id 10120.
constexpr int kFirstUnitsLabelId = 10001;  // units labels are field id + 10000
constexpr int kLastUnitsLabelId = 14999;
constexpr int kTextInset = 5;
constexpr int kButtonInset = 3;
constexpr int kCheckInset = 2;
constexpr int kVerticalCentre = int{wxALIGN_CENTRE_VERTICAL};

// Gathers the wrapper's callbacks into one string. The wrapper reports a new line only between two
// lines, so the text ends without a trailing line break.
class JoinedLines : public wxTextWrapper {
public:
    wxString text;

protected:
    void OnOutputLine(const wxString& line) override { text += line; }
    void OnNewLine() override { text += "\n"; }
};

bool IsUnitsLabel(int id) { return id >= kFirstUnitsLabelId && id <= kLastUnitsLabelId; }

// Either centre flag, even the vertical one alone, centres the label both ways and wins over
// right. All other labels sit left or right and are centred in height.
int LabelAlignment(long style, bool right) {
    if (style & (wxALIGN_CENTRE_HORIZONTAL | wxALIGN_CENTRE_VERTICAL)) return wxALIGN_CENTRE;
    return (right ? int{wxALIGN_RIGHT} : int{wxALIGN_LEFT}) | kVerticalCentre;
}

int ColumnAlignment(int format) {
    if (format == wxLIST_FORMAT_RIGHT) return wxALIGN_RIGHT | kVerticalCentre;
    if (format == wxLIST_FORMAT_CENTRE) return wxALIGN_CENTRE;
    return wxALIGN_LEFT | kVerticalCentre;
}

// Takes the rectangle by value, since the inset changes it: the frame is drawn at full size first,
// then 5 units come off each side, so a box 100 wide leaves 90 for its text.
void DrawTextControl(wxDC& dc, const wxTextCtrl& text, wxRect rect) {
    dc.DrawRectangle(rect);
    rect.Deflate(kTextInset, 0);
    if (text.IsMultiLine()) {
        // Wraps at the inset width, as measured in the control's own font, not the one selected in
        // the DC. The cast is there because the wrapper wants a non-const window. Lines start at
        // the top, while a single-line text is centred in height.
        dc.DrawLabel(SPanel::WrapText(const_cast<wxTextCtrl*>(&text), text.GetValue(), rect.width), rect,
                     wxALIGN_LEFT | wxALIGN_TOP);
        return;
    }
    const long style = text.GetWindowStyleFlag();
    // Right is tested before centre; left has no flag of its own and is what remains.
    const int align = (style & wxTE_RIGHT) ? wxALIGN_RIGHT : (style & wxTE_CENTRE) ? wxALIGN_CENTRE_HORIZONTAL
                                                                                       : wxALIGN_LEFT;
    dc.DrawLabel(text.GetValue(), rect, align | kVerticalCentre);
}

// The box is a square as high as the control, at its left edge, and the label takes the rest. For
// a control 120 by 20 at x 0, the box is 16 by 16 at x 2 and the label starts at 21, 98 wide.
void DrawCheckBox(wxDC& dc, const wxCheckBox& check, const wxRect& rect) {
    wxRect square(rect.x, rect.y, rect.height, rect.height);
    square.Deflate(kCheckInset);
    dc.DrawRectangle(square);
    if (check.GetValue()) {
        dc.DrawLine(square.GetTopLeft(), square.GetBottomRight());
        dc.DrawLine(square.GetTopRight(), square.GetBottomLeft());
    }
    const wxRect label(rect.x + rect.height + 1, rect.y, rect.width - rect.height - 2, rect.height);
    const bool right = check.GetWindowStyleFlag() & wxALIGN_RIGHT;
    dc.DrawLabel(check.GetLabel(), label, (right ? wxALIGN_RIGHT : wxALIGN_LEFT) | kVerticalCentre);
}

wxString ColumnTitle(const wxListCtrl& list, int column) {
    wxString title;
    const auto* records = dynamic_cast<const SListCtrl*>(&list);
    // A record list takes the title from its column description; a plain list, or a column beyond
    // that description, is asked through the toolkit. If that fails too, the title stays empty.
    if (records && records->GetColumns() && column < records->GetColumns()->GetCount()) {
        records->GetColumns()->GetColumnTitle(column, title);
        return title;
    }
    wxListItem item;
    item.SetMask(wxLIST_MASK_TEXT);
    if (const_cast<wxListCtrl&>(list).GetColumn(column, item)) title = item.GetText();
    return title;
}

// Draws the frame, a header row with column lines, then as many whole rows as fit. Rows start at
// the first item, wherever the list is scrolled on screen, and items beyond the frame are left
// out.
void DrawList(wxDC& dc, const wxListCtrl& list, const wxRect& rect) {
    auto& control = const_cast<wxListCtrl&>(list);  // the toolkit's column getter is not const
    dc.DrawRectangle(rect);
    const int rowHeight = dc.GetTextExtent("X").y + 4;
    const int columns = list.GetColumnCount();
    std::vector<wxRect> cells;
    std::vector<int> formats;
    int x = rect.x;
    for (int c = 0; c < columns; ++c) {
        const int width = list.GetColumnWidth(c);
        cells.emplace_back(x, rect.y, width, rowHeight);
        wxListItem item;
        // Only the format is asked for here; it is kept per column so that the row loop below can
        // align its cells without asking again.
        item.SetMask(wxLIST_MASK_FORMAT);
        control.GetColumn(c, item);
        formats.push_back(item.GetAlign());
        dc.DrawLabel(ColumnTitle(list, c), cells.back(), wxALIGN_CENTRE);
        x += width;
        // The last column gets no line of its own: the frame closes the list on the right.
        if (c + 1 < columns) dc.DrawLine(x, rect.y, x, rect.GetBottom());
    }
    dc.DrawLine(rect.x, rect.y + rowHeight, rect.GetRight(), rect.y + rowHeight);
    // The division drops a partial row and the 1 taken off is the header. With a height of 110 and
    // rows of 20, 110 / 20 gives 5, so 4 items are drawn. A list lower than its header gives 0,
    // not a negative count.
    const long fitting = std::max(0, rect.height / rowHeight - 1);
    const long rows = std::min<long>(list.GetItemCount(), fitting);
    for (long row = 0; row < rows; ++row) {
        const int top = rect.y + rowHeight * static_cast<int>(row + 1);
        for (int c = 0; c < columns; ++c) {
            // Two units stay free on each side of the text, so a column 80 wide leaves 76 and
            // neighbouring texts don't touch the column lines.
            const wxRect cell(cells[c].x + 2, top, cells[c].width - 4, rowHeight);
            dc.DrawLabel(list.GetItemText(row, c), cell, ColumnAlignment(formats[c]));
        }
    }
}

// The first matching type decides how the child is drawn, so a class derived from one of these
// must be tested before its base. The rectangle is already in the DC's coordinates.
void DrawChild(wxDC& dc, wxWindow* child, const wxRect& rect, wxFont& font) {
    if (auto* text = dynamic_cast<wxTextCtrl*>(child)) {
        DrawTextControl(dc, *text, rect);
    } else if (auto* book = dynamic_cast<SBook*>(child)) {
        // Only the page in front is printed. Its position is relative to the book, so the book's
        // place on paper is added before the page draws its own children through DrawToDC.
        if (SPanel* page = book->GetCurrentPage()) page->DrawToDC(dc, rect.GetPosition() + page->GetPosition(), font);
    } else if (auto* graph = dynamic_cast<SGraph*>(child)) {
        graph->Draw(dc, rect);
    } else if (auto* slider = dynamic_cast<SSlider*>(child)) {
        slider->DrawBar(dc, rect);
    } else if (auto* label = dynamic_cast<wxStaticTextBase*>(child)) {
        const long style = label->GetWindowStyleFlag();
        dc.DrawLabel(label->GetLabel(), rect,
                     LabelAlignment(style, (style & wxALIGN_RIGHT) || IsUnitsLabel(label->GetId())));
    } else if (auto* check = dynamic_cast<wxCheckBox*>(child)) {
        DrawCheckBox(dc, *check, rect);
    } else if (auto* date = dynamic_cast<wxDatePickerCtrl*>(child)) {
        dc.DrawLabel(SPanel::FormatDate(date->GetValue()), rect, wxALIGN_LEFT | kVerticalCentre);
    } else if (auto* choice = dynamic_cast<wxChoice*>(child)) {
        dc.DrawLabel(choice->GetStringSelection(), rect, wxALIGN_LEFT | kVerticalCentre);
    } else if (auto* title = dynamic_cast<STitle*>(child)) {
        dc.DrawLabel(title->GetTitle(), rect, wxALIGN_CENTRE);
        dc.DrawLine(rect.GetLeft(), rect.GetBottom(), rect.GetRight(), rect.GetBottom());
    } else if (auto* button = dynamic_cast<SButton*>(child)) {
        dc.DrawRectangle(rect);
        dc.DrawLabel(button->GetLabel(), wxRect(rect).Deflate(kButtonInset), wxALIGN_CENTRE);
    } else if (auto* list = dynamic_cast<wxListCtrl*>(child)) {
        DrawList(dc, *list, rect);
    }
    // Static bitmaps, spin buttons and every other window print nothing.
}
}  // namespace

// Breaks already in the text are kept. The window serves only to measure the text in its font; a
// negative width turns wrapping off.
wxString SPanel::WrapText(wxWindow* window, const wxString& text, int width) {
    JoinedLines lines;
    lines.Wrap(window, text, width);
    return lines.text;
}

// Changes the caller's font in place to one point below the panel's own: 11 becomes 10, and a
// panel without a valid font prints at 12. Children are placed at their screen position plus the
// offset, so any scaling must already be set on the DC.
void SPanel::DrawToDC(wxDC& dc, wxPoint offset, wxFont& font) {
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxFont own = GetFont();
    const int points = own.IsOk() ? own.GetPointSize() : kDefaultPointSize;
    font.SetPointSize(std::max(1, points - 1));
    for (wxWindow* child : GetChildren()) {
        // Hidden children leave their place empty; nothing moves up to fill it.
        if (!child->IsShown()) continue;
        // Graphs and range bars leave the context with their own pens and brushes.
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.SetPen(*wxBLACK_PEN);
        dc.SetFont(font);
        const wxRect rect(child->GetPosition() + offset, child->GetSize());
        DrawChild(dc, child, rect, font);
    }
}

