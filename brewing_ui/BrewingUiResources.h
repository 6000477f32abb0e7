#pragma once
#include <vector>

#include "corekit/services/ResourceChecker.h"

// The resources the window half of the brewing records asks for by id; each must be in the
// shipped Res.xml, which the resource checker test verifies.
const std::vector<ResourceUse>& BrewingUiResourceUses();
