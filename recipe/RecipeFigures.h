#pragma once

class BSchema;

// Sets the getters of the recipe figures this library computes on the Recipe type; called by
// CreateRecipeSchema once the fields exist.
void InstallRecipeFigures(BSchema& recipe);
