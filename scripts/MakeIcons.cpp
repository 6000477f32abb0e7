// Draws the program's icon images: the command, record-type, status and colour icons at 16, 24,
// 32 and 48 pixels, the colour swatches and the busy indicator, and makes the brew-day alarm
// sound and the start-up picture beside them. Every image is made here from simple shapes and the sound from sine tones;
// run it after changing a drawing and check the files in:
//   kw_make_icons resources/icons/
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <vector>
#include <wx/anidecod.h>
#include <wx/image.h>
#include <wx/imaggif.h>
#include <wx/init.h>
#include <wx/palette.h>
#include <wx/wfstream.h>

namespace {
// Channels run from 0 to 255. They are ints, so Red can compute them and Render can sum them
// without wrapping at 255.
struct Colour {
    int r, g, b;
};

// Shapes live in a unit square (0, 0 top left to 1, 1); a shape answers whether a point is inside.
using Shape = std::function<bool(double x, double y)>;
// A list of layers runs from back to front: the first is the ground and the last lies on top.
// Changing the order changes the picture.
struct Layer {
    Shape shape;
    Colour colour;
};

// Compares squared distances, so no root is needed, and the rim counts as inside. For a circle at
// (0.5, 0.5) with radius 0.46, the point (0.5, 0.9) gives 0.16 against 0.2116 and is inside.
Shape Circle(double cx, double cy, double r) {
    return [=](double x, double y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; };
}
Shape Ring(double cx, double cy, double r, double width) {
    return [=](double x, double y) {
        const double d = std::hypot(x - cx, y - cy);
        return d <= r && d >= r - width;
    };
}
// The corners must come in rising order, x0 <= x1 and y0 <= y1; swapped ones give a box that holds
// no point.
Shape Box(double x0, double y0, double x1, double y1) {
    return [=](double x, double y) { return x >= x0 && x <= x1 && y >= y0 && y <= y1; };
}
// The points are joined in the order given and the last is joined to the first, so the outline
// needs no repeated end point. The lambda keeps its own copy of them. With no points the loop
// doesn't run and nothing is inside.
Shape Polygon(std::vector<std::pair<double, double>> points) {
    return [points](double x, double y) {
        bool inside = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const auto [xi, yi] = points[i];
            const auto [xj, yj] = points[j];
            // Each edge that crosses the point's height to the right of it flips the answer, so an
            // odd count means inside. For the triangle (0.5, 0.25), (0.85, 0.75), (0.15, 0.75) and
            // the point (0.5, 0.5), the crossings lie at 0.675 and 0.325; only the first is to the
            // right, so the point is inside. The first test is false for a level edge, which keeps
            // yj - yi from being zero in the division.
            if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
        }
        return inside;
    };
}
// A stroke of the given width from one point to another.
Shape Line(double x0, double y0, double x1, double y1, double width) {
    return [=](double x, double y) {
        const double dx = x1 - x0, dy = y1 - y0;
        // t is the place on the segment nearest to the point, 0 at the start and 1 at the end.
        // Clamping it gives round ends that reach half the width past both points: on the stroke
        // from (0.25, 0.5) to (0.75, 0.5) of width 0.14, the point (0.8, 0.5) gives t = 1.1,
        // clamped to 1, and a distance of 0.05 within 0.07. The two ends must differ, as their
        // squared distance is the divisor.
        const double t = std::clamp(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= width / 2;
    };
}
// Cuts b out of a, b's border included. The padlock's shackle is a ring made this way, with a box
// taking away its lower half. Both shapes are captured by copy, so results can be nested freely.
Shape Without(Shape a, Shape b) {
    return [=](double x, double y) { return a(x, y) && !b(x, y); };
}

// Each layer covers the ones below it; edges are smoothed by sampling 4 x 4 points per pixel.
wxImage Render(const std::vector<Layer>& layers, int size) {
    wxImage image(size, size);
    // The alpha channel has to exist before SetAlpha can write to it.
    image.InitAlpha();
    constexpr int kSamples = 4;
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    // Samples sit at the middle of their quarter of a pixel, at 0.125, 0.375,
                    // 0.625 and 0.875. Dividing by size brings them into the unit square, so one
                    // drawing serves all the sizes.
                    const double x = (px + (sx + 0.5) / kSamples) / size;
                    const double y = (py + (sy + 0.5) / kSamples) / size;
                    // Searches from the top layer down and stops at the first hit, so a sample
                    // takes one colour and hidden layers add nothing.
                    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer)
                        if (layer->shape(x, y)) {
                            r += layer->colour.r, g += layer->colour.g, b += layer->colour.b, a += 1;
                            break;
                        }
                }
            const int n = kSamples * kSamples;
            // The colour is the mean over the covered samples alone, and coverage goes into the
            // alpha. Dividing by n instead would darken the edges. With 8 of 16 samples in kRed
            // the pixel stays (210, 40, 40) and its alpha is 128. The tests on a avoid dividing by
            // zero where nothing covers the pixel.
            image.SetRGB(px, py, a ? r / a : 0, a ? g / a : 0, a ? b / a : 0);
            image.SetAlpha(px, py, static_cast<unsigned char>(255.0 * a / n + 0.5));
        }
    return image;
}

