#pragma once
class BData;
class SPanel;

// The mead's staggered nutrient plan written into the recipe as ingredient additions.
namespace mead_nutrients {

constexpr int kAddNutrientsButton = 9993;

// Appends the plan's four equal additions (days 1, 2, 3 and 7) of the method's nutrient to the
// recipe's ingredients and says where they are listed. Each press appends four more; nothing is
// recorded for undo.
bool OnAddMeadNutrients(int controlId, SPanel* pane, BData* recipe);

// Appends one addition of amount grams on that day: a copy of the library's record of the
// method's nutrient when there is one, else a new record of the nutrient that the library never
// sees. Nothing for an amount near zero
// or below it.
void AddMeadNutrient(BData& recipe, int method, double amount, int day);

}  // namespace mead_nutrients
