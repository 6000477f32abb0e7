#pragma once
#include <vector>

// The design page's hop bitterness dialog: each bittering hop's share of the recipe's IBUs, on
// a scratch HopAdj record; OK scales each listed hop by its new IBUs over its old, as one undo
// step.
namespace hop_bitterness {

// Each row's hop amount per IBU when the dialog opened, in row order. Only one hop dialog is
// open at a time, so the rows' getters share this list; every dialog starts it afresh.
std::vector<double>& HopAmountPerIbu();

// The getters, the dialog's layout and the design page's button.
void AttachHopBitternessDialog();

}  // namespace hop_bitterness
