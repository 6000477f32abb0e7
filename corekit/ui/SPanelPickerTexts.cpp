/*
 * Keeps the values last given to SetPickerTexts in static members, so one set serves all panes
 * until the next call.
 */
#include "corekit/ui/SPanel.h"

wxString SPanel::s_pickerFirstText;
int SPanel::s_pickerId = 0;
wxString SPanel::s_pickerHint;
wxString SPanel::s_pickerSecondText;

void SPanel::SetPickerTexts(const wxString& firstText, int id, const wxString& hint, const wxString& secondText) {
    s_pickerFirstText = firstText;
    s_pickerId = id;
    s_pickerHint = hint;
    s_pickerSecondText = secondText;
}
