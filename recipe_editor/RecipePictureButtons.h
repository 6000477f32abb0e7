#pragma once
#include <optional>

class BData;
class SPanel;
class wxImage;
class wxWindow;

// The recipe's own picture, shown in place of its colour swatch: loaded from a file and scaled
// down to swatch size, or cleared.
namespace recipe_picture {

struct PictureSize {
    int width = 0;
    int height = 0;
};

// The stored size of a picture of width x height pixels, in whole-number steps: a landscape
// picture becomes about 100 pixels wide, any other about 170 high. Nothing when a side would be
// 0: a picture too large for the rule (wider than 10000 pixels in landscape, higher than 17000
// otherwise), a very thin one, or an empty one.
std::optional<PictureSize> ScaledPictureSize(int width, int height);

// The image scaled to that size into the recipe's picture fields; false (and the recipe
// unchanged) when it has no such size.
bool StorePicture(BData& recipe, const wxImage& image);

// The recipe's swatch control (7257) of the pane shows the picture, or else the swatch, at the
// size of what it shows; true when its size changed and the pane is to be laid out again.
bool ShowSwatchOrPicture(wxWindow* pane, const BData& recipe);

// Asks for a picture file starting in the last file folder, which then becomes the folder the
// dialog ended in; a file that does not load as a picture of a storable size changes nothing
// and is not reported.
bool OnLoadPicture(int controlId, SPanel* pane, BData* recipe);
bool OnClearPicture(int controlId, SPanel* pane, BData* recipe);

}  // namespace recipe_picture
