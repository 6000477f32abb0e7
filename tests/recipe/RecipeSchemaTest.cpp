/*
 * Creates the recipe schema in a bare database; the null check must precede reading its name.
 */
#include <gtest/gtest.h>

#include "corekit/data/BDb.h"
#include "recipe/RecipeSchema.h"

namespace {
TEST(RecipeSchema, RegistersTheRecipeType) {
    BDb db;
    CreateRecipeSchema(db);
    ASSERT_NE(db.FindSchema(RecipeField::TypeId), nullptr);
    EXPECT_EQ(db.FindSchema(RecipeField::TypeId)->GetName(), "Recipe");
}
}  // namespace
