#pragma once

// The design page's grain percentage dialog: the grist as shares of the recipe's grain weight,
// on a scratch GrainAdj record; OK gives each grain the weight of its row, as one undo step.
namespace grain_percent {

// The getters, the dialog's layout and the design page's button.
void AttachGrainPercentDialog();

}  // namespace grain_percent
