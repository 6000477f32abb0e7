// Pictures of the design page while a recipe is built through the add buttons and the picker.
#include <gtest/gtest.h>

#include "tests/recipe_editor/IngredientFixture.h"

namespace ingredient_pictures_test {
using editortest::IngredientTest;

using IngredientPictures = IngredientTest;

TEST_F(IngredientPictures, AddsCopyAndUndo) {
    PressAndPick(7444, "Vienna");
    SavePicture("ingredients-grain-added");
    PressAndPick(7445, "Cascade");
    Select({1, 4});
    Press(9314);
    SavePicture("ingredients-hop-added-two-copied");
    Press(9311);
    SavePicture("ingredients-pasted");
    Press(9122);
    SavePicture("ingredients-paste-undone");
    EXPECT_EQ(Names().size(), 5u);
}
}  // namespace