constexpr Colour kWhite{255, 255, 255}, kDark{60, 60, 60}, kGrey{130, 130, 130}, kRed{210, 40, 40},
    kGreen{40, 160, 60}, kYellow{240, 200, 40}, kBlue{50, 110, 200}, kBrown{140, 90, 40}, kTan{215, 175, 110},
    kGold{220, 170, 40};

// The colour of whole SRM 0 to 35; darker colours take the last.
constexpr Colour kSrm[] = {
    {0xF8, 0xFA, 0xF5}, {0xF3, 0xF9, 0xC8}, {0xF8, 0xF7, 0x96}, {0xF6, 0xF5, 0x78}, {0xEC, 0xE6, 0x64},
    {0xE0, 0xD0, 0x50}, {0xD5, 0xBC, 0x32}, {0xC9, 0xA7, 0x32}, {0xBF, 0x92, 0x3B}, {0xBE, 0x8C, 0x3A},
    {0xBF, 0x81, 0x3A}, {0xBE, 0x7C, 0x37}, {0xBF, 0x71, 0x38}, {0xBC, 0x67, 0x33}, {0xB2, 0x60, 0x33},
    {0xA5, 0x59, 0x36}, {0x98, 0x53, 0x36}, {0x8D, 0x4C, 0x32}, {0x7C, 0x45, 0x2D}, {0x6B, 0x3A, 0x1E},
    {0x5D, 0x34, 0x1A}, {0x4E, 0x2A, 0x0C}, {0x4A, 0x27, 0x27}, {0x36, 0x1F, 0x1B}, {0x26, 0x17, 0x16},
    {0x26, 0x17, 0x16}, {0x19, 0x10, 0x0F}, {0x19, 0x10, 0x0F}, {0x12, 0x0D, 0x0C}, {0x10, 0x0B, 0x0A},
    {0x10, 0x0B, 0x0A}, {0x0E, 0x09, 0x08}, {0x0D, 0x09, 0x08}, {0x0C, 0x09, 0x07}, {0x08, 0x07, 0x07},
    {0x08, 0x07, 0x07},
};
// The table has 36 entries, so the upper limit must follow its length if colours are added. A
// negative number takes the first entry.
Colour Srm(int n) { return kSrm[std::clamp(n, 0, 35)]; }
// White wines and meads, pale straw to deep gold.
Colour White(int n) {
    constexpr Colour kWhites[] = {{250, 250, 235}, {248, 245, 210}, {245, 238, 180},
                                  {240, 228, 150}, {232, 212, 120}, {222, 192, 90}};
    // Counts from 0, unlike Red, which counts from 1; callers numbering their files from 1 have to
    // subtract one.
    return kWhites[std::clamp(n, 0, 5)];
}
// Rosé to deep red, 1 to 12.
Colour Red(int n) {
    // t goes from 0 at n = 1 to 1 at n = 12, so the result runs from (245, 190, 190) to (90, 10,
    // 30). The clamp keeps the channels between those ends for other numbers.
    const double t = (std::clamp(n, 1, 12) - 1) / 11.0;
    return {static_cast<int>(245 - t * 155), static_cast<int>(190 - t * 180), static_cast<int>(190 - t * 160)};
}

// A glass of the colour with a white head.
std::vector<Layer> Glass(Colour colour) {
    const std::vector<std::pair<double, double>> outer = {{0.18, 0.08}, {0.82, 0.08}, {0.72, 0.94}, {0.28, 0.94}};
    const std::vector<std::pair<double, double>> inner = {{0.25, 0.14}, {0.75, 0.14}, {0.67, 0.88}, {0.33, 0.88}};
    // The smaller polygon on top of the dark one leaves the rim of the glass. The head comes last
    // because it has to cover the top of the drink.
    return {{Polygon(outer), kDark}, {Polygon(inner), colour}, {Box(0.24, 0.14, 0.76, 0.26), kWhite}};
}
// The two strokes share the point (0.43, 0.7), and their round ends close the corner there.
std::vector<Layer> Tick(Colour colour, Colour mark) {
    return {{Circle(0.5, 0.5, 0.46), colour},
            {Line(0.26, 0.52, 0.43, 0.7, 0.13), mark},
            {Line(0.43, 0.7, 0.75, 0.3, 0.13), mark}};
}
std::vector<Layer> Cross(Colour colour, Colour mark) {
    return {{Circle(0.5, 0.5, 0.46), colour},
            {Line(0.3, 0.3, 0.7, 0.7, 0.13), mark},
            {Line(0.7, 0.3, 0.3, 0.7, 0.13), mark}};
}
std::vector<Layer> Floppy(Colour colour) {
    return {{Box(0.1, 0.1, 0.9, 0.9), colour},
            {Box(0.25, 0.1, 0.75, 0.38), kWhite},
            {Box(0.58, 0.15, 0.68, 0.33), kDark},
            {Box(0.22, 0.55, 0.78, 0.9), {230, 230, 230}}};
}
// The colour given applies to the tab and the back; the front is a fixed yellow drawn over them.
std::vector<Layer> Folder(Colour colour) {
    return {{Box(0.08, 0.2, 0.45, 0.35), colour}, {Box(0.08, 0.3, 0.92, 0.85), colour},
            {Box(0.08, 0.4, 0.92, 0.85), {250, 215, 90}}};
}
std::vector<Layer> Arrow(bool right) {
    // The arrow is laid out pointing right, and the left one is its mirror image, each x becoming
    // 1 - x.
    auto x = [right](double v) { return right ? v : 1 - v; };
    // Mirroring swaps the box's left and right sides: 0.1 and 0.55 become 0.9 and 0.45. Box needs
    // them in rising order, hence the min and max. The polygon needs no such care, as its test
    // doesn't depend on the direction of its outline.
    return {{Polygon({{x(0.5), 0.15}, {x(0.92), 0.5}, {x(0.5), 0.85}}), kBlue}, {Box(std::min(x(0.1), x(0.55)), 0.38, std::max(x(0.1), x(0.55)), 0.62), kBlue}};
}
// Takes the list by value and appends to that copy. The badge must be the last three layers, so
// that it lies over the base in the lower right corner.
std::vector<Layer> WithPlus(std::vector<Layer> base) {
    base.push_back({Circle(0.78, 0.78, 0.2), kGreen});
    base.push_back({Line(0.66, 0.78, 0.9, 0.78, 0.08), kWhite});
    base.push_back({Line(0.78, 0.66, 0.78, 0.9, 0.08), kWhite});
    return base;
}

