#pragma once
#include <wx/arrstr.h>
#include <wx/font.h>

#include "corekit/ui/SPanel.h"

class SGroup;
class SStaticBitmap;
class SStaticText;
class wxBoxSizer;

// What the report (3564) and zoom (3572) choices of a title bar's command group call on the
// bar's parent; the report preview implements it.
class SReportChoices {
public:
    virtual ~SReportChoices() = default;
    virtual void ChangeReport() = 0;
    virtual void ChangeZoom() = 0;
};

// The title bar at the top of a pane: a resource icon, the title or a breadcrumb path whose
// ancestor levels are buttons (ids 3625 + level, at most 25), an optional subtitle, an optional
// search box (3558) and a command group on the right, over a separator line, on the theme's
// title gradient. The label's font is fitted to the icon height. It never takes the focus.
class STitle : public SPanel {
public:
    static constexpr int kFirstPathButton = 3625;
    static constexpr int kLastPathButton = 3649;
    static constexpr int kSearchId = 3558;
    static constexpr int kReportChoice = 3564;
    static constexpr int kZoomChoice = 3572;

    // level: 0 for the root of the path.
    using PathClickFn = void (*)(void* data, int level);

    // iconSize below 1: the resources' icon size; style below 0: the title style 2.
    STitle(wxWindow* parent, int id, const wxString& title, int iconRid, bool fitFont, int border, int iconSize,
           const wxArrayString* path, int style);

    void SetTitle(const wxString& text);
    const wxString& GetTitle() const { return m_title; }
    void SetSubtitle(const wxString& text);
    void SetIcon(int iconRid);
    // Root first; the last level shows as the label.
    void SetPath(const wxArrayString& levels);
    // The group is not owned. The first call switches on command forwarding and the report choices.
    void SetGroup(SGroup* commands, bool withSearch);
    wxWindow* GetCommandControl(int id) const;
    // The bar's height at that width, which its host then gives it: a command group wider than
    // the room beside the icon, the label at its minimum width and the search box wraps onto
    // further lines, every button whole.
    int HeightForWidth(int width);
    void SetPathClickHandler(PathClickFn handler, void* data);
    // Fits the label to the icon height: a text 4 or more pixels shorter grows and turns bold, a
    // taller one turns bold.
    void FitFont(bool force);
    // The label's point size that fills the icon height H for a text h pixels high at pointSize,
    // or 0 when it must not grow (a text without metrics, h = 0, ends the fit).
    static int GrownPointSize(int iconHeight, int textHeight, int pointSize);

    bool AcceptsFocus() const override { return false; }
    bool AcceptsFocusFromKeyboard() const override { return false; }

    SStaticText* TitleLabel() const { return m_label; }
    SStaticText* SubtitleLabel() const { return m_subtitleLabel; }
    const wxFont& GetTitleFont() const { return m_titleFont; }
    const wxFont& GetPathFont() const { return m_pathFont; }

    bool narrow = false;  // the label's minimum width stays 50 pixels

protected:
    STitle();  // dynamic creation: style 2, border 4, fitting on, no icon, no layout
    wxSize DoGetBestSize() const override;
    void OnFirstIdle() override;
    void OnSize(wxSizeEvent& event) override;

private:
    void CreateLayout();
    void AddIcon(wxSizer* row);
    void AddPath(wxSizer* row);
    void AddSearchControl(wxSizer* row);
    void AddCommandGroup(wxSizer* row);
    void AddSubtitle();
    wxSize MeasureLabel() const;
    void OnPathClick(wxCommandEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    void OnReportChoice(wxCommandEvent&);
    void OnZoomChoice(wxCommandEvent&);

    wxString m_title;
    int m_iconId = 0;
    int m_iconSize = 0;
    int m_fittedSize = 0;
    int m_border = 4;
    bool m_fitFont = true;
    SGroup* m_group = nullptr;
    bool m_search = false;
    wxString m_subtitle;
    wxArrayString m_path;
    PathClickFn m_pathClick = nullptr;
    void* m_pathClickData = nullptr;
    wxFont m_titleFont;
    wxFont m_pathFont;
    SStaticBitmap* m_icon = nullptr;
    SStaticText* m_label = nullptr;
    SStaticText* m_subtitleLabel = nullptr;
    wxBoxSizer* m_row = nullptr;
    wxBoxSizer* m_subtitleRow = nullptr;
    wxSizer* m_groupSizer = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(STitle);
    wxDECLARE_EVENT_TABLE();
};
