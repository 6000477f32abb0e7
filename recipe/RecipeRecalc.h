#pragma once

class BData;

// The recalculation pass of a recipe: the getter of its pseudo-field 7170. Writes the values
// that other figures, lists and reports read from the ingredient records and the recipe's own
// mash: in-recipe flags, grist percentages, effective boil times, the yeast date, water-agent
// dosing volumes, the mash's tun data and grain weight, the brewing order and the reading ages.
// Reads 0. A recipe without a valid ingredient table asserts and writes nothing.
double RecalcRecipe(BData& recipe);

// What showing a recipe writes into it: the recalculation pass, and each yeast's monthly
// viability loss where it is still unset (reading the viability fills it). The Recipe type's
// shown hook, so that a recipe stored before a pass ran is no change when only looked at.
void RecalcAsShown(BData& recipe);

// The weight (oz) of the grain and adjuncts the recipe mashes.
double MashedGrainWeight(const BData& recipe);

// Every fermentation reading's age in days since the brew date (0 for a reading before it).
void SetReadingAges(BData& recipe);
