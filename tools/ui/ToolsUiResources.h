#pragma once
#include <vector>

#include "corekit/services/ResourceChecker.h"

// The resources the calculators' pages and views ask for by id: group headings and the Menus
// resources that title, label and picture each calculator. Each must be in the shipped Res.xml,
// which the resource checker verifies.
const std::vector<ResourceUse>& ToolsUiResourceUses();
