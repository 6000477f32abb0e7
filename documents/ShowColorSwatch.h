#pragma once

class BData;
class wxWindow;

// Shows the recipe's colour in the pane's picture control (7257): for the estimated colour
// (7177) the recipe's own picture when it has a sound one, else the chosen colour swatch
// (9749, when 0 or above), else the SRM swatch of the field's value. Nothing without the control.
void ShowColorSwatch(wxWindow* panel, const BData& recipe, int colorField);
