#pragma once
// The record types a recipe links to and the recipe types, registered in the document's order:
// ingredients and profiles first, then the recipe. Shared by the recipe tests and benchmarks.
#include "brewing/AgeSchema.h"
#include "brewing/CarbonationSchema.h"
#include "brewing/EquipmentSchema.h"
#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/MashSchema.h"
#include "brewing/MashStepSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/NotesSchema.h"
#include "brewing/StyleSchema.h"
#include "brewing/WaterSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/data/BDb.h"
#include "recipe/RecipeSchema.h"

inline void RegisterRecipeTypes(BDb& db) {
    CreateHopsSchema(&db);
    CreateNotesSchema(&db);
    CreateWaterSchema(&db);
    CreateGrainSchema(&db);
    CreateMiscSchema(&db);
    CreateYeastSchema(&db);
    CreateStyleSchema(&db);
    CreateCarbonationSchema(&db);
    CreateEquipmentSchema(&db);
    CreateMashStepSchema(&db);
    CreateMashSchema(&db);
    CreateAgeSchema(&db);
    CreateRecipeSchema(db);
}
