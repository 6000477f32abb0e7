#pragma once
#include <vector>

#include "corekit/services/ResourceChecker.h"

// The resources the recipe model asks for by id: field names, texts, menus, icons and options.
// Every id here must be in the shipped Res.xml, which the resource checker test verifies.
const std::vector<ResourceUse>& RecipeResourceUses();
