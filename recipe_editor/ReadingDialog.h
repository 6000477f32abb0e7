#pragma once
class BData;
class SPanel;
class wxSizer;
class wxString;
class wxWindow;

// The dialog of one fermentation reading (template 9361) and the readings list's two columns.
namespace reading_dialog {

constexpr int kTemplate = 9361;
constexpr int kRefractometer = 9500;

// The original gravity a reading's refractometer correction starts from: 0 for a recipe's
// first reading (taken before fermentation), else the recipe's original gravity.
double OriginalGravityFor(const BData& recipe, int readingsBefore);
// Edits the reading in its dialog, whose refractometer corrects with that original gravity;
// true on OK.
bool EditReading(wxWindow* parent, BData& reading, double originalGravity);

wxSizer* ReadingDialogLayout(SPanel* pane, BData* reading, int flags);
// Temperature-only readings have no gravity to type, gravity-only ones no temperature.
void ReadingDialogUpdate(SPanel* pane, BData* reading, int fieldId);
bool OnReadingRefractometer(int controlId, SPanel* pane, BData* reading);

// The list columns: the value with its units, "-" where the reading's kind has none.
void TempCol(BData& reading, wxString& out);
void GravityCol(BData& reading, wxString& out);

}  // namespace reading_dialog
