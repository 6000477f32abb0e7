#pragma once
class BData;
class SPanel;
class wxSizer;

// The volumes page: the recipe's water and volume figures from the mash water to the bottling
// volume, in headed groups; the mash and boil groups only where the recipe mashes or boils.
namespace volumes_page {

constexpr int kPage = 9974;

// The recipe's type and boil ingredients decide the groups when the page is built; the page is
// built again each time it is shown.
wxSizer* VolumesPaneLayout(SPanel* pane, BData* recipe, int flags);

}  // namespace volumes_page
