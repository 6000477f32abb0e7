#pragma once
#include <vector>

#include "corekit/services/ResourceChecker.h"

// The resources the exchange of files asks for by id: its messages and the group captions of
// report tables. Each must be in the shipped Res.xml; the resource checker test verifies it.
const std::vector<ResourceUse>& ExchangeResourceUses();
