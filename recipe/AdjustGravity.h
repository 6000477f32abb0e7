#pragma once

class BData;

// Scales every fermentable of the recipe so that est_og reaches the target, then brings the
// bitterness back to what it was. A target of 1.000 or less is refused with a message; a recipe
// without gravity is left alone.
void AdjustRecipeGravity(BData& recipe, double targetOg);
// False when the fermentables that go into the must whole (juice, honey, fruit, sugars and
// extracts), scaled to the target, would take more than the batch less its top-up water.
bool GravityTargetFitsBatch(BData& recipe, double targetOg);
