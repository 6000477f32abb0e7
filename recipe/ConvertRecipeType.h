#pragma once

class BData;

// Converts a beer recipe between Extract (0), Partial Mash (1) and All Grain (2), moves it to the
// equipment at the efficiency (which it writes into the equipment record; the record stays the
// caller's) and brings back its colour, gravity and bitterness, the bitterness once more after
// the move to the new equipment. The convert grain is the extract
// that replaces base malt, or the base malt that replaces extract. False, with nothing changed,
// when there is nothing to convert (the recipe already has the type, or it is not a beer recipe)
// or nothing to convert with (no convert grain, no equipment record, no ingredient table).
bool ConvertRecipeType(BData& recipe, int newType, BData& newEquipment, const BData& convertGrain, double efficiencyPct);
