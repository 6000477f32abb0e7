#pragma once
#include <vector>

#include "corekit/services/ResourceChecker.h"

// The resources of the frame's menus, trees, button groups, frame commands and options.
void AppendShellResourceUses(std::vector<ResourceUse>& uses);
