#pragma once

// Options the yeast pitching figures read beside the starter model's (brewing/OptionIds.h).
namespace YeastOption {
constexpr int LagerRate = 7682;             // pitching rate for lager yeasts alone (double)
constexpr int MixedRate = 7683;             // lager and other yeasts together, or a wheat yeast (double)
constexpr int AleRate = 7684;               // other yeasts (double)
constexpr int CellsPerDryGram = 7710;       // billions of cells per gram of dry yeast (double)
constexpr int RehydrationMlPerGram = 7711;  // ml of rehydration water per gram of dry yeast (double)
constexpr int NutrientPerMl = 9545;         // grams of rehydration nutrient per ml of water (double)
}  // namespace YeastOption
