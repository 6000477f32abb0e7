/*
 * Builds a pane's title bar out of child windows and keeps its text scaled to the icon.
 * CreateLayout discards the children and recreates them from the stored title, path, subtitle,
 * icon id and group, so a setter must store its value or the next rebuild loses it. Setters test
 * the window and sizer pointers, because a default-constructed bar has no layout yet. FitFont
 * derives the label and breadcrumb fonts from the icon height, and HeightForWidth runs it before
 * deciding how the command group wraps.
 */
#include "corekit/ui/STitle.h"

#include <cstdlib>
#include <wx/dcclient.h>
#include <wx/srchctrl.h>

#include "corekit/services/Corekit.h"
#include "corekit/services/IconFiles.h"
#include "corekit/ui/Appearance.h"
#include "corekit/ui/BResourceIcons.h"
#include "corekit/ui/SButton.h"
#include "corekit/ui/SGroup.h"
#include "corekit/ui/SStaticBitmap.h"
#include "corekit/ui/SStaticLine.h"
#include "corekit/ui/SStaticText.h"
#include "corekit/ui/STheme.h"
#include "corekit/ui/SizerFlags.h"
#include "corekit/ui/SizerLines.h"

wxIMPLEMENT_DYNAMIC_CLASS(STitle, SPanel);

wxBEGIN_EVENT_TABLE(STitle, SPanel)
    EVT_ERASE_BACKGROUND(STitle::OnEraseBackground)
    EVT_COMMAND_RANGE(STitle::kFirstPathButton, STitle::kLastPathButton, wxEVT_BUTTON, STitle::OnPathClick)
wxEND_EVENT_TABLE()

namespace {
constexpr int kMaxPathButtons = STitle::kLastPathButton - STitle::kFirstPathButton + 1;  // 25
constexpr int kButtonLabelMargin = 4;  // SButton's label margin; the title never changes it
// The three flags come from different wx enums; as ints they combine into a plain flag value.
constexpr int kRowFlags = int{wxEXPAND} | int{wxALIGN_CENTRE_VERTICAL} | int{wxALL};
}  // namespace

STitle::STitle() : m_iconSize(GetIconSize()) { themeStyle = 2; }

STitle::STitle(wxWindow* parent, int id, const wxString& title, int iconRid, bool fitFont, int border, int iconSize,
               const wxArrayString* path, int style)
    : SPanel(parent, id, wxDefaultPosition, wxDefaultSize, 0, "STitle"),
      m_title(title),
      m_iconId(iconRid),
      m_iconSize(iconSize < 1 ? GetIconSize() : iconSize),
      m_border(border),
      m_fitFont(fitFont) {
    themeStyle = style < 0 ? 2 : style;
    Theme().SetStyle(this, themeStyle);
    // SetPath already builds the layout and fits the fonts. The build after it creates the windows
    // again, and AddPath then gives them the fonts which that fit stored.
    if (path && !path->empty()) SetPath(*path);
    CreateLayout();
}

void STitle::CreateLayout() {
    // SetSizer deletes the old sizer tree, the group's sizer included, and DestroyChildren deletes
    // the windows. The pointers must be cleared with them: AddCommandGroup would otherwise call
    // Clear on a deleted sizer.
    SetSizer(nullptr);
    DestroyChildren();
    m_icon = nullptr;
    m_label = nullptr;
    m_subtitleLabel = nullptr;
    m_groupSizer = nullptr;

    auto* column = new wxBoxSizer(wxVERTICAL);
    m_row = new wxBoxSizer(wxHORIZONTAL);
    AddIcon(m_row);
    if (!m_path.empty()) {
        AddPath(m_row);
    } else {
        m_label = new SStaticText(this, wxID_ANY, m_title, wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE,
                                  "BStaticText");
        m_label->bold = true;
        AddFitted(m_row, m_label, 1, kRowFlags, m_border);
    }
    AddSearchControl(m_row);
    AddCommandGroup(m_row);
    column->Add(m_row, 0, wxEXPAND | wxALL, 0);

    m_subtitleRow = new wxBoxSizer(wxHORIZONTAL);
    AddSubtitle();
    column->Add(m_subtitleRow, 0, wxEXPAND, 0);
    column->Add(new SStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL), 0,
                wxEXPAND | wxALL, 0);
    SetSizer(column);
}

