// The ribbon's build slot: until the ribbon is built the frame has none, and the step succeeds.
#include "app/KWFrame.h"

bool KWFrame::OnInitRibbon() { return true; }
