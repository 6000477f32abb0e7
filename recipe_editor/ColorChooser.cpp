/*
 * Builds a grid of colour buttons and keeps the pressed one in step with a code stored on the
 * reading. A button's id is the first swatch id plus its colour index, so the index can be had
 * from the id alone, wherever the button stands in the grid. A click stores index times 100 and
 * runs the same update that the page uses to show the stored choice.
 */
#include "recipe_editor/ColorChooser.h"

#include <wx/image.h>
#include <wx/sizer.h>

#include "brewing/SwatchIndex.h"
#include "brewing_ui/PageParts.h"
#include "brewing_ui/SwatchBitmaps.h"
#include "corekit/data/BData.h"
#include "corekit/ui/SButton.h"
#include "corekit/ui/SPanel.h"
#include "recipe/RecipeSchema.h"

namespace color_chooser {
namespace {
constexpr int kChosenCode = AgeDataField::Kind;  // the scratch reading's int field the chooser uses
constexpr int kGap = 5;
constexpr int kLeftColumns = 6;

// The swatch image at half its size, smoothly resampled; none when the image is missing.
wxBitmap HalfSizeSwatch(int index) {
    const wxBitmap* swatch = GetColorChoiceBitmap(index * 100);
    // A missing image still gives a button, just without a picture, so the grid keeps its places.
    if (!swatch || !swatch->IsOk()) return wxNullBitmap;
    const wxImage image = swatch->ConvertToImage();
    return wxBitmap(image.Scale(image.GetWidth() / 2, image.GetHeight() / 2, wxIMAGE_QUALITY_HIGH));
}
}  // namespace

int SwatchIndexAt(int position) {
    const int row = position / kColumns, column = position % kColumns;
    // The right block starts at index 18 in column 6, hence the 12. Position 13 is row 1, column 2
    // and gives 2 + 6 = 8; position 17 is row 1, column 6 and gives 6 + 5 + 12 = 23.
    return column < kLeftColumns ? column + kLeftColumns * row : column + (kColumns - kLeftColumns) * row + 12;
}

wxSizer* ColorChooserLayout(SPanel* pane, BData*, int) {
    auto* grid = new wxGridSizer(kColumns, kGap, kGap);
    for (int position = 0; position < kSwatches; ++position) {
        const int index = SwatchIndexAt(position);
        grid->Add(new SButton(pane, kFirstSwatchId + index, HalfSizeSwatch(index), wxDefaultPosition, wxDefaultSize,
                              SBUTTON_PUSH | SBUTTON_FLAT));
    }
    return grid;
}

bool OnColorSwatch(int controlId, SPanel* pane, BData* reading) {
    reading->SetInt(kChosenCode, (controlId - kFirstSwatchId) * 100);
    ColorChooserUpdate(pane, reading, kChosenCode);
    return true;
}

void ColorChooserUpdate(SPanel* pane, BData* reading, int) {
    // The stored code goes back to an index first, then to the id of the button to press.
    const int chosen = kFirstSwatchId + ColorChoiceSwatchIndex(reading->GetInt(kChosenCode));
    for (int id = kFirstSwatchId; id < kFirstSwatchId + kSwatches; ++id) {
        auto* swatch = dynamic_cast<SButton*>(SPanel::FindControl(pane, id));
        if (!swatch) continue;
        swatch->state = id == chosen ? 1 : 0;
        swatch->Refresh(false);
    }
}

void AttachColorChooser() {
    pages::AttachPage(AgeDataField::ColorChooserTemplate, ColorChooserLayout, ColorChooserUpdate);
    for (int id = kFirstSwatchId; id < kFirstSwatchId + kSwatches; ++id)
        pages::AttachHandler(AgeDataField::ColorChooserTemplate, id, OnColorSwatch);
}

}  // namespace color_chooser
