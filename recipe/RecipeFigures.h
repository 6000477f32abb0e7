#pragma once

class BSchema;

// Sets the getters of the recipe figures this library computes on the Recipe type: the
// recalculation pass (7170), the total grain and hop weights and the total cost (7200 to 7202)
// and the print scale (9460). Called by CreateRecipeSchema once the fields exist.
void InstallRecipeFigures(BSchema& recipe);
