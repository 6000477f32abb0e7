#pragma once

class BSchema;

// Sets the getters of the gravity, colour, alcohol, calorie, efficiency and bitterness figures
// on the Recipe type, and the calorie fields' unit texts. Called by InstallRecipeFigures.
void InstallGravityAndBitternessFigures(BSchema& recipe);
