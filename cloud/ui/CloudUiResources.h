#pragma once
#include <vector>

#include "corekit/services/ResourceChecker.h"

// The resources the cloud's dialogs and choosers ask for by id. Each must be in the shipped
// Res.xml, which the resource checker verifies.
const std::vector<ResourceUse>& CloudUiResourceUses();
