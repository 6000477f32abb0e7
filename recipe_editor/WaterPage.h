#pragma once
class BData;
class SPanel;
class wxSizer;

// The water page: the recipe's waters and brewing salts, the mash water's ions and the figures
// derived from them, and the commands that add, edit and delete them.
namespace water_page {

constexpr int kPageTemplate = 8359;

// A mashed recipe (partial mash or all grain) with a sparge volume above zero: its salts are
// dosed into the sparge water too.
bool HasSpargeWater(const BData& recipe);

// The ion and salt texts are long lines and the target's name is shown 25 characters wide: the
// widths the water page and the match dialog give those fields before they build them (104
// characters for an ion profile, 85 for the salt additions).
void SetWaterTextWidths(BData& recipe);
// After building: an ion or salt text longer than its field goes on over a second line.
void WrapWaterTexts(SPanel* pane);

wxSizer* WaterPaneLayout(SPanel* pane, BData* recipe, int flags);

// The page's layout, its control states and its commands.
void AttachWaterPage();

}  // namespace water_page
