#pragma once
class BData;
class SPanel;
class wxSizer;

// The mash page: the recipe's own mash profile with its steps and graph, the temperatures,
// volumes and sparge settings, the water's mash pH figures, and the acid additions with the
// settings that reach the target pH.
namespace mash_page {

constexpr int kPageTemplate = 8054;

wxSizer* MashPaneLayout(SPanel* pane, BData* recipe, int flags);

// The step commands on the recipe's step list 8059 (the profile's step table, in its order).
bool OnAddRecipeMashStep(int controlId, SPanel* pane, BData* recipe);
bool OnEditRecipeMashStep(int controlId, SPanel* pane, BData* recipe);
bool OnDeleteRecipeMashStep(int controlId, SPanel* pane, BData* recipe);
// 7438 moves the selected step up, 7439 down.
bool OnMoveRecipeMashStep(int controlId, SPanel* pane, BData* recipe);

void AttachMashPage();

}  // namespace mash_page

// The mash page's update, after every edit of the page and after a change of its profile or
// steps (changedField 8059, 7149 or 7184): the lock pass, the acid list, the step buttons by the
// selection, the recalculation, the steps and the graph, the acid's concentration on a change of
// acid.
void MashPaneUpdate(SPanel* pane, BData* recipe, int changedField);
