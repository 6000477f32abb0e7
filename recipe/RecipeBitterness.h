#pragma once

class BData;
struct BoilGravityCurve;

// Bitterness of a recipe in IBU. A model argument of 0, 1 or 2 picks Tinseth, Rager or Garetz;
// any other value means the model the brewer chose (option 7544). No function here writes
// the options record.

// The utilisation (fraction) of one hop addition, integrated over the stretches of the boil it
// sees, then the whirlpool or the hop stand; the terms combine as u = a0 + (1 - a0) a1 + ...
double CalcHopUtilization(BData& hop, BData& recipe, const BoilGravityCurve& curve, int model);
// The multiplier of form, first-wort and mash-hop changes and the equipment's utilisation
// (percent). withoutUseChanges turns the first-wort and mash-hop changes off (extract recipes).
double HopUtilizationFactor(const BData& hop, bool withoutUseChanges, double utilizationPct);
// The IBU of one hop addition in the recipe.
double CalcHopIbu(BData& hop, BData& recipe, const BoilGravityCurve& curve, int model);
// The recipe's IBU: hops and hopped extracts. Writes each hop's IBU (7172) and its share of
// the hop weight (7253, 0 when the hops weigh nothing) into the hop.
double CalcRecipeIbu(BData& recipe, int model);
// Alpha units of a boil or first-wort hop boiled 15 minutes or more.
double CalcHopAlphaUnits(const BData& hop);
// The bitterness calculator's one-gravity form: gravity SG, volume in fl oz.
double CalcHopIbuForBoil(const BData& hop, bool withoutUseChanges, int model, double gravity, double volumeFlOz,
                         double utilizationPct);

// The getters of the recipe's computed fields.
double RecipeIbu(BData& recipe);        // 7203, the brewer's model
double RecipeIbuTinseth(BData& recipe);  // 8048
double RecipeIbuRager(BData& recipe);    // 8049
double RecipeIbuGaretz(BData& recipe);   // 8050
double BitternessRatio(BData& recipe);   // 7214
double RecipeAau(BData& recipe);         // 7215
double HopLbsPerBarrel(BData& recipe);   // 9353