// file is the bare name; main adds the pixel size and the extension, so "Hops" becomes Hops16.png,
// Hops24.png and so on.
struct Icon {
    wxString file;
    std::vector<Layer> layers;
};

// The whole list is built anew at each call. Names have to differ: of two icons with one name,
// main would write the second over the first, while IconLayers would return the first.
std::vector<Icon> Icons() {
    std::vector<Icon> icons = {
        {"SortUp", {{Polygon({{0.5, 0.25}, {0.85, 0.75}, {0.15, 0.75}}), kGrey}}},
        {"SortDown", {{Polygon({{0.15, 0.25}, {0.85, 0.25}, {0.5, 0.75}}), kGrey}}},
        {"StatusError", Cross(kRed, kWhite)},
        {"StatusValid", Tick(kGreen, kWhite)},
        {"StatusWarning",
         {{Polygon({{0.5, 0.05}, {0.97, 0.92}, {0.03, 0.92}}), kYellow},
          {Line(0.5, 0.32, 0.5, 0.62, 0.11), kDark},
          {Circle(0.5, 0.77, 0.06), kDark}}},
        {"RecipeLocked",
         {{Without(Ring(0.5, 0.42, 0.26, 0.09), Box(0, 0.42, 1, 1)), kGrey},
          {Box(0.24, 0.4, 0.76, 0.44), kGrey},
          {Box(0.18, 0.44, 0.82, 0.92), kGold},
          {Circle(0.5, 0.62, 0.07), kDark},
          {Box(0.47, 0.62, 0.53, 0.8), kDark}}},
        // Record types.
        {"Recipe",
         {{Box(0.18, 0.06, 0.82, 0.94), kDark},
          {Box(0.22, 0.1, 0.78, 0.9), kWhite},
          {Box(0.3, 0.25, 0.7, 0.31), kGrey},
          {Box(0.3, 0.42, 0.7, 0.48), kGrey},
          {Box(0.3, 0.59, 0.6, 0.65), kGrey}}},
        {"Hops",
         {{Circle(0.5, 0.3, 0.2), {90, 170, 60}},
          {Circle(0.36, 0.52, 0.2), {110, 190, 70}},
          {Circle(0.64, 0.52, 0.2), {110, 190, 70}},
          {Circle(0.5, 0.72, 0.2), {130, 205, 80}},
          {Line(0.5, 0.02, 0.5, 0.14, 0.06), kBrown}}},
        {"Grain",
         {{Circle(0.3, 0.35, 0.2), kTan}, {Circle(0.68, 0.32, 0.2), kTan}, {Circle(0.5, 0.68, 0.22), {200, 155, 90}}}},
        {"Extract",
         {{Box(0.22, 0.25, 0.78, 0.92), kBrown}, {Box(0.3, 0.1, 0.7, 0.25), kGrey}, {Box(0.3, 0.45, 0.7, 0.7), kTan}}},
        {"Sugar", {{Box(0.12, 0.45, 0.5, 0.85), kGrey}, {Box(0.15, 0.48, 0.47, 0.82), kWhite},
                   {Box(0.5, 0.3, 0.88, 0.7), kGrey}, {Box(0.53, 0.33, 0.85, 0.67), kWhite}}},
        // A jar of honey with its lid and a dipper standing in it.
        {"Honey",
         {{Line(0.72, 0.04, 0.58, 0.4, 0.07), kBrown},
          {Circle(0.74, 0.08, 0.07), kBrown},
          {Box(0.22, 0.2, 0.78, 0.3), kBrown},
          {Polygon({{0.2, 0.3}, {0.8, 0.3}, {0.88, 0.45}, {0.84, 0.94}, {0.16, 0.94}, {0.12, 0.45}}), kDark},
          {Polygon({{0.24, 0.34}, {0.76, 0.34}, {0.82, 0.46}, {0.79, 0.89}, {0.21, 0.89}, {0.18, 0.46}}), {235, 165, 30}},
          {Box(0.24, 0.52, 0.76, 0.68), {250, 215, 120}}}},
        {"Juice", {{Circle(0.5, 0.55, 0.38), {245, 150, 30}}, {Circle(0.5, 0.55, 0.3), {255, 190, 70}}}},
        {"Fruit", {{Circle(0.5, 0.58, 0.36), {200, 30, 60}}, {Polygon({{0.5, 0.22}, {0.8, 0.05}, {0.65, 0.3}}), kGreen}}},
        {"Misc", {{Polygon({{0.5, 0.05}, {0.95, 0.5}, {0.5, 0.95}, {0.05, 0.5}}), {150, 80, 180}}}},
        {"Water", {{Circle(0.5, 0.62, 0.3), kBlue}, {Polygon({{0.5, 0.05}, {0.78, 0.5}, {0.22, 0.5}}), kBlue}}},
        {"Yeast",
         {{Circle(0.35, 0.4, 0.22), {235, 220, 170}}, {Circle(0.65, 0.6, 0.25), {225, 205, 150}},
          {Ring(0.65, 0.6, 0.25, 0.05), kBrown}, {Ring(0.35, 0.4, 0.22, 0.05), kBrown}}},
        {"Style",
         {{Polygon({{0.3, 0.5}, {0.45, 0.5}, {0.38, 0.95}, {0.25, 0.85}}), kRed},
          {Polygon({{0.55, 0.5}, {0.7, 0.5}, {0.75, 0.85}, {0.62, 0.95}}), kRed},
          {Circle(0.5, 0.38, 0.3), kGold},
          {Circle(0.5, 0.38, 0.18), {250, 215, 90}}}},
        {"Equipment",
         {{Box(0.15, 0.3, 0.85, 0.9), kGrey}, {Box(0.1, 0.25, 0.9, 0.32), kDark}, {Ring(0.5, 0.25, 0.15, 0.06), kDark}}},
        {"Mash",
         {{Box(0.15, 0.15, 0.85, 0.9), kBrown}, {Box(0.15, 0.35, 0.85, 0.4), kDark}, {Box(0.15, 0.65, 0.85, 0.7), kDark}}},
        {"Shop",
         {{Polygon({{0.05, 0.2}, {0.9, 0.2}, {0.78, 0.62}, {0.2, 0.62}}), kBlue},
          {Circle(0.3, 0.82, 0.1), kDark},
          {Circle(0.7, 0.82, 0.1), kDark}}},
        {"Folder", Folder(kGold)},
        {"Notes",
         {{Box(0.18, 0.08, 0.82, 0.92), kGrey},
          {Box(0.22, 0.12, 0.78, 0.88), kWhite},
          {Box(0.3, 0.3, 0.7, 0.36), kDark},
          {Box(0.3, 0.48, 0.7, 0.54), kDark},
          {Box(0.3, 0.66, 0.6, 0.72), kDark}}},
        {"Carbonation", {{Ring(0.35, 0.65, 0.22, 0.08), kBlue}, {Ring(0.65, 0.35, 0.18, 0.08), kBlue},
                         {Ring(0.72, 0.78, 0.12, 0.07), kBlue}}},
        {"Age",
         {{Circle(0.5, 0.5, 0.45), kDark},
          {Circle(0.5, 0.5, 0.38), kWhite},
          {Line(0.5, 0.5, 0.5, 0.22, 0.08), kDark},
          {Line(0.5, 0.5, 0.7, 0.6, 0.08), kDark}}},
        // Commands of the views.
        {"Close", {{Line(0.2, 0.2, 0.8, 0.8, 0.14), kGrey}, {Line(0.8, 0.2, 0.2, 0.8, 0.14), kGrey}}},
        {"Ok", Tick(kGreen, kWhite)},
        {"Cancel", Cross(kGrey, kWhite)},
        {"Save", Floppy(kBlue)},
        {"SaveAs", WithPlus(Floppy(kBlue))},
        {"SaveAsNew", WithPlus(Floppy(kBrown))},
        {"Open", WithPlus(Folder(kGold))},
        {"Preview", {{Ring(0.42, 0.42, 0.3, 0.09), kDark}, {Circle(0.42, 0.42, 0.21), {210, 230, 250}},
                     {Line(0.62, 0.62, 0.9, 0.9, 0.14), kDark}}},
        {"Print",
         {{Box(0.25, 0.05, 0.75, 0.42), kDark},
          {Box(0.29, 0.09, 0.71, 0.42), kWhite},
          {Box(0.06, 0.36, 0.94, 0.76), kGrey},
          {Circle(0.82, 0.47, 0.05), kGreen},
          {Box(0.2, 0.6, 0.8, 0.96), kDark},
          {Box(0.24, 0.62, 0.76, 0.92), kWhite},
          {Box(0.32, 0.7, 0.68, 0.74), kGrey},
          {Box(0.32, 0.8, 0.6, 0.84), kGrey}}},
        // A calendar page with today's day marked.
        {"Today",
         {{Box(0.08, 0.12, 0.92, 0.94), kDark},
          {Box(0.12, 0.16, 0.88, 0.9), kWhite},
          {Box(0.08, 0.12, 0.92, 0.34), kRed},
          {Box(0.26, 0.03, 0.34, 0.22), kDark},
          {Box(0.66, 0.03, 0.74, 0.22), kDark},
          {Box(0.2, 0.44, 0.34, 0.58), kGrey},
          {Box(0.43, 0.44, 0.57, 0.58), kGrey},
          {Box(0.66, 0.44, 0.8, 0.58), kGrey},
          {Box(0.2, 0.67, 0.34, 0.81), kGrey},
          {Box(0.41, 0.65, 0.59, 0.83), kBlue},
          {Box(0.66, 0.67, 0.8, 0.81), kGrey}}},
        {"Back", Arrow(false)},
        {"Forward", Arrow(true)},
        {"New", WithPlus({{Box(0.15, 0.08, 0.75, 0.92), kGrey}, {Box(0.19, 0.12, 0.71, 0.88), kWhite}})},
        {"Add", {{Circle(0.5, 0.5, 0.44), kGreen}, {Line(0.25, 0.5, 0.75, 0.5, 0.14), kWhite},
                 {Line(0.5, 0.25, 0.5, 0.75, 0.14), kWhite}}},
        {"Delete", Cross(kRed, kWhite)},
        {"Edit", {{Line(0.2, 0.8, 0.78, 0.22, 0.2), kGold}, {Polygon({{0.1, 0.9}, {0.14, 0.7}, {0.3, 0.86}}), kDark},
                  {Line(0.72, 0.28, 0.84, 0.16, 0.2), kRed}}},
        {"MoveUp", {{Polygon({{0.5, 0.12}, {0.88, 0.6}, {0.12, 0.6}}), kBlue}, {Box(0.38, 0.55, 0.62, 0.9), kBlue}}},
        {"MoveDown", {{Polygon({{0.12, 0.4}, {0.88, 0.4}, {0.5, 0.88}}), kBlue}, {Box(0.38, 0.1, 0.62, 0.45), kBlue}}},
        {"Options", {{Ring(0.5, 0.5, 0.42, 0.14), kGrey}, {Circle(0.5, 0.5, 0.12), kGrey},
                     {Box(0.44, 0.02, 0.56, 0.98), kGrey}, {Box(0.02, 0.44, 0.98, 0.56), kGrey}}},
        {"EquipSetup", {{Box(0.15, 0.3, 0.85, 0.9), kGrey}, {Box(0.1, 0.25, 0.9, 0.32), kDark},
                        {Ring(0.72, 0.72, 0.22, 0.1), kBlue}}},
        {"AddOns", WithPlus({{Box(0.1, 0.25, 0.7, 0.85), kBrown}, {Box(0.1, 0.15, 0.7, 0.3), kTan}})},
        {"Color", {{Circle(0.35, 0.4, 0.25), kRed}, {Circle(0.65, 0.4, 0.25), kGold}, {Circle(0.5, 0.68, 0.25), kBlue}}},
        {"MashStep", {{Polygon({{0.1, 0.9}, {0.1, 0.65}, {0.4, 0.65}, {0.4, 0.4}, {0.65, 0.4}, {0.65, 0.15},
                                {0.9, 0.15}, {0.9, 0.9}}), kBrown}}},
        {"StepTemperature", {{Box(0.42, 0.08, 0.58, 0.7), kGrey}, {Box(0.46, 0.35, 0.54, 0.7), kRed},
                             {Circle(0.5, 0.78, 0.16), kRed}}},
        {"StepDecoction", {{Box(0.18, 0.25, 0.82, 0.7), kGrey}, {Box(0.12, 0.2, 0.88, 0.27), kDark},
                           {Polygon({{0.3, 0.95}, {0.4, 0.75}, {0.5, 0.9}, {0.6, 0.75}, {0.7, 0.95}}), {240, 120, 30}}}},
        // Commands of the menus, the command tree and the button groups.
        {"Cut", {{Ring(0.3, 0.75, 0.15, 0.07), kDark}, {Ring(0.7, 0.75, 0.15, 0.07), kDark},
                 {Line(0.38, 0.62, 0.72, 0.08, 0.08), kGrey}, {Line(0.62, 0.62, 0.28, 0.08, 0.08), kGrey}}},
        {"Copy", {{Box(0.08, 0.08, 0.62, 0.7), kGrey}, {Box(0.12, 0.12, 0.58, 0.66), kWhite},
                  {Box(0.38, 0.3, 0.92, 0.92), kGrey}, {Box(0.42, 0.34, 0.88, 0.88), kWhite}}},
        {"Paste", {{Box(0.15, 0.12, 0.85, 0.94), kBrown}, {Box(0.22, 0.22, 0.78, 0.88), kWhite},
                   {Box(0.35, 0.05, 0.65, 0.2), kGrey}}},
        {"Undo", {{Without(Ring(0.55, 0.58, 0.32, 0.12), Box(0.0, 0.58, 0.55, 1.0)), kBlue},
                  {Polygon({{0.05, 0.58}, {0.4, 0.58}, {0.22, 0.85}}), kBlue}}},
        {"Redo", {{Without(Ring(0.45, 0.58, 0.32, 0.12), Box(0.45, 0.58, 1.0, 1.0)), kBlue},
                  {Polygon({{0.6, 0.58}, {0.95, 0.58}, {0.78, 0.85}}), kBlue}}},
        {"Help", {{Circle(0.5, 0.5, 0.46), kBlue}, {Without(Ring(0.5, 0.36, 0.17, 0.09), Box(0.0, 0.36, 0.5, 0.6)), kWhite},
                  {Box(0.45, 0.5, 0.55, 0.64), kWhite}, {Circle(0.5, 0.77, 0.07), kWhite}}},
        {"Web", {{Circle(0.5, 0.5, 0.44), kBlue}, {Ring(0.5, 0.5, 0.2, 0.06), kWhite},
                 {Box(0.06, 0.47, 0.94, 0.53), kWhite}, {Box(0.47, 0.06, 0.53, 0.94), kWhite}}},
        {"Tools", {{Line(0.2, 0.8, 0.62, 0.38, 0.16), kGrey}, {Without(Circle(0.7, 0.3, 0.24), Box(0.62, 0.05, 0.78, 0.3)), kDark}}},
        // The ribbon: its first tab, and the switches of its look, its tabs and its navigation bar.
        {"Home", {{Polygon({{0.5, 0.06}, {0.96, 0.48}, {0.04, 0.48}}), kRed}, {Box(0.16, 0.44, 0.84, 0.94), kTan},
                  {Box(0.42, 0.62, 0.6, 0.94), kBrown}, {Box(0.22, 0.54, 0.36, 0.68), kWhite}}},
        {"RibbonCompact", {{Box(0.04, 0.22, 0.96, 0.78), kDark}, {Box(0.08, 0.26, 0.92, 0.74), kWhite},
                           {Box(0.14, 0.38, 0.3, 0.62), kBlue}, {Box(0.34, 0.38, 0.5, 0.62), kBlue},
                           {Box(0.54, 0.38, 0.7, 0.62), kGreen}, {Box(0.74, 0.38, 0.88, 0.62), kGold}}},
        {"RibbonTabs", {{Box(0.04, 0.1, 0.34, 0.34), kBlue}, {Box(0.36, 0.16, 0.64, 0.34), kGrey},
                        {Box(0.66, 0.16, 0.94, 0.34), kGrey}, {Box(0.04, 0.32, 0.96, 0.9), kDark},
                        {Box(0.08, 0.36, 0.92, 0.86), kWhite}, {Box(0.16, 0.5, 0.84, 0.58), kGrey},
                        {Box(0.16, 0.66, 0.6, 0.74), kGrey}}},
        {"NavigationBar", {{Box(0.04, 0.2, 0.96, 0.66), kGrey}, {Box(0.08, 0.24, 0.92, 0.62), kWhite},
                           {Polygon({{0.14, 0.43}, {0.34, 0.29}, {0.34, 0.57}}), kBlue},
                           {Polygon({{0.58, 0.43}, {0.38, 0.29}, {0.38, 0.57}}), kBlue},
                           {Circle(0.7, 0.43, 0.07), kDark}, {Circle(0.84, 0.43, 0.07), kDark},
                           {Box(0.04, 0.76, 0.96, 0.84), kDark}}},
        // The program's windows: a brew kettle with its handles and a band of beer colour.
        {"Kettlewise", {{Box(0.02, 0.36, 0.98, 0.46), kDark}, {Box(0.12, 0.2, 0.88, 0.94), kGrey},
                        {Box(0.08, 0.16, 0.92, 0.24), kDark}, {Box(0.12, 0.52, 0.88, 0.8), kGold},
                        {Box(0.44, 0.06, 0.56, 0.16), kDark}}},
    };
    for (int n = 0; n <= 5; ++n) icons.push_back({wxString::Format("ColorWhite%d", n), Glass(White(n))});
    for (int n = 1; n <= 12; ++n) icons.push_back({wxString::Format("ColorRed%d", n), Glass(Red(n))});
    // The odd numbers 1 to 29 give fifteen icons; 30 falls outside that step and is added by
    // itself below.
    for (int srm = 1; srm <= 29; srm += 2)
        icons.push_back({wxString::Format("ColorSrm%d", srm), Glass(Srm(srm))});
    icons.push_back({"ColorSrm30", Glass(Srm(30))});
    return icons;
}

