#pragma once
class BDb;
class SPanel;

// The colour chooser, shown on a scratch reading that goes with the dialog. Opens at the index
// (a negative one at 0); true, with the index chosen, when the user confirms. A build without
// the reading type has no chooser and answers false.
bool ChooseColorIndex(SPanel* parent, BDb* db, int& colorIndex);
