#pragma once

class BSchema;

// Sets the getters of the brew-day figures on the Recipe type: water volumes, the small recipe
// figures beside them, the fermentation schedule and the fermentables by phase, yeast pitching
// and starters, mead nutrients, sulphite and sorbate.
void InstallBrewDayFigures(BSchema& recipe);
