#pragma once
#include <memory>
#include <wx/string.h>

class NotebookKit;
class SGroup;
class SPanel;
class wxWindow;

// The windows a ribbon is made of. Each is a child of the given parent and belongs to the
// window tree from then on.
namespace ribbonwindows {

// Theme styles of the ribbon's surfaces.
constexpr int kRibbonStyle = 1;
constexpr int kCommandPageStyle = 2;
// The tab notebook's kit style: tabs with a gradient background in the plain look, tabs that
// cannot be dragged, no close button.
constexpr long kNotebookStyle = 1416;

// The band itself, across the top of the frame.
SPanel* NewRibbonPanel(wxWindow* frame);
// The tab notebook on the notebook adapter, coloured like the view notebook, with the resource
// icons as its image list.
NotebookKit* NewRibbonNotebook(wxWindow* ribbonPanel);
// Makes a pane a page of command buttons: title surface, button and menu events sent on to the
// frame as commands.
void MakeCommandPage(SPanel* pane);
// A new command page showing the group, which the page keeps.
SPanel* NewCommandPage(wxWindow* parent, std::unique_ptr<SGroup> group);
// A tab of the notebook for a command page: its label and the icon of iconId.
void AddRibbonTab(NotebookKit* notebook, SPanel* page, const wxString& label, int iconId, bool select);
// The navigation bar: its row of page buttons above a separator line.
SPanel* NewNavigationBar(wxWindow* ribbonPanel);

}  // namespace ribbonwindows
