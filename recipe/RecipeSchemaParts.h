#pragma once

class BDb;
class BSchema;

// The pieces CreateRecipeSchema puts together, one file each.

// RecipeCompanionTypes.cpp: Inventory, IngredFields, AgeData, CustField, Search, GrainAdj and
// HopAdj, in that order.
void CreateRecipeCompanionTypes(BDb& db);

// RecipeStoredFields.cpp: stored fields, links, tables and override flags, in writing order.
void AddRecipeStoredFields(BSchema& recipe);
// RecipeDerivedFields.cpp: fields read through links, computed fields and aliases.
void AddRecipeIndirectFields(BSchema& recipe);
void AddRecipeComputedFields(BSchema& recipe);
void AddRecipeAliases(BSchema& recipe);
// RecipeMatchAndCompare.cpp: duplicate match, compare fields and the BeerXML element names.
void SetRecipeMatchAndCompare(BSchema& recipe);
void AddRecipeXmlNames(BSchema& recipe);
// The compare fields of the recipe (0-terminated), which the search columns repeat.
const int* RecipeCompareFields();
// RecipeTemplates.cpp: the 18 recipe templates with their shared field list.
void DeclareRecipeTemplates(BSchema& recipe);
