#pragma once

class BData;

// Moves a recipe to another setup given as an equipment record (only read; the caller keeps
// it). Every amount follows the batch size; in Partial Mash and All Grain recipes the mashed
// fermentables also follow the change of efficiency. With keepFigures the estimated gravity,
// colour and bitterness read before are brought back.
void ScaleRecipe(BData& recipe, const BData& newEquipment, bool keepFigures);
void ScaleToEquipment(BData& recipe, const BData& equipment);
// Colour, gravity, colour again, then bitterness; the bitterness adjustment's result.
bool RestoreRecipeTargets(BData& recipe, double og, double colourSrm, double ibu);
