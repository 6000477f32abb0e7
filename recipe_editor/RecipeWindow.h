#pragma once
class BData;
class SPanel;
class wxSizer;

// The recipe window: a book of eight pages that all edit the window pane's one working copy.
namespace recipe_window {

constexpr int kWindowTemplate = 7372;
constexpr int kBookId = 8029;
constexpr int kDesignPage = 7443;
constexpr int kMashPage = 8054;
constexpr int kBrewStepsPage = 8811;
// The pages in book order.
constexpr int kPages[] = {kDesignPage, 8168, kMashPage, kBrewStepsPage, 9140, 8359, 8222, 9974};

wxSizer* RecipeWindowLayout(SPanel* pane, BData* recipe, int flags);
// A page shown or hidden: its values go to or come from the working copy; a shown page is built
// again at the next idle time (except the brew steps, whose watches keep running) and focused.
void OnRecipePageShown(SPanel* page, bool active);
// The window pane's transfer: only the book's current page holds controls worth reading.
bool RefreshRecipeBook(SPanel* pane, bool fromWindow);

}  // namespace recipe_window
