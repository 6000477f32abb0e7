#pragma once

class BData;

// Towards extract brewing: the base malts (Grain-type malts lighter than 10 SRM that make more than
// a quarter of the grain weight) are replaced by the extract. Partial Mash (1) keeps a quarter of
// each base malt; Extract (0) replaces them whole and moves the rest of the mash to the steep.
// The estimated gravity, colour and bitterness are then brought back.
void ConvertToExtractRecipe(BData& recipe, int newType, const BData& extract);
// Adds to the recipe a copy of the extract ("Wheat Liquid Extract" of the library for a wheat
// malt) carrying the grain's mashed gravity points, raised by the other malts' share
// (otherGrainWeight / grainWeight + 1) of the grain weight.
void ReplaceGrainWithExtract(BData& recipe, const BData& grain, const BData& extract, double grainWeight,
                             double otherGrainWeight);
