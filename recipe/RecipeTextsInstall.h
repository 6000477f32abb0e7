#pragma once

class BSchema;

// Sets the getters of the recipe's texts and display figures (colour display, tip, carbonation
// texts, the brew-step texts, kwmx, UK alcohol) and the report writers of its list fields.
void InstallRecipeTexts(BSchema& recipe);
