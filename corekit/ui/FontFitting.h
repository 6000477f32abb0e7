#pragma once

class wxDC;

// Scales the device context's font so that its text fits a row of the given height (graph
// and calendar labels).
void FitFontToHeight(wxDC& dc, int height);
