#pragma once

class BData;

// Converts a beer recipe between Extract (0), Partial Mash (1) and All Grain (2), moves it to the
// equipment at the efficiency (which it writes into the equipment record; the record stays the
// caller's) and brings back its colour, gravity and bitterness, the bitterness once more after
// the move to the new equipment. The convert grain is the extract
// that replaces base malt, or the base malt that replaces extract. False, with nothing changed,
// when there is nothing to convert (the recipe already has the type, or it is not a beer recipe)
// or nothing to convert with (no convert grain, no equipment record, no ingredient table).
// False too, with nothing changed, when the conversion needs an extract the convert grain is not
// (see ConversionNeedsExtractBase).
bool ConvertRecipeType(BData& recipe, int newType, BData& newEquipment, const BData& convertGrain, double efficiencyPct);

// Towards extract (All Grain to Extract or Partial Mash, Partial Mash to Extract) the convert
// grain takes the base malts' place in the boil: true when it is not an extract, dry extract or
// sugar, which would leave an extract recipe of unmashed grain.
bool ConversionNeedsExtractBase(const BData& recipe, int newType, const BData& convertGrain);