void STitle::AddIcon(wxSizer* row) {
    if (m_iconId <= 0) {
        row->AddSpacer(8);
        return;
    }
    wxBitmap bitmap;
    // A failed load leaves neither icon nor spacer; m_icon stays null, so a later SetIcon inserts
    // the bitmap at the front of the row.
    if (!ResourceIcons().GetIconBitmap(m_iconId, m_iconSize, bitmap)) return;
    m_icon = new SStaticBitmap(this, wxID_ANY, bitmap, false);
    AddFitted(row, m_icon, 0, wxALIGN_CENTRE_VERTICAL | wxALL, m_border);
}

// Needs a non-empty path, which CreateLayout checks. The last level becomes the label: three
// levels give buttons 3625 and 3626 for levels 0 and 1, and the label shows level 2.
void STitle::AddPath(wxSizer* row) {
    const int height = 2 * m_border + m_iconSize;
    const int levels = static_cast<int>(m_path.size());
    int buttons = 0;
    for (; buttons < kMaxPathButtons && buttons < levels - 1; ++buttons) {
        auto* button = new SButton(this, kFirstPathButton + buttons, m_path[buttons] + " > ", wxDefaultPosition,
                                   wxDefaultSize, SBUTTON_FLAT, wxDefaultValidator, "SButton");
        AddFitted(row, button, 0, kRowFlags, m_border);
        // The font goes first because the minimum width is computed from the label size in that
        // font. FitFont repeats the same formula, so the two must change together.
        if (m_pathFont.IsOk()) button->SetFont(m_pathFont);
        button->SetMinSize(wxSize(3 * kButtonLabelMargin + button->GetLabelSize().x, height));
    }
    // Beyond 26 levels the label shows level 25, the first without a button; deeper ones are not shown.
    m_label = new SStaticText(this, wxID_ANY, m_path[buttons], wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE,
                              "BStaticText");
    AddFitted(row, m_label, 1, kRowFlags, m_border);
    if (m_titleFont.IsOk()) m_label->SetFont(m_titleFont);
    m_label->SetMinSize(wxSize(std::max(m_label->GetBestSize().x, 20), height));
}

void STitle::AddSearchControl(wxSizer* row) {
    // SetGroup can run repeatedly on one layout; the lookup by id keeps a second search box out of
    // the row.
    if (!m_search || FindWindow(kSearchId)) return;
    auto* search = new wxSearchCtrl(this, kSearchId, wxString(), wxDefaultPosition,
                                    wxSize(26 * Corekit::Get().m_xpix, -1), 0, wxDefaultValidator, "searchCtrl");
    if (IsDarkMode()) search->SetBackgroundColour(Theme().GetColour(STheme::TitleTop));
    search->ShowCancelButton(true);
    search->ShowSearchButton(true);
    AddFitted(row, search, 0, wxALIGN_CENTRE_VERTICAL | wxALL, 2);
    row->AddSpacer(20);
}

void STitle::AddCommandGroup(wxSizer* row) {
    if (m_groupSizer) {
        // Clear(true) also destroys the old group's windows, which would otherwise stay on the bar
        // as children without a place in the layout. Remove then deletes the emptied sizer itself.
        m_groupSizer->Clear(true);
        row->Remove(m_groupSizer);
        m_groupSizer = nullptr;
    }
    if (!m_group) return;
    m_groupSizer = m_group->CreateSizer(this, nullptr, 0);
    if (!m_groupSizer) return;
    AddFitted(row, m_groupSizer, 0, wxEXPAND | wxALIGN_CENTRE_VERTICAL | wxALIGN_RIGHT, 0);
    ForwardCommands(true);
}

void STitle::AddSubtitle() {
    if (m_subtitle.empty()) return;
    m_subtitleRow->AddSpacer(5);
    m_subtitleLabel = new SStaticText(this, wxID_ANY, m_subtitle, wxDefaultPosition, wxDefaultSize, 0, "BStaticText");
    m_subtitleRow->Add(m_subtitleLabel, 0, wxEXPAND | wxALL, 2);
}

