#pragma once
#include <functional>

class BData;
class wxWindow;

// What the documents layer lends the recipe model for a refractometer reading: its dialog and
// the redisplay of the field the reading went into. The model holds no window code.
struct RefractometerHooks {
    // Runs the refractometer dialog prefilled with the reading and the gravity; answers the
    // corrected gravity, 0 when cancelled.
    std::function<double(wxWindow* window, bool finalReading, double reading, double gravity)> dialog;
    // Shows the field's new value in the window.
    std::function<void(wxWindow* window, BData& recipe, int fieldId)> showField;
};
// Without a dialog (no document) a reading changes nothing.
void SetRefractometerHooks(RefractometerHooks hooks);

// Takes a refractometer reading into a gravity field: the reading is the recipe's value of
// readingFieldId when that is above 0, else the given one; before fermentation the gravity
// offered is what the refractometer would read (offset option 7532 plus factor option 7533
// times the degrees Plato of the field). A corrected gravity other than 0 goes into the field,
// marked as typed over, and is shown again. Answers true.
bool RunRefractometerForField(wxWindow* window, BData& recipe, int readingFieldId, int gravityFieldId,
                              bool finalReading, double reading);

// The wort correction factor (option 7533), Brix per degree Plato. Readings are divided by it, so
// only a finite factor above 0 is usable; the options page refuses any other. A stored factor
// that is not usable (an options file from before that check) counts as 1, which takes readings
// as they are.
bool IsUsableRefractometerFactor(double factor);
double RefractometerFactor();
