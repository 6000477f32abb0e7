#pragma once
class BData;
class SPanel;
class wxSizer;

// The colour chooser of a cider, mead or wine recipe and of a style: 33 swatch buttons on a
// scratch reading whose field 9467 holds the chosen code (swatch index x 100).
namespace color_chooser {

constexpr int kFirstSwatchId = 9752;
constexpr int kColumns = 11;
constexpr int kSwatches = 33;

// The colour index the swatch at this place (row-major over 11 columns) shows: the left six
// columns hold the whites and reds 0-17, the right five the ambers and browns 18-32.
int SwatchIndexAt(int position);

wxSizer* ColorChooserLayout(SPanel* pane, BData* reading, int flags);
// Each swatch button: its index becomes the chosen code.
bool OnColorSwatch(int controlId, SPanel* pane, BData* reading);
// The chosen code's swatch shows pressed, every other one not.
void ColorChooserUpdate(SPanel* pane, BData* reading, int fieldId);

void AttachColorChooser();

}  // namespace color_chooser