void STitle::SetTitle(const wxString& text) {
    // With a path set, this changes just the shown label: the next rebuild takes the label from
    // the path's last level again, not from m_title.
    if (m_label) m_label->SetLabel(text);
    m_title = text;
    Layout();
    Update();
}

void STitle::SetSubtitle(const wxString& text) {
    m_subtitle = text;
    // Three cases: an existing label changes its text, a laid-out bar without one gets it now, and
    // a bar without a layout keeps the text for CreateLayout.
    if (m_subtitleLabel)
        m_subtitleLabel->SetLabel(text);
    else if (m_subtitleRow)
        AddSubtitle();
    Layout();
    Update();
}

void STitle::SetIcon(int iconRid) {
    // Stored before the load, so when the bitmap cannot be had the old picture stays but the next
    // rebuild tries the new id.
    m_iconId = iconRid;
    wxBitmap bitmap;
    if (!ResourceIcons().GetIconBitmap(iconRid, m_iconSize, bitmap)) return;
    if (m_icon) {
        m_icon->SetBitmap(bitmap);
    } else if (m_row) {
        m_icon = new SStaticBitmap(this, wxID_ANY, bitmap, false);
        m_row->Insert(0, m_icon, 0, wxALL, m_border);
    }
}

void STitle::SetPath(const wxArrayString& levels) {
    m_path = levels;
    CreateLayout();
    // The rebuild made a new label while m_fittedSize still equals the icon size, so an unforced
    // fit would return at once and leave the label unfitted.
    FitFont(true);
}

void STitle::SetGroup(SGroup* commands, bool withSearch) {
    // Once a group is held, later calls skip this block, so that one choice does not run its
    // handler twice.
    if (!m_group) {
        ForwardCommands(true);
        Bind(wxEVT_CHOICE, &STitle::OnReportChoice, this, kReportChoice);
        Bind(wxEVT_CHOICE, &STitle::OnZoomChoice, this, kZoomChoice);
    }
    m_group = commands;
    m_search = withSearch;
    if (m_row) {
        AddSearchControl(m_row);
        AddCommandGroup(m_row);
    }
    Layout();
    Update();
}

wxWindow* STitle::GetCommandControl(int id) const { return FindWindow(id); }

int STitle::HeightForWidth(int width) {
    FitFont(false);  // the label's minimum width as the bar will show it
    if (wxSizerItem* group = m_row && m_groupSizer ? m_row->GetItem(m_groupSizer) : nullptr) {
        // The room the icon, label and search box take. With a row minimum of 400, a group of 250
        // and a width of 300, they need 150 and the group must wrap into the remaining 150.
        const int besideGroup = m_row->CalcMin().x - group->GetMinSizeWithBorder().x;
        // wxWidgets caches the best size; without the reset, GetBestSize below could return the
        // height from before the wrapping.
        if (WrapIntoLines(m_groupSizer, width - besideGroup)) InvalidateBestSize();
    }
    return GetBestSize().y;
}

void STitle::SetPathClickHandler(PathClickFn handler, void* data) {
    m_pathClick = handler;
    m_pathClickData = data;
}

int STitle::GrownPointSize(int iconHeight, int textHeight, int pointSize) {
    if (textHeight <= 0) return 0;  // nothing measured: no scale to grow by
    // Text pixels per point in hundredths, in integer arithmetic. For icon height 32 and text 16
    // high at 9 points: 1600 / 9 = 177, 3200 / 177 = 18, and the result is 19. A ratio of 0 must
    // return before it becomes the divisor.
    const int ratio = textHeight * 100 / (pointSize > 0 ? pointSize : 1);
    if (ratio <= 0) return 0;
    const int points = iconHeight * 100 / ratio;
    return points > 0 ? points + 1 : 0;
}

wxSize STitle::MeasureLabel() const {
    wxClientDC dc(m_label);
    const wxFont saved = dc.GetFont();
    dc.SetFont(m_label->GetFont());
    // An empty label is measured as "X", so that it still yields a text height to fit by.
    const wxString text = m_label->GetLabel().empty() ? wxString("X") : m_label->GetLabel();
    const wxSize size = dc.GetTextExtent(text);
    dc.SetFont(saved);
    return size;
}

