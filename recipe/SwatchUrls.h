#pragma once
#include <wx/string.h>

// "file://" URLs of the colour swatch images in the resources' icons folder, for HTML reports
// (the recipe's glass field and the documents' reports). Both answer true.

// The SRM swatch of a colour: "SRM" + n, or "NSRM" + n when option 9829 is set, with
// n = (srm + 0.5) truncated and limited to 0..36.
bool GetSrmSwatchUrl(wxString& url, double srm);
// The swatch of a chosen colour code (code / 100, limited to 0..32): WHITE, RED or NSRM images.
bool GetColorChoiceSwatchUrl(int code, wxString& url);
