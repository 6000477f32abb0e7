#pragma once
#include <vector>

#include "corekit/services/ResourceChecker.h"

// The resources the application's shell (start-up, frames, menus, groups, options) asks for by
// id; each must be in the shipped Res.xml, which the resource checker test verifies.
const std::vector<ResourceUse>& AppResourceUses();