// Reports a failure and returns false instead of stopping, which lets main go on with the
// remaining images.
bool Save(const wxImage& image, const wxString& path) {
    if (image.SaveFile(path, wxBITMAP_TYPE_PNG)) return true;
    std::fprintf(stderr, "cannot write %s\n", static_cast<const char*>(path.utf8_str()));
    return false;
}

// Swatches are drawn at three times the size they are shown.
constexpr int kSwatch = 48;
wxImage FlatSwatch(Colour colour) {
    // The border is 0.04 of the side, just under 2 pixels of the 48.
    return Render({{Box(0, 0, 1, 1), kDark}, {Box(0.04, 0.04, 0.96, 0.96), colour}}, kSwatch);
}

// Eight dots on a circle; the bright one moves on by one each frame.
bool SaveThrobber(const wxString& path, int size) {
    wxImageArray frames;
    for (int frame = 0; frame < 8; ++frame) {
        std::vector<Layer> dots;
        for (int i = 0; i < 8; ++i) {
            // Steps of 45 degrees, with dot 0 at the right. As y grows downwards, rising numbers
            // go clockwise on the screen.
            const double angle = i * M_PI / 4;
            // The dot numbered like the frame gets 60 and the other seven get 190. The threshold
            // and the palette below depend on these two values.
            const int shade = i == frame ? 60 : 190;
            dots.push_back({Circle(0.5 + 0.34 * std::cos(angle), 0.5 + 0.34 * std::sin(angle), 0.11),
                            {shade, shade, shade}});
        }
        // A GIF holds a palette: each pixel becomes a dot shade or the transparent colour.
        const wxImage drawn = Render(dots, size);
        wxImage image(size, size);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // 125 lies midway between 60 and 190, so a pixel goes to the nearer shade.
                const int shade = drawn.GetRed(x, y) < 125 ? 60 : 190;
                // GIF transparency is all or nothing, so the smoothed edge is cut at half
                // coverage: 8 of 16 samples give an alpha of 128 and the pixel is kept, 7 give 112
                // and it becomes transparent.
                if (drawn.GetAlpha(x, y) < 128)
                    image.SetRGB(x, y, 255, 0, 255);
                else
                    image.SetRGB(x, y, shade, shade, shade);
            }
        // Read down the columns, the entries are (255, 0, 255), (60, 60, 60) and (190, 190, 190),
        // the same three colours written to the pixels above. A shade changed there has to be
        // changed here too, and the mask colour must stay equal to the first entry.
        const unsigned char red[] = {255, 60, 190}, green[] = {0, 60, 190}, blue[] = {255, 60, 190};
        image.SetPalette(wxPalette(3, red, green, blue));
        image.SetMaskColour(255, 0, 255);
        frames.Add(image);
    }
    wxFileOutputStream out(path);
    // Each frame lasts 100 ms, so the eight of them make one turn in 0.8 seconds.
    return out.IsOk() && wxGIFHandler().SaveAnimation(frames, &out, false, 100);
}

