// The editor's undo: every ingredient command that records a step gives the ingredients back as
// they were, without leaking or freeing a record twice; steps keep naming the right ingredients
// across whole-recipe copies (a recipe tool's result, a dialog on the recipe).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>
#include <wx/listctrl.h>

#include "corekit/data/BCommand.h"
#include "corekit/services/Corekit.h"
#include "recipe/AdjustBitterness.h"
#include "recipe_editor/EditorUndo.h"
#include "tests/recipe_editor/IngredientFixture.h"

namespace editor_undo_test {
using editortest::IngredientTest;
namespace R = RecipeField;
constexpr int kHopStep = 7552;

// An ingredient as the brewer sees it.
struct Shown {
    int handle;
    wxString name;
    double amount, time;
    bool operator==(const Shown&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Shown& shown) {
    return out << shown.handle << " " << shown.name << " " << shown.amount << " " << shown.time;
}

enum class After {
    AsBefore,      // the same records in the same order with the same values
    RemovedAtEnd,  // the removed records come back at the end of the table
    Clamped,       // a step clamped at 0 comes back by one step, not to its old value
};

struct UndoRow {
    const char* name;
    std::function<void(IngredientTest&)> setup;
    std::function<void(IngredientTest&)> command;
    After after;
};

class UndoEveryCommand : public IngredientTest, public ::testing::WithParamInterface<UndoRow> {
protected:
    std::vector<Shown> Snapshot() {
        std::vector<Shown> shown;
        for (int handle : Items()) {
            const BData item(&Db(), handle);
            shown.push_back({handle, item.GetName(), item.GetDouble(GenericId::Amount), item.GetDouble(GenericId::Time)});
        }
        return shown;
    }
};

// The hop (place 1) edited through its dialog: a new amount, then OK.
void EditHopInDialog(IngredientTest& test) {
    testsupport::ScriptedRunner runner([](wxDialog& dialog) {
        SPanel* pane = IngredientTest::PaneOf(&dialog);
        if (!pane) return int{SPanel::kCancelId};
        pane->GetWorkingCopy().SetDouble(GenericId::Amount, 3);
        return int{SPanel::kOkId};
    });
    test.Press(7451);
}

void EditAmountInPlace(IngredientTest& test) {
    SListCtrl* list = test.List();
    const long row = list->GetFirstSelected();
    wxListEvent ended(wxEVT_LIST_END_LABEL_EDIT, R::Ingredients);
    ended.SetEventObject(list);
    ended.m_itemIndex = row;
    ended.m_item.m_itemId = row;
    ended.m_item.m_text = "2.5";
    list->GetEventHandler()->ProcessEvent(ended);
}

auto SelectPlaces(std::vector<int> places) {
    return [places](IngredientTest& test) { test.Select(places); };
}
auto PressButton(int id) {
    return [id](IngredientTest& test) { test.Press(id); };
}
auto Pick(int id, const char* name) {
    return [id, name](IngredientTest& test) { test.PressAndPick(id, name); };
}

const UndoRow kRows[] = {
    {"AddHops", SelectPlaces({1}), Pick(7445, "Cascade"), After::AsBefore},
    {"AddGrain", SelectPlaces({0}), Pick(7444, "Vienna"), After::AsBefore},
    {"AddMisc", SelectPlaces({2}), Pick(7452, "Irish Moss"), After::AsBefore},
    {"AddYeast", SelectPlaces({0}), Pick(7446, "Ale Yeast"), After::AsBefore},
    {"AddWater", SelectPlaces({0}), Pick(7447, "Soft Water"), After::AsBefore},
    {"Delete", SelectPlaces({0, 2}), PressButton(7450), After::RemovedAtEnd},
    {"Cut", SelectPlaces({1, 2}), PressButton(9313), After::RemovedAtEnd},
    {"Paste",
     [](IngredientTest& test) {
         test.Select({0, 1});
         test.Press(9314);
     },
     PressButton(9311), After::AsBefore},
    {"Edit", SelectPlaces({1}), EditHopInDialog, After::AsBefore},
    {"EditAmountInPlace", SelectPlaces({1}), EditAmountInPlace, After::AsBefore},
    {"AmountUp", SelectPlaces({1}), PressButton(7453), After::AsBefore},
    {"AmountDown", SelectPlaces({0}), PressButton(7454), After::AsBefore},
    {"AmountDownClampedAtZero",
     [](IngredientTest& test) {
         test.Item(1).SetDouble(GenericId::Amount, 0.1);
         test.Select({1});
     },
     PressButton(7454), After::Clamped},
    {"TimeUp", SelectPlaces({1}), PressButton(8465), After::AsBefore},
    {"TimeDown", SelectPlaces({2}), PressButton(8466), After::AsBefore},
    {"Replace", SelectPlaces({1}), Pick(7460, "Cascade"), After::AsBefore},
    {"Duplicate", SelectPlaces({0, 2}), PressButton(9120), After::AsBefore},
};

TEST_P(UndoEveryCommand, UndoGivesTheIngredientsBackAndFreesWhatItAdded) {
    const UndoRow& row = GetParam();
    const size_t blocks = Db().BlockCount();
    row.setup(*this);
    const std::vector<Shown> before = Snapshot();
    const std::vector<int> selected = List()->GetSelectedRecords();
    row.command(*this);
    ASSERT_NE(Snapshot(), before) << "the command changed nothing";
    ASSERT_EQ(UndoStepCount(Design()), 1);
    Press(9122);
    EXPECT_EQ(UndoStepCount(Design()), 0);
    const std::vector<Shown> after = Snapshot();
    switch (row.after) {
        case After::AsBefore: EXPECT_EQ(after, before); break;
        case After::RemovedAtEnd: {
            ASSERT_EQ(after.size(), before.size());
            std::vector<int> atEnd;
            for (size_t i = after.size() - selected.size(); i < after.size(); ++i) atEnd.push_back(after[i].handle);
            std::vector<int> expected = selected;
            std::sort(atEnd.begin(), atEnd.end());
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(atEnd, expected);
            std::vector<int> selectedNow = List()->GetSelectedRecords();
            std::sort(selectedNow.begin(), selectedNow.end());
            EXPECT_EQ(selectedNow, expected) << "the restored records are selected";
            break;
        }
        case After::Clamped:
            EXPECT_DOUBLE_EQ(Item(1).GetDouble(GenericId::Amount), Corekit::GetOptions().GetDouble(kHopStep));
            break;
    }
    ForgetIngredientClipboard();
    EXPECT_EQ(Db().BlockCount(), blocks) << "records leaked or freed";
}

INSTANTIATE_TEST_SUITE_P(Commands, UndoEveryCommand, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

struct Figure {
    wxString name;
    double amount;
    bool operator==(const Figure&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Figure& figure) { return out << figure.name << " " << figure.amount; }

class EditorUndo : public IngredientTest {
protected:
    std::vector<Figure> Figures() {
        std::vector<Figure> figures;
        for (int handle : Items()) {
            const BData item(&Db(), handle);
            figures.push_back({item.GetName(), item.GetDouble(GenericId::Amount)});
        }
        return figures;
    }
    // Adds Cascade, edits the grain to 200 oz, steps Cascade up; the figures after each.
    std::vector<std::vector<Figure>> ThreeSteps() {
        std::vector<std::vector<Figure>> stages{Figures()};
        Select({1});
        PressAndPick(7445, "Cascade");
        stages.push_back(Figures());
        Select({0});
        testsupport::ScriptedRunner runner([](wxDialog& dialog) {
            SPanel* pane = PaneOf(&dialog);
            if (!pane) return int{SPanel::kCancelId};
            pane->GetWorkingCopy().SetDouble(GrainField::Amount, 200);
            return int{SPanel::kOkId};
        });
        Press(7451);
        stages.push_back(Figures());
        Select({3});
        Press(7453);
        stages.push_back(Figures());
        return stages;
    }
    // Undoes every stage after the first, checking the figures of the stage before each.
    void UndoBackThrough(const std::vector<std::vector<Figure>>& stages) {
        for (size_t stage = stages.size() - 1; stage > 0; --stage) {
            SCOPED_TRACE(stage);
            Press(9122);
            EXPECT_EQ(Figures(), stages[stage - 1]);
        }
        EXPECT_FALSE(SPanel::FindControl(Design(), 9122)->IsEnabled());
    }
};

// The tool's copy gives every ingredient a new record (freed handles are given out again):
// each undo still reverses exactly its own step.
TEST_F(EditorUndo, StepsBeneathAToolResultReverseTheirOwnIngredients) {
    std::vector<std::vector<Figure>> stages = ThreeSteps();
    const double ibuBefore = Working().GetDouble(R::Ibu);
    BData adjusted(&Db(), Working().Duplicate());
    ASSERT_TRUE(AdjustRecipeBitterness(adjusted, ibuBefore * 2));
    adjusted.GetDouble(R::Recalc);
    BCommand command;
    command.commandId = 7468;
    command.db = &Db();
    command.currentItem = Working().GetId();
    m_doc->CommitToolResult(m_window, adjusted, command);
    adjusted.Delete();
    EXPECT_NEAR(Working().GetDouble(R::Ibu), ibuBefore * 2, 1);
    EXPECT_TRUE(SPanel::FindControl(Design(), 9122)->IsEnabled());
    stages.push_back(Figures());
    UndoBackThrough(stages);
    EXPECT_NEAR(Working().GetDouble(R::Ibu), BData(&Db(), Working().GetId()).GetDouble(R::Ibu), 1e-9);
}

TEST_F(EditorUndo, StepsBeneathADialogOnTheRecipeReverseTheirOwnIngredients) {
    std::vector<std::vector<Figure>> stages = ThreeSteps();
    const std::vector<int> handlesBefore = Items();
    testsupport::ScriptedRunner runner([](wxDialog&) { return int{SPanel::kOkId}; });
    KeepUndoAcrossRecipeCopy(Design(), Working(),
                             [&] { EXPECT_TRUE(Working().EditInDialog(m_frame, 7468, "Bitterness", false)); });
    UndoBackThrough(stages);
}

// The pool may give a freed handle to another record while the copy runs (here a spare hop
// takes the first freed hop's handle): the steps follow their ingredients by place, not by handle.
TEST_F(EditorUndo, StepsFollowTheirIngredientsByPlaceWhenTheHandlesMove) {
    std::vector<std::vector<Figure>> stages = ThreeSteps();
    const std::vector<int> handlesBefore = Items();
    BData before(&Db(), Working().Duplicate());
    BData spare;
    KeepUndoAcrossRecipeCopy(Design(), Working(), [&] {
        BData ingredients = Ingredients();
        ingredients.ClearTable(false);
        spare = BData(&Db(), Db().NewRecordById(HopsField::TypeId));
        for (int handle : BData(&Db(), before.GetInt(R::Ingredients)).TableItems())
            ingredients.TableAppend(BData(&Db(), handle).Duplicate());
    });
    before.Delete();
    ASSERT_NE(Items(), handlesBefore) << "the handles were expected to move";
    Design()->UpdateControls(0);
    UndoBackThrough(stages);
    spare.Delete();
}

// A step whose ingredient another page removed meanwhile gives nothing back and frees nothing:
// that page's own step still holds the record.
TEST_F(EditorUndo, AReversalSkipsRecordsNoLongerInTheRecipe) {
    Select({1});
    PressAndPick(7445, "Cascade");
    const int cascade = Items().back();
    SPanel other(m_frame, wxID_ANY);
    auto* step = new UndoRecord;
    InitUndoRecord(*step, 7450, &Db());
    step->records.TableAppend(cascade);
    Ingredients().TableRemoveItem(cascade);
    PushUndo(&other, step);
    const std::vector<int> items = Items();
    Press(9122);
    EXPECT_EQ(Items(), items);
    EXPECT_TRUE(BData(&Db(), cascade).IsValid()) << "the other page's step still owns it";
}

TEST_F(EditorUndo, NothingToUndoChangesNothing) {
    const std::vector<Figure> figures = Figures();
    EXPECT_FALSE(SPanel::FindControl(Design(), 9122)->IsEnabled());
    EXPECT_FALSE(OnUndo(9122, Design(), &Working()));
    EXPECT_EQ(Figures(), figures);
}

// A window closed with steps on its stack frees them and the records they own.
TEST_F(EditorUndo, TheStacksGoWithTheirWindow) {
    m_window->Destroy();
    Idle();
    const BData recipe = NewRecipe(RecipeType::AllGrain);
    const size_t blocks = Db().BlockCount();
    OpenWindow(recipe);
    Select({0, 1});
    Press(7450);
    EXPECT_TRUE(SPanel::FindControl(Design(), 9122)->IsEnabled());
    EXPECT_EQ(Items().size(), 0u);
    m_window->Destroy();
    m_window = nullptr;
    Idle();
    EXPECT_EQ(Db().BlockCount(), blocks);
}
}  // namespace

