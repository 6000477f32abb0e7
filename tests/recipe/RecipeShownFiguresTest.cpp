// Showing a recipe works out figures it keeps in its own ingredient records: a copy shown is
// equal to the recipe as stored, whatever those figures held there, while a value typed into
// the copy is a change.
#include <gtest/gtest.h>

#include "RecipeOpsFixture.h"

namespace recipe_shown_figures_test {
namespace R = RecipeField;

class RecipeShownFigures : public RecipeOpsTest {
protected:
    // The BeerXML fixture as stored, its figures worked out once.
    BData Stored() {
        BData recipe = ReadFixture();
        Show(recipe);
        return recipe;
    }
    // What showing a recipe works out: the recalculation and the bitterness.
    static void Show(BData& recipe) {
        recipe.GetDouble(R::Recalc);
        recipe.GetDouble(R::Ibu);
    }
    // Sets the field in every ingredient of the record type that has it.
    void SetInIngredients(const BData& recipe, int typeId, int field, double value) {
        int set = 0;
        for (int item : Ingredients(recipe).TableItems()) {
            BData ingredient(&db, item);
            if (ingredient.GetSchemaId() != typeId) continue;
            Set(ingredient, field, value);
            ++set;
        }
        EXPECT_GT(set, 0) << "the fixture has no ingredient of type " << typeId;
    }
};

struct IngredientField {
    const char* name;
    int typeId;
    int field;
    double value;
};

// A figure the stored recipe holds out of date, as a recipe stored by another program or under
// other options (the bitterness model) holds it.
const IngredientField kShownFigures[] = {
    {"hop IBU", HopsField::TypeId, HopsField::Ibu, 0},
    {"hop share of the hop weight", HopsField::TypeId, HopsField::Percent, 0},
    {"hop in the recipe", HopsField::TypeId, HopsField::InRecipe, 0},
    {"grist percentage", GrainField::TypeId, GrainField::Percent, 0},
    {"grain effective boil time", GrainField::TypeId, GrainField::BoilTime, 0},
    {"grain in the recipe", GrainField::TypeId, GrainField::InRecipe, 0},
    {"water in the recipe", WaterField::Type, WaterField::InRecipe, 0},
    {"water agent's dosing volume", MiscField::Type, MiscField::WaterVolume, 1},
};

TEST_F(RecipeShownFigures, ACopyShownIsNoChangeWhateverTheStoredFiguresHeld) {
    for (const IngredientField& c : kShownFigures) {
        SCOPED_TRACE(c.name);
        BData stored = Stored();
        SetInIngredients(stored, c.typeId, c.field, c.value);
        BData shown(&db, stored.Duplicate());
        Show(shown);
        EXPECT_TRUE(shown.IsEqual(stored));
        EXPECT_TRUE(stored.IsEqual(shown));
    }
}

// Values the brewer types into a recipe's ingredients, each a change however the copy is shown.
const IngredientField kTypedValues[] = {
    {"hop alpha", HopsField::TypeId, HopsField::Alpha, 3.3},
    {"hop amount", HopsField::TypeId, HopsField::Amount, 0.25},
    {"hop boil time", HopsField::TypeId, HopsField::BoilTime, 17},
    {"grain amount", GrainField::TypeId, GrainField::Amount, 3},
    {"grain own boil time", GrainField::TypeId, GrainField::LateBoilMinutes, 12},
    {"water amount", WaterField::Type, WaterField::Amount, 100},
    {"misc amount", MiscField::Type, MiscField::Amount, 0.5},
};

TEST_F(RecipeShownFigures, ATypedValueIsAChange) {
    for (const IngredientField& c : kTypedValues) {
        SCOPED_TRACE(c.name);
        BData stored = Stored();
        BData typed(&db, stored.Duplicate());
        SetInIngredients(typed, c.typeId, c.field, c.value);
        Show(typed);
        EXPECT_FALSE(typed.IsEqual(stored));
    }
}
}  // namespace