// Returns a copy, because the list from Icons() ends with the loop. An unknown name gives no
// layers; Render turns that into a fully transparent image, and pasting it changes nothing.
std::vector<Layer> IconLayers(const wxString& file) {
    for (const Icon& icon : Icons())
        if (icon.file == file) return icon.layers;
    return {};
}

// Draws the picture over the image at (left, top) through the picture's alpha.
void Paste(wxImage& image, const wxImage& picture, int left, int top) {
    // There is no clipping, so the picture must lie wholly within the image. The 200-pixel glass
    // at (40, 20) ends at (240, 220), inside the 520 x 240 window.
    for (int y = 0; y < picture.GetHeight(); ++y)
        for (int x = 0; x < picture.GetWidth(); ++x) {
            const double a = picture.GetAlpha(x, y) / 255.0;
            // Weighs the two channels by the alpha, and the added 0.5 rounds to the nearest value
            // before the cast cuts off the fraction. At alpha 128, 210 over 250 gives 230.
            auto mix = [a](int under, int over) { return static_cast<unsigned char>(under * (1 - a) + over * a + 0.5); };
            const int px = left + x, py = top + y;
            image.SetRGB(px, py, mix(image.GetRed(px, py), picture.GetRed(x, y)),
                         mix(image.GetGreen(px, py), picture.GetGreen(x, y)),
                         mix(image.GetBlue(px, py), picture.GetBlue(x, y)));
        }
}

