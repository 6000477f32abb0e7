#pragma once

class BSchema;
class BData;

// Attenuation, extract, alcohol and calorie figures of a recipe: the estimates from est_og and
// est_fg, the measured ones from og 7186 and fg 7187.
double RecipeRealExtract(BData& recipe);             // 8209, degrees Plato
double RecipeApparentAttenuation(BData& recipe);     // 8210, percent
double EstApparentAttenuation(BData& recipe);        // 9446
double RecipeRealAttenuation(BData& recipe);         // 8211
double EstAbv(BData& recipe);                        // 7212
double EstAbw(BData& recipe);                        // 7216
double Abv(BData& recipe);                           // 7213
double Abw(BData& recipe);                           // 7217
// The calorie getters also write the unit text of their field into the record type.
double EstCalories(BData& recipe);                   // 7209
double Calories(BData& recipe);                      // 7210

// Gives both calorie fields the unit text of the current volume option.
void SetCaloriesUnitTexts(BSchema& recipe);
