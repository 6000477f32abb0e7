#pragma once
class BData;
class SPanel;
class wxSizer;

// The design page's grain percentage dialog: the grist as shares of the recipe's grain weight,
// on a scratch GrainAdj record; OK gives each grain the weight of its row, as one undo step.
namespace grain_percent {

// Button 8071: says so when the recipe has no grain weight; else lists the first 40 grains.
bool OnGrainPercentages(int controlId, SPanel* pane, BData* recipe);
wxSizer* GrainPercentLayout(SPanel* pane, BData* record, int flags);

// A row's weight: the total weight times the row's percent over the total percent. Shares
// adding up to 1 or less are fractions of the total weight.
double GrainAdjAmount(BData& record, int fieldId);
// The percents of the rows in use added up.
double GrainAdjTotal(BData& record);

// The getters, the dialog's layout and the design page's button.
void AttachGrainPercentDialog();

}  // namespace grain_percent
