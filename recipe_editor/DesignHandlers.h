#pragma once
class BData;
class SPanel;
class wxListEvent;

// The design page's own buttons and its in-place amount edit.
namespace design_handlers {

// The 204 recipe fields a user may show among the custom fields, in the chooser's order.
extern const int kCustomFieldCandidates[204];

// An amount typed into a list row goes into that row's ingredient when the edit ends; the
// list shows the stored amount again.
bool OnIngredientAmountEdited(int listId, SPanel* pane, BData* recipe, wxListEvent& event, bool ending);
// The gravity, bitterness and colour bars run their recipe tool from the frame's menu.
bool OnEstimateBar(int controlId, SPanel* pane, BData* recipe);
bool OnChooseDisplayColor(int controlId, SPanel* pane, BData* recipe);
bool OnRefractometerOg(int controlId, SPanel* pane, BData* recipe);
bool OnRefractometerRunning(int controlId, SPanel* pane, BData* recipe);
bool OnRefractometerMash(int controlId, SPanel* pane, BData* recipe);
bool OnRefractometerBoil(int controlId, SPanel* pane, BData* recipe);
bool OnRefractometerFg(int controlId, SPanel* pane, BData* recipe);
bool OnChooseCustomFields(int controlId, SPanel* pane, BData* recipe);

}  // namespace design_handlers
