// The grain picker fits a library grain's phase to the recipe it picks for, whichever way the
// recipe window opens it: mashed in partial-mash and all-grain recipes, steeped in extract ones.
#include <gtest/gtest.h>

#include <functional>
#include <wx/dialog.h>

#include "brewing/GrainSchema.h"
#include "support/TestSupport.h"
#include "tests/recipe_editor/RecipePageFixture.h"

namespace editortest {
namespace grain_picker_phase_test {
// Runs three ways of getting a library grain into a recipe against a table of recipe types and
// library phases, and checks the phase the recipe's grain ends up with. Each way is a function
// that drives the window and returns the grain it put in, so one loop can judge them all: 3 paths
// by 6 rows make 18 runs. A single library grain serves every run, its phase rewritten each time.
constexpr int kAddGrain = 7444, kAddToRecipe = 9419, kReplace = 7460;
constexpr const char* kLibraryGrain = "Crystal 40";

class GrainPickerPhase : public RecipePageTest {
protected:
    // The grain the path put into the recipe.
    using Path = std::function<BData(GrainPickerPhase&)>;

    static BData AddThroughTheDesignPage(GrainPickerPhase& test) {
        test.PressAndPick(kAddGrain, kLibraryGrain);
        // The new grain is expected at the end of the ingredients, hence the last place.
        return test.Item(static_cast<int>(test.Items().size()) - 1);
    }
    // The picker's own add button, the picker then cancelled.
    static BData AddFromThePicker(GrainPickerPhase& test) {
        // The runner has to exist before the press, as it answers the picker that the press opens.
        // Returning Cancel means the grain can only have come from the button's click.
        testsupport::ScriptedRunner runner([](wxDialog& dialog) {
            testsupport::PickNamedRow(dialog, kLibraryGrain);
            testsupport::Click(PaneOf(&dialog), kAddToRecipe);
            return int{SPanel::kCancelId};
        });
        test.Press(kAddGrain);
        return test.Item(static_cast<int>(test.Items().size()) - 1);
    }
    // The recipe's pale malt replaced by the library grain.
    static BData ReplaceTheMalt(GrainPickerPhase& test) {
        test.Select({0});
        test.PressAndPick(kReplace, kLibraryGrain);
        // A replacement takes the place of the row it replaces, so it is read at 0 and not at the
        // end.
        return test.Item(0);
    }
};

TEST_F(GrainPickerPhase, FollowsTheRecipeTypeOnEveryPath) {
    struct Row {
        int recipeType, libraryPhase, expected;
    };
    // Boil stays Boil in an extract recipe: only Mash turns into Steep there. Rows whose phase
    // already fits check that it is left alone.
    const Row rows[] = {
        {RecipeType::Extract, GrainPhase::Mash, GrainPhase::Steep},
        {RecipeType::Extract, GrainPhase::Steep, GrainPhase::Steep},
        {RecipeType::Extract, GrainPhase::Boil, GrainPhase::Boil},
        {RecipeType::PartialMash, GrainPhase::Steep, GrainPhase::Mash},
        {RecipeType::AllGrain, GrainPhase::Steep, GrainPhase::Mash},
        {RecipeType::AllGrain, GrainPhase::Mash, GrainPhase::Mash},
    };
    struct Named {
        const char* what;
        Path path;
    };
    const Named paths[] = {{"design page's Add Grain", AddThroughTheDesignPage},
                           {"picker's Add to Recipe", AddFromThePicker},
                           {"ingredient list's Replace", ReplaceTheMalt}};
    BData grain = LibraryItem(GrainField::TypeId, kLibraryGrain, {{GrainField::Colour, 40}});
    for (const Named& path : paths) {
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << path.what << ", recipe type " << row.recipeType << ", library phase "
                                            << row.libraryPhase);
            OpenOnPage(row.recipeType, recipe_window::kDesignPage);
            // Set before the path runs, because the picker takes the grain from this library
            // record.
            grain.SetInt(GrainField::GrainPhase, row.libraryPhase);
            // Cleared after the window has opened, so that the check below counts only assertions
            // raised by this path.
            testsupport::Failures().Clear();
            const BData added = path.path(*this);
            EXPECT_EQ(added.GetName(), kLibraryGrain);
            EXPECT_EQ(added.GetInt(GrainField::GrainPhase), row.expected);
            EXPECT_EQ(grain.GetInt(GrainField::GrainPhase), row.libraryPhase) << "the library grain keeps its phase";
            EXPECT_TRUE(testsupport::Failures().assertions.empty())
                << testsupport::JoinedLines(testsupport::Failures().assertions);
        }
    }
}

}  // namespace
}  // namespace editortest
