#pragma once
class BData;
class SPanel;
class wxSizer;

// The water profile match: a dialog on the recipe in which the brewer sets a target profile and
// sees the salt additions that come closest; OK writes those additions into the recipe as water
// agents for the mash and, with sparge water, for the sparge.
namespace water_match {

constexpr int kDialogTemplate = 9736;

wxSizer* WaterMatchDialogLayout(SPanel* pane, BData* recipe, int flags);
// Button 9741 of the dialog: a water of the library becomes the target profile.
bool OnChooseTargetWater(int controlId, SPanel* pane, BData* recipe);
// Button 9736 of the water page: the dialog, then the additions written on OK.
bool OnMatchWaterProfile(int controlId, SPanel* pane, BData* recipe);

void AttachWaterMatchDialog();

}  // namespace water_match
