#pragma once
#include <vector>

#include "corekit/services/ResourceChecker.h"

// The resources the calculators' record types ask for by id: the fields whose names and labels
// they carry, the texts of their choices and the options their results read. Every id here must
// be in the shipped Res.xml, which the resource checker verifies.
const std::vector<ResourceUse>& ToolsResourceUses();