void STitle::FitFont(bool force) {
    if (!m_label || !m_fitFont) return;
    const int iconHeight = m_iconSize;
    if (iconHeight == m_fittedSize && !force) return;
    // Recorded before the early returns below, so a fit that stops there is not repeated by each
    // OnSize, only by a forced call or a changed icon size.
    m_fittedSize = iconHeight;
    if (iconHeight <= 0) return;

    wxFont font = m_label->GetFont();
    // The slant is set on the label before measuring, because MeasureLabel uses the label's own
    // font. Bold goes into the local copy and reaches the label only where SetFont is called
    // below.
    if (font.GetStyle() != wxFONTSTYLE_SLANT) {
        font.SetStyle(wxFONTSTYLE_SLANT);
        m_label->SetFont(font);
    }
    font.SetWeight(wxFONTWEIGHT_BOLD);
    wxSize text = MeasureLabel();
    if (text.y <= 0) return;  // no font metrics: nothing to fit by
    if (text.y > iconHeight) m_label->SetFont(font);
    // Within one pixel an unforced fit ends here and keeps the present minimum sizes and stored
    // fonts; a forced one goes on to renew them.
    if (std::abs(text.y - iconHeight) <= 1 && !force) return;
    // For an icon height of 24, a text 20 high grows, while one 21 high keeps its point size.
    if (iconHeight - text.y >= 4) {
        const int points = GrownPointSize(iconHeight, text.y, font.GetPointSize());
        if (points <= 0) return;
        font.SetPointSize(points);
        m_label->SetFont(font);
        // The width changed with the font, and the minimum size below is computed from it.
        text = MeasureLabel();
    }
    m_label->SetMinSize(wxSize(narrow ? 50 : iconHeight + text.x + 4, std::min(iconHeight, text.y)));

    m_titleFont = font;
    m_pathFont = font;
    m_pathFont.SetPointSize(std::max(font.GetPointSize() - 1, 1));
    const int height = 2 * m_border + iconHeight;
    for (int id = kFirstPathButton; id <= kLastPathButton; ++id) {
        auto* button = dynamic_cast<SButton*>(FindWindow(id));
        // AddPath numbers the buttons without gaps, so the first missing id ends the row.
        if (!button) break;
        button->SetFont(m_pathFont);
        button->SetMinSize(wxSize(3 * kButtonLabelMargin + button->GetLabelSize().x, height));
    }
    Layout();
    Update();
}

wxSize STitle::DoGetBestSize() const { return GetSizer() ? GetSizer()->GetMinSize() : wxSize(128, 32); }

void STitle::OnFirstIdle() {
    if (!m_icon) return;
    m_icon->Refresh();
    m_icon->Update();
}

void STitle::OnPathClick(wxCommandEvent& event) {
    const int id = event.GetId();
    if (id < kFirstPathButton || id > kLastPathButton) return;
    if (auto* button = dynamic_cast<SButton*>(FindWindow(id))) {
        // The button is reset before the handler runs, because a handler that calls SetPath
        // replaces the path buttons.
        button->hover = false;
        button->Refresh();
        button->state = 0;
        button->Refresh();
    }
    if (m_pathClick) m_pathClick(m_pathClickData, id - kFirstPathButton);
}

void STitle::OnSize(wxSizeEvent& event) {
    SetVirtualSize(event.GetSize());
    // A collapsed bar has nothing to lay out; the fit waits for a real size.
    if (event.GetSize().x <= 0 || event.GetSize().y <= 0) return;
    FitFont(false);
    Layout();
    Refresh();
}

void STitle::OnEraseBackground(wxEraseEvent& event) {
    if (wxDC* dc = event.GetDC()) {
        Theme().PaintBackground(this, *dc, themeStyle, wxDOWN);
        return;
    }
    wxClientDC dc(this);
    Theme().PaintBackground(this, dc, themeStyle, wxDOWN);
}

void STitle::OnReportChoice(wxCommandEvent&) {
    // Under a parent that is not an SReportChoices the choice has no effect.
    if (auto* preview = dynamic_cast<SReportChoices*>(GetParent())) preview->ChangeReport();
}

void STitle::OnZoomChoice(wxCommandEvent&) {
    if (auto* preview = dynamic_cast<SReportChoices*>(GetParent())) preview->ChangeZoom();
}
