/*
 * Loads, scales, stores and clears a recipe's picture, and keeps the swatch control as large as
 * what it shows. A chosen file passes through StorePicture, which takes its target size from
 * ScaledPictureSize, and then to ShowPicture, which lays the pane out again only if the control's
 * size changed. Width, height and pixel bytes must change together, because the bytes carry no
 * dimensions of their own.
 */
#include "recipe_editor/RecipePictureButtons.h"

#include <wx/image.h>
#include <wx/log.h>

#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/Questions.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SStaticBitmap.h"
#include "documents/LastFileFolder.h"
#include "documents/ShowColorSwatch.h"
#include "recipe/RecipeSchema.h"

namespace recipe_picture {
namespace {
namespace R = RecipeField;
constexpr int kLandscapeWidth = 10000;  // per cent of the stored width
constexpr int kPortraitHeight = 17000;  // per cent of the stored height
constexpr int kOpenFileCommand = 7362;
constexpr int kPictureFilesText = 7866;
constexpr int kSwatchMargin = 4;  // the control draws its bitmap 2 pixels in

// Every image format the toolkit can read, registered once.
void RegisterPictureFormats() {
    static const bool registered = [] {
        wxInitAllImageHandlers();
        return true;
    }();
    (void)registered;
}

void ShowPicture(SPanel* pane, const BData& recipe) {
    if (pane && ShowSwatchOrPicture(pane, recipe)) pane->Layout();
}
}  // namespace

bool ShowSwatchOrPicture(wxWindow* pane, const BData& recipe) {
    // The control is refreshed first, because its size is then taken from the bitmap it holds: 96
    // x 72 pixels need a control of 100 x 76.
    ShowColorSwatch(pane, recipe, R::EstColor);
    auto* swatch = pane ? dynamic_cast<SStaticBitmap*>(pane->FindWindow(R::Image)) : nullptr;
    if (!swatch || !swatch->bitmap.IsOk()) return false;
    const wxSize size = swatch->bitmap.GetSize() + wxSize(kSwatchMargin, kSwatchMargin);
    if (swatch->GetMinSize() == size) return false;
    swatch->SetMinSize(size);
    return true;
}

std::optional<PictureSize> ScaledPictureSize(int width, int height) {
    if (width <= 0 || height <= 0) return std::nullopt;
    const bool landscape = height < width;
    // The factor is a whole per cent, rounded down: 1600 x 1200 gives 10000 / 1600 = 6 and so 96 x
    // 72. A square picture follows the portrait rule, and a small one is enlarged: 50 x 40 gives
    // 200 per cent, 100 x 80.
    const int factor = landscape ? kLandscapeWidth / width : kPortraitHeight / height;
    const PictureSize size{factor * width / 100, factor * height / 100};
    // A thin picture can lose its short side: 5000 x 20 gives 2 per cent, and 2 * 20 / 100 is 0.
    if (size.width <= 0 || size.height <= 0) return std::nullopt;
    return size;
}

bool StorePicture(BData& recipe, const wxImage& image) {
    if (!image.IsOk()) return false;
    const std::optional<PictureSize> size = ScaledPictureSize(image.GetWidth(), image.GetHeight());
    if (!size) return false;
    const wxImage scaled = image.Scale(size->width, size->height, wxIMAGE_QUALITY_HIGH);
    if (!scaled.IsOk()) return false;
    recipe.SetInt(R::ImageWidth, size->width);
    recipe.SetInt(R::ImageHeight, size->height);
    // wxImage keeps three bytes per pixel, red, green and blue, so a 96 x 72 picture takes 20736
    // bytes.
    recipe.SetBlob(R::Image, scaled.GetData(), size->width * size->height * 3);
    return true;
}

bool OnLoadPicture(int, SPanel* pane, BData* recipe) {
    if (!recipe) return true;
    const FileChoice choice = AskFileChoice(QuestionKind::OpenFile, ResourceMenuName(kOpenFileCommand),
                                            ResourceText(kPictureFilesText), GetLastFileFolder(), pane, "filedlg");
    SetLastFileFolder(choice.folder);
    if (!choice.ok) return true;
    wxImage image;
    {
        const wxLogNull quiet;  // an unreadable file is ignored, not reported
        RegisterPictureFormats();
        if (!image.LoadFile(choice.path, wxBITMAP_TYPE_ANY)) return true;
    }
    if (StorePicture(*recipe, image)) ShowPicture(pane, *recipe);
    return true;
}

bool OnClearPicture(int, SPanel* pane, BData* recipe) {
    if (!recipe) return true;
    // With the picture gone the control falls back to the colour swatch, which may differ in size,
    // hence the ShowPicture call at the end.
    recipe->SetBlob(R::Image, nullptr, 0);
    recipe->SetInt(R::ImageWidth, 0);
    recipe->SetInt(R::ImageHeight, 0);
    ShowPicture(pane, *recipe);
    return true;
}

}  // namespace recipe_picture
