#pragma once
class BData;

// Rules of the recipe window that need no window: kept apart so that they are checked alone.
namespace recipe_rules {

// The display colour index (-1 follows the estimated colour) after the recipe's type became
// recipeType: beers follow the estimate; a cider, mead or wine keeps a chosen colour, and
// without one takes its style's chosen colour when the style is of a chosen-colour type, else
// the preset.
int DisplayColorAfterTypeChange(int recipeType, int displayColor, int styleType, int styleColorIndex);
// The display colour index after a style was chosen: a cider, mead or wine takes the style's
// chosen colour when the style is of a chosen-colour type and has one; otherwise it stays.
int DisplayColorAfterStyleChoice(int recipeType, int displayColor, int styleType, int styleColorIndex);

// How many of count chosen custom fields the first of the two groups holds: about half, at
// most thirteen; the rest go to the second group.
int CustomFieldsInFirstGroup(int count);

// Moves the water agents' salts between sparge and boil use: with toBoil a sparge salt is
// used in the boil, else a boil salt in the sparge. Acids and other ingredients stay.
void SetWaterAgentUses(BData& recipe, bool toBoil);

}  // namespace recipe_rules
