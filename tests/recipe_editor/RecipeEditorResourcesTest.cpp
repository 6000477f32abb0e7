#include <gtest/gtest.h>

#include "corekit/services/BResource.h"
#include "corekit/services/Folders.h"
#include "corekit/services/ResourceChecker.h"
#include "recipe_editor/RecipeEditorResources.h"
#include "support/TestSupport.h"

namespace {
TEST(RecipeEditorResources, EveryUseIsInTheShippedFiles) {
    BResource res;
    ASSERT_TRUE(res.LoadFromFile(GetResourcesFolder() + "Res.xml"));
    EXPECT_EQ(testsupport::JoinedLines(CheckResources(res, RecipeEditorResourceUses())), "");
}
}  // namespace