// The start-up window: a glass of pale ale and a few hop cones on a malt-coloured ground, with a
// sunken trough where the loading gauge (290, 182; 200 x 24) sits.
wxImage Splash() {
    constexpr int kWidth = 520, kHeight = 240;
    wxImage image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        // Dividing by kHeight - 1 makes t exactly 1 on the last row, so the ground runs from (250,
        // 238, 212) at the top to (220, 174, 100) at the bottom.
        const double t = double(y) / (kHeight - 1);
        for (int x = 0; x < kWidth; ++x)
            image.SetRGB(x, y, static_cast<unsigned char>(250 - 30 * t), static_cast<unsigned char>(238 - 64 * t),
                         static_cast<unsigned char>(212 - 112 * t));
    }
    // The ground must be finished first, since Paste mixes with the pixels already there. The
    // pictures are drawn at their final size, not scaled, which keeps their edges smooth.
    Paste(image, Render(Glass(Srm(7)), 200), 40, 20);
    for (const auto& [x, y, size] : {std::tuple{250, 30, 70}, std::tuple{320, 60, 56}, std::tuple{390, 24, 64}})
        Paste(image, Render(IconLayers("Hops"), size), x, y);
    // The trough is the gauge's rectangle with 4 pixels more on each side: 290 - 4 = 286 to 290 +
    // 200 + 4 = 494 across, and 182 - 4 = 178 to 182 + 24 + 4 = 210 down. It has to move with the
    // gauge.
    for (int y = 178; y < 210; ++y)
        for (int x = 286; x < 494; ++x) image.SetRGB(x, y, 120, 84, 40);
    return image;
}

