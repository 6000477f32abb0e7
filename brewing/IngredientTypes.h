#pragma once
#include <vector>

#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/WaterSchema.h"
#include "brewing/YeastSchema.h"

// The record types of ingredients, in the order the libraries list them: the kinds a recipe's
// ingredient table and the inventory list hold.
inline const std::vector<int>& IngredientTypes() {
    static const std::vector<int> types = {HopsField::TypeId, GrainField::TypeId, YeastField::TypeId,
                                           MiscField::Type, WaterField::Type};
    return types;
}
