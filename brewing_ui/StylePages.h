#pragma once

class BData;
class SPanel;
class wxWindow;

// The style page's colour swatch (control 9948) shows the chosen colour, else the middle of
// the colour range; without bitmaps for it nothing changes.
void UpdateStyleSwatch(wxWindow* pane, BData& style);
// The update of the style page: a new type presets the chosen colour and rebuilds the page at
// idle; the colour range is edited only while no colour is chosen.
void OnStyleTypeChanged(SPanel* pane, BData* style, int fieldId);
// The colour button: the colour chooser on a scratch reading; OK takes its colour.
bool OnChooseStyleColor(int controlId, SPanel* pane, BData* style);