// Little-endian integers, as a WAV file holds them.
void PutLittleEndian(std::string& bytes, uint32_t value, int size) {
    // Appends the lowest byte first: 22050 is 0x5622, so in four bytes it becomes 22 56 00 00.
    // Since bytes are only appended, the order of the calls is the layout of the file.
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The brew-day alarm: two runs of three rising beeps, 16-bit mono PCM at 22,050 Hz. Each beep
// fades in and out over a few milliseconds so that it starts and ends without a click.
bool SaveAlarm(const wxString& path) {
    constexpr int kRate = 22050;
    // Lengths in samples. Multiplying before dividing matters in integers, as 18 / 100 alone would
    // be 0. The results are 3969 for a beep, 1543 for the pause, 220 for the fade in and 441 for
    // the fade out.
    constexpr int kBeep = kRate * 18 / 100, kGap = kRate * 7 / 100, kFadeIn = kRate / 100, kFadeOut = kRate / 50;
    std::vector<int16_t> samples;
    for (int run = 0; run < 2; ++run) {
        for (double tone : {880.0, 1108.7, 1318.5}) {
            for (int i = 0; i < kBeep; ++i) {
                // The smallest of the three wins: the rise from 0 at the start, full volume in the
                // middle, the fall at the end. Sample 110 gets 0.5, sample 220 gets 1, and the
                // last one 1/441.
                const double envelope = std::min({1.0, double(i) / kFadeIn, double(kBeep - i) / kFadeOut});
                const double wave = std::sin(2 * M_PI * tone * i / kRate);
                // A peak of 14000 is well within the 16-bit limit of 32767, so the cast can't
                // overflow.
                samples.push_back(static_cast<int16_t>(std::lround(14000 * envelope * wave)));
            }
            samples.insert(samples.end(), kGap, 0);
        }
        // A fifth of a second of silence follows each run, the last one too.
        samples.insert(samples.end(), kRate / 5, 0);
    }
    // Two bytes per sample. The header states this size ahead of the data, so all samples have to
    // be made first: 41,892 of them, which is 83,784 bytes or about 1.9 seconds.
    const uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
    std::string bytes = "RIFF";
    // The RIFF size leaves out the eight bytes before its end. It counts 4 for "WAVE", 24 for the
    // format chunk, 8 for the data chunk's header and then the data, hence 36 + dataSize.
    PutLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    PutLittleEndian(bytes, 16, 4);          // format chunk size
    PutLittleEndian(bytes, 1, 2);           // PCM
    PutLittleEndian(bytes, 1, 2);           // mono
    PutLittleEndian(bytes, kRate, 4);       // samples per second
    PutLittleEndian(bytes, kRate * 2, 4);   // bytes per second
    PutLittleEndian(bytes, 2, 2);           // bytes per sample
    PutLittleEndian(bytes, 16, 2);          // bits per sample
    bytes += "data";
    PutLittleEndian(bytes, dataSize, 4);
    // The cast keeps the two's-complement bits that the format expects for negative samples: -2 is
    // written as FE FF.
    for (int16_t sample : samples) PutLittleEndian(bytes, static_cast<uint16_t>(sample), 2);
    // Binary mode, because text mode on Windows would put an extra byte before each 0A in the
    // sound data.
    FILE* file = std::fopen(path.utf8_str(), "wb");
    const bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Buffered bytes may reach the disk only on closing, so a failed close counts as a failed
    // write. The file is closed after a short write as well.
    if (file && std::fclose(file) != 0) return false;
    if (!written) std::fprintf(stderr, "cannot write %s\n", static_cast<const char*>(path.utf8_str()));
    return written;
}
}  // namespace

