#pragma once
// The yeast starter calculator: the starter model applied to one pitch. Cells are counted in
// billions, volumes stored in fluid ounces.

class BDb;

namespace YeastStarterField {
constexpr int TypeId = 7701;
constexpr int Volume = 7688, Og = 7689, ViabilityFromDate = 7718, MadeDate = 7691, TypedViability = 7690;
constexpr int StirPlate = 7707, StarterGravity = 9194, StarterExtract = 9195, CellsPerPack = 7709;
constexpr int Type = 7687, Form = 7702;
constexpr int StarterVolume = 7695, CellsNeeded = 7694, Packs = 7696, RawPacks = 7697, DryGrams = 7698;
constexpr int Dry11 = 7714, Dry5 = 7713, DryHydrate = 7699, Goferm = 9546, Slurry = 7700, Viability = 7703;
}  // namespace YeastStarterField

// The forms the layout follows.
namespace StarterYeastForm {
constexpr int Liquid = 0, Dry = 1, Slurry = 2;
}

void CreateToolYeastStarterSchema(BDb* db);
