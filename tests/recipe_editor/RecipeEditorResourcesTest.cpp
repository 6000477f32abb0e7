#include <gtest/gtest.h>

#include "corekit/services/BResource.h"
#include "corekit/services/Folders.h"
#include "corekit/services/ResourceChecker.h"
#include "recipe_editor/RecipeEditorResources.h"
#include "support/TestSupport.h"

namespace recipe_editor_resources_test {
TEST(RecipeEditorResources, EveryUseIsInTheShippedFiles) {
    BResource res;
    ASSERT_TRUE(res.LoadFromFile(GetResourcesFolder() + "Res.xml"));
    EXPECT_EQ(testsupport::JoinedLines(CheckResources(res, RecipeEditorResourceUses())), "");
}
}  // namespace

#include "support/ShippedOptions.h"

namespace recipe_editor_resources_test {
// The ingredient commands read their default amounts, steps and dialog choice from the options
// the program starts with.
class ShippedEditorOptions : public testsupport::ShippedOptionsTest {};

TEST_F(ShippedEditorOptions, TheIngredientCommandsFindTheirOptions) {
    const BData& options = Corekit::GetOptions();
    struct Case {
        int id;
        double value;
    };
    for (const Case& k : {Case{8618, 1}, Case{8619, 1}, Case{7552, 0.25}, Case{7553, 4}, Case{7554, -1}, Case{7555, -1},
                          Case{7556, -1}}) {
        SCOPED_TRACE(k.id);
        ASSERT_TRUE(options.HasField(k.id));
        if (k.value >= 0) EXPECT_DOUBLE_EQ(options.GetDouble(k.id), k.value);
        EXPECT_GT(options.GetDouble(k.id), 0);
    }
    ASSERT_TRUE(options.HasField(9126));
    EXPECT_EQ(options.GetInt(9126), 1) << "the short in-recipe dialogs are on";
}
}  // namespace

#include "corekit/services/Units.h"

namespace recipe_editor_resources_test {
// The grain and hop rows of the share dialogs show weights in the units these options hold.
TEST_F(ShippedEditorOptions, TheShareDialogRowsFindWeightUnits) {
    const BData& options = Corekit::GetOptions();
    for (int id : {7517, 7523}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(options.HasField(id));
        EXPECT_EQ(GetUnitClass(options.GetInt(id)), UnitClass::Weight);
    }
}
}  // namespace
