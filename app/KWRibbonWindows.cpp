/*
 * Creates the ribbon's windows, gives them their theme styles and fills them with button groups;
 * placing them in the frame is left to the caller. The notebook and the navigation bar are made
 * inside the ribbon panel, and command pages inside whichever parent they are given. A command
 * page takes over its group and builds its controls from it, after which AddRibbonTab can put it
 * into the notebook.
 */
#include "app/KWRibbonWindows.h"

#include <wx/sizer.h>

#include "app/KWRibbonTabs.h"
#include "corekit/ui/BResourceIcons.h"
#include "corekit/ui/NotebookKit.h"
#include "corekit/ui/SGroup.h"
#include "corekit/ui/SNotebook.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SStaticLine.h"
#include "corekit/ui/STheme.h"

namespace ribbonwindows {
namespace {
constexpr int kSidewaysScrollStep = 10;
}  // namespace

SPanel* NewRibbonPanel(wxWindow* frame) {
    auto* panel = new SPanel(frame, wxID_ANY, wxDefaultPosition, wxSize(16, 16), 0, "SPanel");
    panel->themeStyle = kRibbonStyle;
    Theme().SetStyle(panel, kRibbonStyle);
    return panel;
}

NotebookKit* NewRibbonNotebook(wxWindow* ribbonPanel) {
    auto* notebook = new NotebookKit;
    notebook->Create(ribbonPanel, wxID_ANY, kNotebookStyle, "Flat Notebook");
    SNotebook::ApplyThemeColours(*notebook);
    notebook->SetActiveTabTextColour(Theme().GetColour(STheme::TitleText));
    notebook->SetNonActiveTabTextColour(Theme().GetColour(STheme::FormText));
    // AddRibbonTab passes icon positions in this list, so both have to use ResourceIcons().
    notebook->SetImageList(ResourceIcons().GetImageList());
    return notebook;
}

void MakeCommandPage(SPanel* pane) {
    pane->themeStyle = kCommandPageStyle;
    Theme().SetStyle(pane, kCommandPageStyle);
    pane->ForwardCommands(true);
}

SPanel* NewCommandPage(wxWindow* parent, std::unique_ptr<SGroup> group) {
    auto* page = new SPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "SPanel");
    MakeCommandPage(page);
    // The group must be in place before CreateControls, which builds the page's buttons.
    page->group = std::move(group);
    page->CreateControls();
    return page;
}

void AddRibbonTab(NotebookKit* notebook, SPanel* page, const wxString& label, int iconId, bool select) {
    // A row wider than the window (the calculators at 1024 pixels) scrolls sideways, so that
    // every button stays reachable.
    page->SetScrollRate(kSidewaysScrollStep, 0);
    notebook->AddPage(page, label, select, ResourceIcons().GetIconIndex(iconId));
}

SPanel* NewNavigationBar(wxWindow* ribbonPanel) {
    auto* bar = new SPanel(ribbonPanel, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "SPanel");
    MakeCommandPage(bar);
    bar->group = BuildNavigationGroup();
    // Lays out the buttons itself instead of calling CreateControls, so that the line can go below
    // them in the same sizer.
    auto* box = new wxBoxSizer(wxVERTICAL);
    box->Add(bar->group->CreateSizer(bar, nullptr, 0), 0, wxEXPAND | wxALL, 0);
    auto* line = new SStaticLine(bar, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL);
    line->SetName("staticLine");
    box->Add(line, 0, wxEXPAND | wxALL, 0);
    bar->SetSizer(box, true);
    return bar;
}

}  // namespace ribbonwindows
