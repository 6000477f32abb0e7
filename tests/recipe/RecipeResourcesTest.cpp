#include <gtest/gtest.h>

#include "RecipeTypes.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Folders.h"
#include "recipe/RecipeResources.h"
#include "support/TestSupport.h"

namespace recipe_resources_test {
using testsupport::JoinedLines;

TEST(RecipeResources, EveryUseIsInTheShippedFiles) {
    BResource res;
    ASSERT_TRUE(res.LoadFromFile(GetResourcesFolder() + "Res.xml"));
    EXPECT_EQ(JoinedLines(CheckResources(res, RecipeResourceUses())), "");
}

class RecipeNames : public RecipeTypesTest {};

// Element names of the brewer's files and report tokens: set, unique and free of blanks for
// every stored field of every type the recipe library registers.
TEST_F(RecipeNames, EveryRegisteredTypeIsNamedByTheShippedFields) {
    EXPECT_EQ(JoinedLines(CheckSchemaNames(db)), "");
    EXPECT_EQ(JoinedLines(testsupport::Failures().assertions), "");
}
}  // namespace
