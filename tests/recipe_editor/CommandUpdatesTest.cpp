// An ingredient command recalculates and shows the recipe once, however many rows it selects
// afterwards, and still leaves every figure and the selection's commands as the new recipe and
// selection ask.
#include <gtest/gtest.h>

#include <functional>
#include <wx/textctrl.h>

#include "corekit/data/BAttach.h"
#include "corekit/ui/SDialogTemplate.h"
#include "recipe_editor/EditorUndo.h"
#include "tests/recipe_editor/IngredientFixture.h"

namespace command_updates_test {
using editortest::IngredientTest;
namespace R = RecipeField;

// Counts the design page's update runs while it lives; each run still does its work.
class DesignUpdateCounter {
public:
    // Swaps the design template's callback for Counted, which carries no object, so the saved
    // callback and the count are static. Only one counter may live at a time: a second would save
    // Counted itself as s_update, and the next update would call itself without end.
    DesignUpdateCounter() : m_template(FindDialogTemplate(recipe_window::kDesignPage)) {
        s_update = m_template->updateCallback;
        s_runs = 0;
        m_template->updateCallback = Counted;
    }
    ~DesignUpdateCounter() { m_template->updateCallback = s_update; }
    DesignUpdateCounter(const DesignUpdateCounter&) = delete;
    DesignUpdateCounter& operator=(const DesignUpdateCounter&) = delete;
    int Runs() const { return s_runs; }

private:
    static void Counted(SPanel* pane, BData* recipe, int fieldId) {
        ++s_runs;
        s_update(pane, recipe, fieldId);
    }
    SDialogTemplate* m_template;
    static inline SDialogTemplate::UpdateCallback s_update = nullptr;
    static inline int s_runs = 0;
};

class CommandUpdates : public IngredientTest {
protected:
    // Reads a text control by its value and others by their label. A missing control gives a text
    // of its own, so the comparison with Model fails instead of dereferencing null.
    wxString Shown(int id) {
        wxWindow* control = SPanel::FindControl(Design(), id);
        if (auto* text = dynamic_cast<wxTextCtrl*>(control)) return text->GetValue();
        return control ? control->GetLabel() : wxString("(no control)");
    }
    wxString Model(int id) {
        wxString text;
        Working().ToString(id, text, 0);
        return text;
    }
};

TEST_F(CommandUpdates, OneUpdatePerCommandAndTheFiguresFollow) {
    struct Case {
        const char* command;
        std::function<void(IngredientTest&)> prepare;
        std::function<void(IngredientTest&)> run;
        // Each case starts from three ingredients: pasting three gives 6, picking one gives 4,
        // duplicating two gives 5, and an amount step leaves 3.
        size_t ingredientsAfter;
        int changedFigure;
    };
    const Case cases[] = {
        {"paste of three copies",
         [](IngredientTest& t) {
             t.Select({0, 1, 2});
             t.Press(9314);
         },
         [](IngredientTest& t) { t.Press(9311); }, 6, R::EstOg},
        {"add through the picker", [](IngredientTest& t) { t.Select({0, 2}); },
         [](IngredientTest& t) { t.PressAndPick(7445, "Cascade"); }, 4, R::Ibu},
        {"duplicate of two", [](IngredientTest& t) { t.Select({0, 1}); }, [](IngredientTest& t) { t.Press(9120); }, 5,
         R::EstOg},
        {"amount step of the malt", [](IngredientTest& t) { t.Select({0}); }, [](IngredientTest& t) { t.Press(7453); },
         3, R::EstOg},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Selecting and copying happen before the counter exists, so only updates from the command
        // itself are counted.
        c.prepare(*this);
        const wxString before = Model(c.changedFigure);
        {
            // The inner block ends the counter before the undo steps below, which therefore run
            // with the template's own callback.
            DesignUpdateCounter updates;
            c.run(*this);
            EXPECT_EQ(updates.Runs(), 1);
        }
        EXPECT_EQ(Names().size(), c.ingredientsAfter);
        // Without this check the comparison of shown and stored figures would also pass if the
        // command had changed nothing.
        EXPECT_NE(Model(c.changedFigure), before) << "the command changes that figure";
        for (int figure : {R::EstOg, R::Ibu, R::EstColor, R::EstAbv}) EXPECT_EQ(Shown(figure), Model(figure)) << figure;
        EXPECT_GT(List()->GetSelectedItemCount(), 0);
        for (int command : {7450, 7451, 9314}) EXPECT_TRUE(SPanel::FindControl(Design(), command)->IsEnabled()) << command;
        while (UndoStepCount(Design()) > 0) Press(9122);
        // Undoing until no step remains brings back the three starting ingredients that the next
        // case's count relies on, so a mismatch ends the test.
        ASSERT_EQ(Names().size(), 3u);
    }
}

}  // namespace
