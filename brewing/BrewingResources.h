#pragma once
#include <vector>

#include "corekit/services/ResourceChecker.h"

// The resources the brewing formulas and record types ask for by id: options they read and
// the texts their validators and computed fields show. Every id here must be in the shipped
// Res.xml, which the resource checker test verifies.
const std::vector<ResourceUse>& BrewingResourceUses();
