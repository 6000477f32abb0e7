#pragma once
// The recipe window opened on its brew-day page, with the recipe's fermentation readings at hand.
#include "recipe_editor/BrewDayPage.h"
#include "support/gui/WindowActions.h"
#include "tests/recipe_editor/RecipeEditorFixture.h"

namespace editortest {

class BrewDayTest : public RecipeEditorTest {
protected:
    SPanel* OpenBrewDay(const BData& recipe) {
        OpenWindow(recipe);
        return ShowPage(brew_day::kTemplate);
    }
    static BData Readings(const BData& recipe) {
        return BData(recipe.GetDb(), recipe.GetInt(RecipeField::Readings));
    }
    static BData AddReading(BData& recipe, int64_t when, double gravity, double temperature, int kind = 0) {
        BDb* db = recipe.GetDb();
        BData reading(db, db->NewRecordById(AgeDataField::TypeId));
        reading.SetDate(AgeDataField::Date, when);
        reading.SetDouble(AgeDataField::Gravity, gravity);
        reading.SetDouble(AgeDataField::Temperature, temperature);
        reading.SetInt(AgeDataField::Kind, kind);
        Readings(recipe).TableAppend(reading.GetId());
        return reading;
    }
    // The reading dialog's pane inside a dialog the modal runner was handed.
    static SPanel* PaneOf(wxWindow* dialog) { return testsupport::DialogPane(*dialog); }
};

}  // namespace editortest