int main(int argc, char** argv) {
    // Starts wxWidgets and shuts it down when main returns, so it has to outlive the image work
    // below.
    wxInitializer toolkit;
    if (argc != 2) {
        std::fprintf(stderr, "usage: kw_make_icons <icons folder>\n");
        return 2;
    }
    // SaveFile finds its PNG writer among the registered handlers, so this must come before the
    // first Save.
    wxInitAllImageHandlers();
    wxString folder = wxString::FromUTF8(argv[1]);
    // File names are joined straight onto the folder, which therefore has to end in a slash.
    // Nothing here creates the folder.
    if (!folder.EndsWith("/")) folder << "/";
    // Combined with &=, which still makes each call after an earlier failure. One run thus reports
    // all the files that could not be written, and ok stays false once it has become so.
    bool ok = true;
    for (const Icon& icon : Icons())
        for (int size : {16, 24, 32, 48}) ok &= Save(Render(icon.layers, size), folder + icon.file + wxString::Format("%d.png", size));
    // Goes one past the colour table, so number 36 has the same colours as 35.
    for (int n = 0; n <= 36; ++n) {
        ok &= Save(FlatSwatch(Srm(n)), folder + wxString::Format("SRM%d.png", n));
        ok &= Save(Render(Glass(Srm(n)), kSwatch), folder + wxString::Format("NSRM%d.png", n));
    }
    // These files count from 1 while White counts from 0, so WHITE1 shows the same colour as the
    // ColorWhite0 icons.
    for (int n = 1; n <= 6; ++n) ok &= Save(FlatSwatch(White(n - 1)), folder + wxString::Format("WHITE%d.png", n));
    for (int n = 1; n <= 12; ++n) ok &= Save(FlatSwatch(Red(n)), folder + wxString::Format("RED%d.png", n));
    for (int size : {16, 24, 32}) ok &= SaveThrobber(folder + wxString::Format("Throbber%d.gif", size), size);
    ok &= SaveAlarm(folder + "alarm.wav");
    ok &= Save(Splash(), folder + "Splash.png");
    // 1 means that something could not be written; a wrong call has already returned 2.
    return ok ? 0 : 1;
}
