#pragma once
#include <vector>

class BData;
class SPanel;
class wxSizer;

// The design page's hop bitterness dialog: each bittering hop's share of the recipe's IBUs, on
// a scratch HopAdj record; OK scales each listed hop by its new IBUs over its old, as one undo
// step.
namespace hop_bitterness {

// Button 9392: says so when the recipe has no bitterness; else lists the first 40 hops that
// give bitterness (the others keep their amounts).
bool OnHopBitterness(int controlId, SPanel* pane, BData* recipe);
wxSizer* HopIbuLayout(SPanel* pane, BData* record, int flags);

// Each row's hop amount per IBU when the dialog opened, in row order. Only one hop dialog is
// open at a time, so the rows' getters share this list; every dialog starts it afresh.
std::vector<double>& HopAmountPerIbu();

// A row's amount: its IBUs times its hop's amount per IBU.
double HopAdjAmount(BData& record, int fieldId);
// The IBUs of the rows in use added up.
double HopAdjTotal(BData& record);

// The getters, the dialog's layout and the design page's button.
void AttachHopBitternessDialog();

}  // namespace hop_bitterness
