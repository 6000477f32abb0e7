#pragma once
#include <vector>

#include "corekit/services/ResourceChecker.h"

// The resources the cloud client asks for by id: its options (the account, the proxy, the
// refresh period and the service's address) and its status and message texts. Each must be in
// the shipped Res.xml; the resource checker test verifies it.
const std::vector<ResourceUse>& CloudResourceUses();
