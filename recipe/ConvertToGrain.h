#pragma once

class BData;

// Towards grain brewing. Partial Mash (1) adds base malt of 11 % of the grain weight beside the
// extracts; All Grain (2) replaces every extract by base malt (with a steeping grain or wheat malt
// where its colour or name asks for one) and moves the steeped malts into the mash. The recipe
// gets the default mash when it has none, and its estimated gravity, colour and bitterness are
// brought back.
void ConvertMashRecipe(BData& recipe, int newType, const BData& baseMalt);
// Adds to the table copies of the base malt (and of a steeping grain or the library's
// "Wheat Malt, Ger") carrying the extract's gravity points. False, after message 8413, when no
// steeping grain can be had: nothing is added and the caller keeps the extract.
bool ReplaceExtractWithGrain(BData& recipe, const BData& extract, const BData& baseMalt, BData& table,
                             bool splitWithSteepingGrain);
