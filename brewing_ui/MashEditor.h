#pragma once

class BData;
class SPanel;
class wxWindow;

// The mash editor (a dialog or a pane of the recipe editor): its update rules, run after every
// change and after every edit of the step list: the step buttons follow the selection, the
// batch-sparge and brew-in-a-bag controls exclude each other, the mash is recalculated and the
// graph and the list show the result.
void UpdateMashEditor(wxWindow* window, BData& mash);

// The step-list handlers of the editor. Each answers false when the window holds no step list
// or the mash is not valid, true when it handled the command (also when nothing was selected).
bool OnAddMashStep(int controlId, SPanel* pane, BData* mash);
bool OnEditMashStep(int controlId, SPanel* pane, BData* mash);
bool OnDeleteMashStep(int controlId, SPanel* pane, BData* mash);
// 7438 moves the selected step up, 7439 down.
bool OnMoveMashStep(int controlId, SPanel* pane, BData* mash);
