// The list's keys run the ingredient commands; the rescaling steps of the grain and hop tools
// reverse from their saved amounts; a measured figure goes back to its estimate.
#include <gtest/gtest.h>

#include <wx/event.h>

#include "brewing/GrainSchema.h"
#include "corekit/data/BData.h"
#include "recipe_editor/DesignKeys.h"
#include "recipe_editor/EditorUndo.h"
#include "recipe_editor/ToolCommit.h"
#include "tests/recipe_editor/IngredientFixture.h"

namespace editor_keys_and_tools_test {
using editortest::IngredientTest;
namespace R = RecipeField;

class EditorKeys : public IngredientTest {
protected:
    bool Key(int code, int modifiers) {
        wxKeyEvent key(wxEVT_KEY_DOWN);
        key.m_keyCode = code;
        key.m_controlDown = (modifiers & kModCommand) != 0;
        return OnDesignKey(R::Ingredients, Design(), &Working(), key);
    }
};

TEST_F(EditorKeys, TheListsKeysRunTheCommands) {
    Select({0, 2});
    EXPECT_TRUE(Key('C', kModCommand));
    EXPECT_EQ(IngredientClipboardSize(), 2);
    EXPECT_TRUE(Key(127, 0));
    EXPECT_EQ(Names(), std::vector<wxString>{"Bittering Hop"});
    EXPECT_TRUE(Key('Z', kModCommand)) << "Command-Z undoes in the list";
    EXPECT_EQ(Names().size(), 3u);
    EXPECT_TRUE(Key('V', kModCommand));
    EXPECT_EQ(Names().size(), 5u);
    EXPECT_TRUE(Key('A', kModCommand));
    EXPECT_EQ(List()->GetSelectedItemCount(), 5);
    EXPECT_TRUE(Key('Z', kModCommand));
    EXPECT_EQ(Names().size(), 3u) << "the paste undone";
    EXPECT_FALSE(Key('Z', kModCommand)) << "nothing left to undo";
}

// The edit lock disables the buttons, not the list's keys: each key's change is still an undo step.
TEST_F(EditorKeys, UnderTheLockTheKeysStillActAndUndo) {
    Working().SetInt(R::EditLock, 1);
    Design()->UpdateControls(R::EditLock);
    const double amount = Item(1).GetDouble(GenericId::Amount);
    Select({1});
    EXPECT_TRUE(Key('=', 0));
    EXPECT_GT(Item(1).GetDouble(GenericId::Amount), amount);
    EXPECT_TRUE(Key('Z', kModCommand));
    EXPECT_DOUBLE_EQ(Item(1).GetDouble(GenericId::Amount), amount);
}

// The grain and hop rescaling tools record the amounts they replaced, beside references to the
// rescaled records; an entry of another type is left alone.
TEST_F(EditorKeys, RescalingStepsGiveBackTheSavedAmounts) {
    struct Case {
        int commandId;
        int place, field;
    };
    for (const Case& k : {Case{8071, 0, GrainField::Amount}, Case{9392, 1, HopsField::Amount}}) {
        SCOPED_TRACE(k.commandId);
        auto* step = new UndoRecord;
        InitUndoRecord(*step, k.commandId, &Db());
        step->records.SetOwnData(false);
        std::vector<double> before;
        for (int handle : Items()) {
            step->records.TableAppend(handle);
            step->savedAmounts.push_back(BData(&Db(), handle).GetDouble(GenericId::Amount));
            before.push_back(step->savedAmounts.back());
            BData(&Db(), handle).SetDouble(GenericId::Amount, 99);
        }
        PushUndo(Design(), step);
        Press(9122);
        for (int place = 0; place < 3; ++place)
            EXPECT_DOUBLE_EQ(Item(place).GetDouble(GenericId::Amount), place == k.place ? before[place] : 99) << place;
        for (int place = 0; place < 3; ++place) Item(place).SetDouble(GenericId::Amount, before[place]);
    }
}

TEST_F(EditorKeys, AMeasuredFigureGoesBackToItsEstimate) {
    BData& recipe = Working();
    const int overrideId = recipe.GetOverrideFieldId(R::Og);
    ASSERT_NE(overrideId, 0);
    struct Case {
        int estimateId;
        double value, expected;
    };
    const double estimate = recipe.GetDouble(R::EstOg);
    for (const Case& k : {Case{R::EstOg, 0, estimate}, Case{0, 1.061, 1.061}}) {
        recipe.SetDouble(R::Og, 1.099);
        SetFieldOverride(&recipe, R::Og, true);
        CopyEstimateToMeasured(recipe, R::Og, k.estimateId, k.value);
        EXPECT_EQ(recipe.GetInt(overrideId), 0);
        EXPECT_DOUBLE_EQ(recipe.GetDouble(R::Og), k.expected);
    }
    // The same id: the field's own default first, then the value it computes without the override.
    recipe.SetDouble(R::Og, 1.099);
    SetFieldOverride(&recipe, R::Og, true);
    CopyEstimateToMeasured(recipe, R::Og, R::Og, 0);
    EXPECT_EQ(recipe.GetInt(overrideId), 0);
    EXPECT_NE(recipe.GetDouble(R::Og), 1.099);
}
}  // namespace
