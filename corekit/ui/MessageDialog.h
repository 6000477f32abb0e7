#pragma once
#include <wx/string.h>

class wxWindow;

// The window behind MessageBox: the toolkit's message dialog with its icon by style (see
// EffectiveMessageStyle) and translated button labels, run through RunModal. Answers as
// MessageBox does.
int ShowMessageDialog(const wxString& message, const wxString& caption, int style, wxWindow* parent);

// The answer of a dialog ended by the button of that id: OK 5100 gives 4, Yes 5103 gives 2,
// No 5104 gives 8; Cancel 5101, Apply 5102 and anything else give 16.
int AnswerForButton(int buttonId);
