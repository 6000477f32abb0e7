#pragma once
#include <vector>

#include "corekit/services/ResourceChecker.h"

// The resources the recipe editor asks for by id: the design page's headings and label, the
// short names, tips and icons of its buttons and of the book's pages. Each must be in the
// shipped Res.xml; the resource checker test verifies it.
const std::vector<ResourceUse>& RecipeEditorResourceUses();
