#pragma once

class BData;

// Numbers the recipe's ingredients 1, 2, 3, ... into their brewing-order field 8410: by the
// brewing-order key (8409), then the ingredient type text, the amount largest first and the
// name, all read through the generic ids so every ingredient type sorts alike.
void NumberIngredientsInBrewOrder(BData& recipe);
