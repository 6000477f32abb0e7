// The build slots of the frame's windows. The menus, the trees with the view notebook and the
// splitters, the command-button groups and the ribbon fill them; until then the frame is an
// empty window that answers every build step with success.
#include "app/KWFrame.h"

bool KWFrame::OnInitMenus() { return true; }
bool KWFrame::OnInitWindows() { return true; }
bool KWFrame::OnInitRibbon() { return true; }
void KWFrame::BuildGroups() {}
void KWFrame::CreateSplitters() {}
void KWFrame::OpenFileCommand(const wxString&, bool) {}
