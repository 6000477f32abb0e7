#pragma once
class BData;
class SPanel;
class wxSizer;

// The yeast page: the recipe's yeasts and how much yeast the batch needs (packs, dry yeast or a
// starter with an optional second step) and, for a mead, the staggered nutrient plan. Every
// figure is the recipe model's; the page only lays them out.
namespace yeast_page {

constexpr int kPage = 8168;

// The yeast form, the second starter step and the mead's nutrient method decide the rows
// when the controls are built.
wxSizer* StarterPaneLayout(SPanel* pane, BData* recipe, int flags);
// Recalculates, follows the design page's update, enables the edit and delete buttons by the
// list's selection, and asks for a new layout when the deciding values no longer match it.
void StarterPaneUpdate(SPanel* pane, BData* recipe, int fieldId);

}  // namespace yeast_page
