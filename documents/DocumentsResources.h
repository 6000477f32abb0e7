#pragma once
#include <vector>

#include "corekit/services/ResourceChecker.h"

// The resources the document asks for by id: the root tables' and record types' menus (short
// names and icons), the choice and picker texts, the options of start-up and the fields of its
// own record types. Each must be in the shipped Res.xml; the resource checker test verifies it.
const std::vector<ResourceUse>& DocumentsResourceUses();
