#include "documents/ShowColorSwatch.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include "brewing_ui/SwatchBitmaps.h"
#include "corekit/data/BData.h"
#include "corekit/ui/SStaticBitmap.h"
#include "recipe/RecipePicture.h"
#include "recipe/RecipeSchema.h"

namespace {
constexpr int kEstimatedColor = RecipeField::EstColor;

void Show(SStaticBitmap* control, const wxBitmap& bitmap) {
    control->SetBitmap(bitmap);
    control->Refresh();
}

// The picture is taken only through the checked accessor: a blob shorter than its sizes say
// falls back to the swatch instead of being read past its end.
bool ShowPicture(SStaticBitmap* control, const BData& recipe) {
    RecipePicture picture;
    if (!GetRecipePicture(recipe, picture)) return false;
    // The image copies the bytes, so the record keeps its own.
    wxImage image(picture.width, picture.height, const_cast<unsigned char*>(picture.rgb), true);
    if (!image.IsOk()) return false;
    wxBitmap bitmap(image.Copy(), 32);
    if (!bitmap.IsOk()) return false;
    Show(control, bitmap);
    return true;
}
}  // namespace

void ShowColorSwatch(wxWindow* panel, const BData& recipe, int colorField) {
    auto* control = panel ? dynamic_cast<SStaticBitmap*>(panel->FindWindow(RecipeField::Image)) : nullptr;
    if (!control) return;
    if (colorField == kEstimatedColor && ShowPicture(control, recipe)) return;
    const int swatch = recipe.GetInt(RecipeField::ColorSwatch);
    const wxBitmap* bitmap = swatch >= 0 ? GetColorChoiceBitmap(swatch) : GetSrmBitmap(recipe.GetDouble(colorField));
    if (bitmap) Show(control, *bitmap);
}
