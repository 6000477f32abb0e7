// The list commands of the recipe window's pages with no row selected: whatever the route to
// them (a button left enabled, a menu, a key), they change nothing and report nothing.
#include <gtest/gtest.h>

#include <wx/dialog.h>

#include "brewing/MiscSchema.h"
#include "brewing/WaterSchema.h"
#include "recipe_editor/BrewDayPage.h"
#include "recipe_editor/EditorUndo.h"
#include "recipe_editor/MashPage.h"
#include "recipe_editor/ReadingsCommands.h"
#include "recipe_editor/WaterPage.h"
#include "support/TestSupport.h"
#include "support/gui/ScriptedAnswers.h"
#include "tests/recipe_editor/RecipePageFixture.h"

namespace editortest {
namespace no_selection_commands_test {
constexpr int kEditStep = 7436, kDeleteStep = 7437, kStepUp = 7438, kStepDown = 7439;
constexpr int kEditIngredient = 7451, kDeleteIngredients = 7450, kEditAgent = 9710, kDeleteAgent = 9711;
constexpr int kMashUse = 1;

class NoSelectionCommands : public RecipePageTest {
protected:
    // Two mash steps, an acid, a water, a mash salt and two readings: every list has rows.
    void SetUp() override {
        // The base fixture goes first, since everything added below is written into its working
        // recipe.
        RecipePageTest::SetUp();
        MashIn(200);
        MashIn(100);
        BData lactic = reportsamples::AddIngredient(Working(), MiscField::Type, "Lactic Acid",
                                                    {{MiscField::Kind, 5}, {MiscField::Use, kMashUse}});
        // The agent type is set on the added record itself, so that the mash page's list, which
        // shows acids, has a row for the two acid cases.
        lactic.SetInt(MiscField::AgentType, WaterAgent::LacticAcid);
        reportsamples::AddIngredient(Working(), WaterField::Type, "Tap Water", {{WaterField::Amount, 640}});
        reportsamples::AddIngredient(Working(), MiscField::Type, "Gypsum",
                                     {{MiscField::Kind, 5}, {MiscField::Use, kMashUse}, {MiscField::Amount, 2}});
        for (double gravity : {1.050, 1.020}) {
            BData reading(&Db(), Db().NewRecordById(AgeDataField::TypeId));
            reading.SetDouble(AgeDataField::Gravity, gravity);
            Table(R::Readings).TableAppend(reading.GetId());
        }
    }
    BData Table(int recipeField) { return BData(&Db(), Working().GetInt(recipeField)); }
    BData Steps() { return BData(&Db(), BData(&Db(), Working().GetInt(R::Mash)).GetInt(MashField::Steps)); }

    // What a command could change: the rows of every table in their order, and the page's undo.
    struct Snapshot {
        // These are record ids in table order, not field values. A changed value inside a record
        // leaves them equal, so edits are watched through the undo count and the dialog counter.
        std::vector<int> ingredients, steps, readings;
        int undoSteps;
        // The vectors compare element by element, so a move counts as a change: steps {a, b}
        // turned into {b, a} differ although the size is still 2.
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take(const SPanel* page) {
        return {Table(R::Ingredients).TableItems(), Steps().TableItems(), Table(R::Readings).TableItems(),
                UndoStepCount(page)};
    }
};

TEST_F(NoSelectionCommands, ChangeNothingAndReportNothing) {
    struct Case {
        const char* what;
        int page, list, command;
    };
    // Each row names the page to show, the list whose selection is cleared and the command to
    // press. The ingredient commands appear twice because the mash and water pages both use them.
    const Case cases[] = {
        {"step up", mash_page::kPageTemplate, R::MashSteps, kStepUp},
        {"step down", mash_page::kPageTemplate, R::MashSteps, kStepDown},
        {"step edit", mash_page::kPageTemplate, R::MashSteps, kEditStep},
        {"step delete", mash_page::kPageTemplate, R::MashSteps, kDeleteStep},
        {"acid edit", mash_page::kPageTemplate, R::Ingredients, kEditIngredient},
        {"acid delete", mash_page::kPageTemplate, R::Ingredients, kDeleteIngredients},
        {"water edit", water_page::kPageTemplate, R::Ingredients, kEditIngredient},
        {"water delete", water_page::kPageTemplate, R::Ingredients, kDeleteIngredients},
        {"salt edit", water_page::kPageTemplate, R::MiscIng, kEditAgent},
        {"salt delete", water_page::kPageTemplate, R::MiscIng, kDeleteAgent},
        {"reading delete", brew_day::kTemplate, readings::kList, readings::kDelete},
    };
    // The counter is not reset between cases, so a dialog opened by one command fails the cases
    // after it too; the first failing trace names the culprit.
    int dialogs = 0;
    // An unexpected dialog is counted and cancelled here, so it shows up as a failed expectation
    // instead of waiting for a user.
    testsupport::ScriptedRunner runner([&](wxDialog&) {
        ++dialogs;
        return int{SPanel::kCancelId};
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SPanel* page = ShowPage(c.page);
        auto* list = dynamic_cast<SListCtrl*>(SPanel::FindControl(page, c.list));
        ASSERT_NE(list, nullptr);
        // With an empty list the command would have nothing to act on, and the case would pass
        // without proving anything.
        ASSERT_GT(list->GetItemCount(), 0) << "the list has rows to choose from";
        // The selection is cleared before the snapshot, so whatever clearing it does to the page
        // is not blamed on the command.
        list->DeselectAll();
        const Snapshot before = Take(page);
        // Failures recorded while the page was being shown are dropped, leaving only those the
        // command itself raises.
        testsupport::Failures().Clear();
        Press(c.command, page);
        EXPECT_TRUE(Take(page) == before);
        // A command must not pick a row for itself either; -1 means that none is selected.
        EXPECT_EQ(list->GetFirstSelected(), -1);
        EXPECT_EQ(dialogs, 0);
        // Questions put to the user are recorded by Answers, apart from the dialogs the runner
        // counts, so both have to be checked.
        EXPECT_TRUE(testsupport::Answers().Asked().empty());
        EXPECT_TRUE(testsupport::Failures().assertions.empty()) << testsupport::JoinedLines(testsupport::Failures().assertions);
        EXPECT_TRUE(testsupport::Failures().errors.empty()) << testsupport::JoinedLines(testsupport::Failures().errors);
    }
}

}  // namespace
}  // namespace editortest
