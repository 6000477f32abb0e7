// The ingredient list's commands through the design page's buttons and the library picker:
// what each add starts the picker with, the clipboard between windows, the steps and their
// clamps, the edit dialog's template and lock, saving to the library and updating prices.
#include <gtest/gtest.h>

#include <algorithm>
#include <wx/numformatter.h>

#include "brewing_ui/PickingRecipe.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "recipe/WaterFilters.h"
#include "recipe_editor/EditorUndo.h"
#include "recipe_editor/WaterSaltsOffer.h"
#include "support/gui/ScriptedAnswers.h"
#include "tests/recipe_editor/IngredientFixture.h"

namespace ingredient_commands_test {
using editortest::IngredientTest;
using testsupport::Answers;
using testsupport::ScriptedRunner;
namespace R = RecipeField;

// An option changed for one test and put back afterwards.
class OptionScope {
public:
    // The initialiser calls Get(), which reads m_id, so m_id has to be declared before m_old:
    // members are initialised in declaration order. The old value is saved before Set() overwrites
    // it, and the destructor puts it back even when an ASSERT leaves the test early.
    OptionScope(int id, double value) : m_id(id), m_old(Get()) { Set(value); }
    ~OptionScope() { Set(m_old); }

private:
    // Integer options are widened to double, which holds an int exactly, so one m_old serves both
    // field types.
    double Get() const {
        const BData& options = Corekit::GetOptions();
        return options.GetFieldType(m_id) == FieldDouble ? options.GetDouble(m_id) : options.GetInt(m_id);
    }
    // For an integer option the cast drops a fraction, so 1.9 would be stored as 1. Restoring
    // loses nothing, because the old value came from an int.
    void Set(double value) {
        BData& options = Corekit::GetOptions();
        if (options.GetFieldType(m_id) == FieldDouble)
            options.SetDouble(m_id, value);
        else
            options.SetInt(m_id, static_cast<int>(value));
    }
    int m_id;
    double m_old;
};

class IngredientCommands : public IngredientTest {
protected:
    // Opens a stored recipe in a second window and returns the handle of the ingredient table in
    // that window's working copy. When the book or its current page isn't found, m_second is null
    // and the result is 0, so a test should check m_second before pressing anything on it. The
    // caller destroys the window.
    int SecondWindowDesign(BData recipe, SPanel*& window) {
        window = new SPanel(m_frame, wxID_ANY);
        window->SetData(&Db(), recipe.GetId(), recipe_window::kWindowTemplate);
        Idle();
        auto* book = dynamic_cast<SBook*>(SPanel::FindControl(window, recipe_window::kBookId));
        m_second = book ? dynamic_cast<SPanel*>(book->GetCurrentPage()) : nullptr;
        return m_second ? m_second->GetWorkingCopy().GetInt(R::Ingredients) : 0;
    }
    // Keeps the table's order and repeats duplicate names. It takes a table handle, so it can read
    // a recipe other than the fixture's own.
    std::vector<wxString> NamesOf(int table) {
        std::vector<wxString> names;
        for (int handle : BData(&Db(), table).TableItems()) names.push_back(BData(&Db(), handle).GetName());
        return names;
    }
    // Set by SecondWindowDesign and not owned here: the page belongs to the second window and must
    // not be used once that window is destroyed.
    SPanel* m_second = nullptr;
};

// What each add command opens the picker with, and that the picking recipe and its pane are
// set exactly while it is open.
TEST_F(IngredientCommands, EachAddOpensThePickerOnItsLibraryWithItsStartingValues) {
    struct Case {
        int button;
        int typeId;
        const char* pick;
        int amountField;  // 0: none checked
        // A function rather than a number, because the expected value depends on the open recipe
        // and the options and can only be worked out when the case runs. It takes the fixture by
        // its base type, whose helpers are public.
        std::function<double(IngredientTest&)> expectedAmount;
    };
    // The default amounts are typed in the amount field's display unit.
    const auto typed = [](int typeId, int field, int option) {
        // Captures by value: typeId, field and option are parameters of the outer lambda and are
        // gone by the time the returned function runs.
        return [=](IngredientTest& test) {
            // The scratch record belongs to no table, so it has to be deleted by hand once the
            // converted amount has been read.
            BData scratch(&test.Db(), test.Db().NewRecordById(typeId));
            // Sends the option through text with at most four decimals and lets the field parse
            // it, so the expectation gets the same rounding and unit conversion as a typed amount.
            scratch.FromString(field, wxNumberFormatter::ToString(Corekit::GetOptions().GetDouble(option), 4), 0);
            const double amount = scratch.GetDouble(field);
            scratch.Delete();
            return amount;
        };
    };
    // The misc case expects this batch size as its starting amount. The read-back shows that the
    // field took 700 unchanged before the cases rely on it.
    Working().SetDouble(R::BatchSize, 700);
    ASSERT_DOUBLE_EQ(Working().GetDouble(R::BatchSize), 700);
    const Case cases[] = {
        {7445, HopsField::TypeId, "Cascade", HopsField::Amount, typed(HopsField::TypeId, HopsField::Amount, 8618)},
        {7444, GrainField::TypeId, "Vienna", GrainField::Amount, typed(GrainField::TypeId, GrainField::Amount, 8619)},
        {7452, MiscField::Type, "Irish Moss", MiscField::WaterVolume,
         [](IngredientTest& test) { return test.Working().GetDouble(R::BatchSize); }},
        {7446, YeastField::TypeId, "Ale Yeast", 0, {}},
        {7447, WaterField::Type, "Soft Water", WaterField::Amount,
         [](IngredientTest& test) { return test.Working().GetDouble(R::TotalWater); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.button);
        // Worked out before the press, while the recipe is still what the picker will start from;
        // the water case, for one, reads the recipe's total water.
        const double expected = k.expectedAmount ? k.expectedAmount(*this) : 0;
        wxString title;
        // The starting values here and below are ones no case expects, so a picker that never
        // opens fails the checks instead of passing them by chance.
        int templateId = 0, pickerType = -1;
        double amount = -1;
        bool picking = false;
        wxWindow* pane = nullptr;
        // Runs while the picker is open, the only time the picking recipe can be seen. It copies
        // what it finds into the locals above, and the checks follow once Press has returned. A
        // dialog without a pane is cancelled so that the test can go on to fail.
        ScriptedRunner runner([&](wxDialog& dialog) {
            title = dialog.GetTitle();
            SPanel* picker = PaneOf(&dialog);
            if (!picker) return int{SPanel::kCancelId};
            templateId = picker->GetTemplateId();
            if (k.amountField) amount = picker->GetWorkingCopy().GetDouble(k.amountField);
            picking = HasPickingRecipe() && GetPickingRecipe().GetId() == Working().GetId();
            pane = GetPickingPane();
            pickerType = GetPickerRecipeType();
            return PickRow(dialog, k.pick);
        });
        const size_t count = Items().size();
        Press(k.button);
        EXPECT_EQ(title, ResourceShortName(k.button));
        EXPECT_EQ(templateId, k.button);
        if (k.amountField) EXPECT_NEAR(amount, expected, 1e-9);
        EXPECT_TRUE(picking);
        EXPECT_EQ(pane, Design());
        EXPECT_EQ(pickerType, RecipeType::AllGrain);
        EXPECT_FALSE(HasPickingRecipe()) << "cleared when the picker closed";
        // An ASSERT, because the next lines read the last item as the one just added.
        ASSERT_EQ(Items().size(), count + 1);
        EXPECT_EQ(BData(&Db(), Items().back()).GetName(), k.pick);
        EXPECT_EQ(List()->GetSelectedRecords(), std::vector<int>{Items().back()}) << "the new row alone";
    }
}

TEST_F(IngredientCommands, ACancelledPickerAddsNothingAndClearsThePickingRecipe) {
    // The block count also catches a record that was created for the picker and left behind, which
    // the list of names would not show.
    const size_t blocks = Db().BlockCount();
    for (int button : {7444, 7445, 7446, 7447, 7452}) {
        ScriptedRunner runner([](wxDialog&) { return int{SPanel::kCancelId}; });
        Press(button);
        EXPECT_FALSE(HasPickingRecipe());
    }
    EXPECT_EQ(Names(), (std::vector<wxString>{"Pale Malt", "Bittering Hop", "Vanilla"}));
    EXPECT_EQ(UndoStepCount(Design()), 0);
    EXPECT_EQ(Db().BlockCount(), blocks);
}

// Yeast and water need the list only after the pick: a pane without it adds nothing and keeps
// nothing; a misc goes in all the same, without a step.
TEST_F(IngredientCommands, APaneWithoutTheListAddsOnlyAMisc) {
    // A plain panel with neither the ingredient list nor the buttons, so the handlers are called
    // directly instead of through Press.
    SPanel bare(m_frame, wxID_ANY);
    const size_t blocks = Db().BlockCount();
    struct Add {
        bool (*handler)(int, SPanel*, BData*);
        const char* pick;
    };
    for (const Add& add : {Add{OnAddYeast, "Ale Yeast"}, Add{OnAddWater, "Soft Water"}, Add{OnAddHops, "Cascade"},
                           Add{OnAddGrain, "Vienna"}}) {
        ScriptedRunner runner([&](wxDialog& dialog) { return PickRow(dialog, add.pick); });
        // The handlers return true although nothing is added, so the result doesn't tell whether
        // an ingredient went in; the name and block counts below do.
        EXPECT_TRUE(add.handler(0, &bare, &Working()));
    }
    EXPECT_EQ(Names().size(), 3u);
    EXPECT_EQ(Db().BlockCount(), blocks);
    ScriptedRunner runner([](wxDialog& dialog) { return PickRow(dialog, "Irish Moss"); });
    OnAddMisc(0, &bare, &Working());
    EXPECT_EQ(Names().back(), "Irish Moss");
    EXPECT_EQ(UndoStepCount(&bare), 0);
}

// The water page's salt button lists the brewing salts only; the mash page's acid buttons
// the acids only.
TEST_F(IngredientCommands, ThePickerFiltersByTheCallingButton) {
    // Both miscs have the same kind, so only their names can tell the salt from the acid.
    LibraryItem(MiscField::Type, "Gypsum", {{MiscField::Kind, 5}});
    LibraryItem(MiscField::Type, "Lactic Acid", {{MiscField::Kind, 5}});
    // Checks the premise first: if Gypsum weren't recognised as a water agent, a wrong row list
    // below would say little about the filter.
    ASSERT_TRUE(IsWaterAgent(BData(&Db(), BData(&Db(), Db().GetTable(MiscField::Type)).FindItemByName("Gypsum"))));
    for (auto [button, expected] : {std::pair{9908, "Gypsum"}, std::pair{9911, "Lactic Acid"}, std::pair{7452, ""}}) {
        SCOPED_TRACE(button);
        std::vector<wxString> rows;
        ScriptedRunner runner([&](wxDialog& dialog) {
            SListCtrl* list = PaneOf(&dialog)->GetPickList();
            for (long row = 0; row < list->GetItemCount(); ++row) rows.push_back(list->GetItemText(row, 0));
            return int{SPanel::kCancelId};
        });
        // The first argument is the calling button's id and selects the filter, so the page with
        // that button needn't be open. Button 7452 filters nothing and shows three rows: the
        // fixture's Irish Moss and the two miscs added above.
        OnAddMisc(button, Design(), &Working());
        if (*expected)
            EXPECT_EQ(rows, std::vector<wxString>{expected});
        else
            EXPECT_EQ(rows.size(), 3u);
    }
}

TEST_F(IngredientCommands, CopyInOneWindowPasteInAnother) {
    Select({0, 1});
    Press(9314);
    EXPECT_EQ(IngredientClipboardSize(), 2);
    // This recipe already holds one Pale Malt of its own, which is why that name is expected twice
    // after the paste.
    BData other = NewRecipe(RecipeType::Extract, false);
    SPanel* otherWindow = nullptr;
    const int otherIngredients = SecondWindowDesign(other, otherWindow);
    ASSERT_NE(m_second, nullptr);
    EXPECT_TRUE(SPanel::FindControl(m_second, 9311)->IsEnabled()) << "something to paste";
    Press(9311, m_second);
    std::vector<wxString> names = NamesOf(otherIngredients);
    // Sorted because the check is about which ingredients arrive, not the order they arrive in.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<wxString>{"Bittering Hop", "Pale Malt", "Pale Malt"}));
    EXPECT_EQ(IngredientClipboardSize(), 0) << "a copied selection is pasted once";
    // Both windows work in the same database, so handles can be compared directly: a handle found
    // in both tables would mean one record shared by two recipes.
    const std::vector<int> first = Items();
    for (int handle : BData(&Db(), otherIngredients).TableItems())
        EXPECT_EQ(std::count(first.begin(), first.end(), handle), 0) << "copies, not the first recipe's records";
    const std::vector<wxString> pasted = NamesOf(otherIngredients);
    Press(9311, m_second);
    EXPECT_EQ(NamesOf(otherIngredients), pasted) << "the second paste does nothing";
    EXPECT_FALSE(SPanel::FindControl(m_second, 9311)->IsEnabled());
    // Two pasted records make a single undo step, and the second, empty paste adds none.
    EXPECT_EQ(UndoStepCount(m_second), 1);
    otherWindow->Destroy();
}

TEST_F(IngredientCommands, CutTwoRowsThenUndo) {
    const std::vector<wxString> names = Names();
    Select({0, 2});
    Press(9313);
    EXPECT_EQ(Names(), std::vector<wxString>{"Bittering Hop"});
    EXPECT_EQ(IngredientClipboardSize(), 2);
    Press(9122);
    EXPECT_EQ(Names().size(), 3u);
    EXPECT_EQ(Names()[0], "Bittering Hop") << "the cut rows come back at the end";
    EXPECT_EQ(IngredientClipboardSize(), 2) << "the copies stay for a paste";
    // Three restored rows plus the two copies the cut left on the clipboard make five.
    Press(9311);
    EXPECT_EQ(Names().size(), 5u);
}

// Without the list the recipe takes copies of its own: the clipboard's next copy frees only its
// own records, never the recipe's.
TEST_F(IngredientCommands, APasteWithoutTheListLeavesTheClipboardItsOwnRecords) {
    Select({1});
    Press(9314);
    SPanel bare(m_frame, wxID_ANY);
    // Returns false without the list, yet the copy still goes in: three ingredients become four.
    // Unlike a paste through the list, it leaves the clipboard filled.
    EXPECT_FALSE(OnPasteIngredients(9311, &bare, &Working()));
    ASSERT_EQ(Names().size(), 4u);
    const int pasted = Items().back();
    EXPECT_EQ(IngredientClipboardSize(), 1);
    Select({0});
    Press(9314);  // frees the copy made before
    // Looks the pasted record up again by handle after the second copy has replaced the
    // clipboard's content; if recipe and clipboard shared the record, it would be invalid by now.
    BData record(&Db(), pasted);
    ASSERT_TRUE(record.IsValid()) << "the recipe's pasted record was freed with the clipboard";
    EXPECT_EQ(record.GetName(), "Bittering Hop");
    EXPECT_EQ(Names().back(), "Bittering Hop");
}

TEST_F(IngredientCommands, PasteIsEnabledExactlyWhileTheClipboardHoldsCopies) {
    EXPECT_FALSE(SPanel::FindControl(Design(), 9311)->IsEnabled());
    // Called directly because the button is disabled at this point. An empty clipboard is no
    // error: the handler returns true, adds no ingredient and records no step.
    EXPECT_TRUE(OnPasteIngredients(9311, Design(), &Working()));
    EXPECT_EQ(Names().size(), 3u);
    EXPECT_EQ(UndoStepCount(Design()), 0);
    Select({0});
    Press(9314);
    EXPECT_TRUE(SPanel::FindControl(Design(), 9311)->IsEnabled());
    Press(9311);
    EXPECT_FALSE(SPanel::FindControl(Design(), 9311)->IsEnabled());
    Press(9122);
    EXPECT_EQ(Names().size(), 3u) << "the pasted records are removed";
    EXPECT_EQ(IngredientClipboardSize(), 0) << "and the clipboard stays empty";
    EXPECT_FALSE(SPanel::FindControl(Design(), 9311)->IsEnabled());
}

TEST_F(IngredientCommands, AnUndoneAddSelectsThePreviousRowAgain) {
    List()->SelectItem(2, true);
    PressAndPick(7445, "Cascade");
    // The add has to move the selection away from row 2 first, or the check after the undo would
    // pass without anything being restored.
    EXPECT_NE(List()->GetFirstSelected(), 2);
    Press(9122);
    EXPECT_EQ(List()->GetFirstSelected(), 2);
    EXPECT_EQ(List()->GetSelectedItemCount(), 1);
}

// The water page's salt filter asks for a salt's agent type, which a Misc reads off its name
// only when it is of the water-agent kind.
TEST_F(IngredientCommands, AWaterAgentIsAMiscOfASaltType) {
    struct Case {
        int typeId, kind;
        const char* name;
        bool waterAgent, saltAgent;
    };
    // Kind and name must both fit: Epsom Salt fails on kind 4, Lactic Acid and Irish Moss fail on
    // the name despite kind 5, and a hop named Gypsum fails because it isn't a misc.
    const Case cases[] = {
        {MiscField::Type, 5, "Gypsum", true, true},         {MiscField::Type, 5, "Chalk", true, true},
        {MiscField::Type, 4, "Epsom Salt", false, false},    {MiscField::Type, 5, "Lactic Acid", false, false},
        {MiscField::Type, 5, "Irish Moss", false, false},   {HopsField::TypeId, 0, "Gypsum", false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.typeId << " kind " << k.kind << " " << k.name);
        BData record(&Db(), Db().NewRecordById(k.typeId));
        record.SetName(k.name);
        // Only a misc record gets the kind; the hop case has a different schema.
        if (k.typeId == MiscField::Type) record.SetInt(MiscField::Kind, k.kind);
        EXPECT_EQ(IsWaterAgent(record), k.waterAgent);
        EXPECT_EQ(IsSaltAgent(record), k.saltAgent);
        record.Delete();
    }
}

// Rows as the list shows them: the first row deleted selects the new first row, the last of
// three the row before it.
TEST_F(IngredientCommands, DeletingSelectsTheRowBefore) {
    for (auto [row, selectedRow] : {std::pair{0L, 0L}, std::pair{2L, 1L}}) {
        SCOPED_TRACE(row);
        List()->SelectItem(row, true);
        // Read before the delete, and right for both cases. With row 0 gone, the old row 1 moves
        // up to row 0 and is selected; with row 2 gone, row 1 stays where it is and is selected.
        const int next = List()->RecordAt(1);
        Press(7450);
        EXPECT_EQ(List()->GetSelectedItemCount(), 1);
        EXPECT_EQ(List()->GetFirstSelected(), selectedRow);
        EXPECT_EQ(List()->GetSelectedRecord(), next);
        // Brings the deleted ingredient back, so the second case starts with three rows again.
        Press(9122);
    }
}

TEST_F(IngredientCommands, AmountStepsClampAtZero) {
    // Fixes the hop step at 1 so that the expected amounts below are plain sums whatever the
    // option's default is.
    OptionScope step(7552, 1.0);
    struct Case {
        double amount;
        int button;
        double expected, afterUndo;
    };
    // Undo applies the opposite step instead of restoring the old amount. From 0.5, one step down
    // gives -0.5, which is clamped to 0, and undo then gives 0 + 1 = 1. Without a clamp the start
    // comes back: 2, 1, 2.
    const Case cases[] = {
        {0.5, 7454, 0, 1.0},          // undoing the clamp steps up from 0
        {1.00005, 7454, 0, 1.0},      // within 1e-4 of 0
        {2, 7454, 1, 2},
        {2, 7453, 3, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.amount);
        BData hop = Item(1);
        hop.SetDouble(HopsField::Amount, k.amount);
        Select({1});
        Press(k.button);
        EXPECT_DOUBLE_EQ(hop.GetDouble(HopsField::Amount), k.expected);
        Press(9122);
        EXPECT_DOUBLE_EQ(hop.GetDouble(HopsField::Amount), k.afterUndo);
    }
}

TEST_F(IngredientCommands, GrainAmountUpTwiceUndoTwice) {
    const double start = Item(0).GetDouble(GrainField::Amount);
    Select({0});
    Press(7453);
    Press(7453);
    // Grain takes its step from option 7553, not from the hop's 7552.
    EXPECT_DOUBLE_EQ(Item(0).GetDouble(GrainField::Amount), start + 2 * Corekit::GetOptions().GetDouble(7553));
    Press(9122);
    // Still enabled after one undo, which shows that the two presses were recorded as two steps
    // and not merged.
    EXPECT_TRUE(SPanel::FindControl(Design(), 9122)->IsEnabled());
    Press(9122);
    EXPECT_DOUBLE_EQ(Item(0).GetDouble(GrainField::Amount), start);
    EXPECT_FALSE(SPanel::FindControl(Design(), 9122)->IsEnabled());
}

TEST_F(IngredientCommands, TimeStepsByType) {
    Item(1).SetDouble(HopsField::BoilTime, 60);
    BData dryHop = LibraryItem(HopsField::TypeId, "Dry", {{HopsField::Use, HopUse::DryHop}, {HopsField::DryHopDays, 3}});
    // LibraryItem puts its record in the library table. It is taken out before being appended to
    // the recipe, so that one record doesn't sit in two tables.
    BData(&Db(), Db().GetTable(HopsField::TypeId)).TableRemoveItem(dryHop.GetId());
    Ingredients().TableAppend(dryHop.GetId());
    // The hop was appended straight to the table, so the list has to be refreshed before Select
    // can find its row.
    Design()->UpdateControls(0);
    struct Case {
        int place, field;
        double expected;
    };
    // A boil time moves by 5, from 60 to 65, while dry hop days and the Vanilla's time move by 1,
    // from 3 to 4. The grain's late boil minutes stay at 0.
    const Case cases[] = {
        {1, HopsField::BoilTime, 65}, {3, HopsField::DryHopDays, 4}, {2, MiscField::Time, 4}, {0, GrainField::LateBoilMinutes, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.place);
        const int steps = UndoStepCount(Design());
        Select({k.place});
        Press(8465);
        EXPECT_DOUBLE_EQ(Item(k.place).GetDouble(k.field), k.expected);
        EXPECT_EQ(UndoStepCount(Design()), steps + 1) << "recorded even where nothing changes";
    }
}

TEST_F(IngredientCommands, TheEditDialogsTemplateFollowsTheShortOption) {
    for (auto [shortOn, expected] : {std::pair{1, 9125}, std::pair{0, 7403}}) {
        OptionScope option(9126, shortOn);
        int shown = 0;
        wxString title;
        ScriptedRunner runner([&](wxDialog& dialog) {
            shown = PaneOf(&dialog)->GetTemplateId();
            title = dialog.GetTitle();
            return int{SPanel::kCancelId};
        });
        Select({1});
        Press(7451);
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(title, ResourceShortName(HopsField::TypeId));
    }
    EXPECT_EQ(UndoStepCount(Design()), 0) << "a cancelled edit records nothing";
}

TEST_F(IngredientCommands, ALockedRecipeRefusesTheEditDialog) {
    Working().SetInt(R::EditLock, 1);
    Select({1});
    // Queued beforehand, because the message comes up inside the call below and needs its answer
    // there.
    Answers().Press(4);
    // The refusal still returns true, so the test recognises it by the message shown.
    EXPECT_TRUE(EditListItem(7451, Design(), &Working(), R::Ingredients, 0));
    ASSERT_EQ(Answers().Asked().size(), 1u);
    EXPECT_EQ(Answers().Asked()[0].message, ResourceText(9463));
    EXPECT_EQ(Answers().Asked()[0].caption, "Message");
}

TEST_F(IngredientCommands, SavingToTheLibraryAsksOnANameItHolds) {
    BData library(&Db(), Db().GetTable(HopsField::TypeId));
    Item(1).SetString(HopsField::Name, "Cascade");
    // The flag and the stock are set so that the checks at the end can tell a cleared library copy
    // from one that merely had zeros to begin with.
    Item(1).SetInt(HopsField::InRecipe, 1);
    Item(1).SetDouble(GenericId::Inventory, 5);
    // Answer 8 declines, so the library keeps its one Cascade. Answer 2 accepts and adds a second,
    // followed by another message that needs its own answer. That makes three messages in all: the
    // question twice, then the one after the save.
    for (auto [answer, count] : {std::pair{8, 1}, std::pair{2, 2}}) {
        SCOPED_TRACE(answer);
        Select({1});
        Answers().Press(answer);
        if (answer == 2) Answers().Press(4);
        Press(8305);
        int named = 0;
        for (int handle : library.TableItems()) named += BData(&Db(), handle).GetName() == "Cascade";
        EXPECT_EQ(named, count);
    }
    const auto& asked = Answers().Asked();
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].message, wxString::Format(ResourceText(8307), "Cascade"));
    EXPECT_EQ(asked[2].message, wxString::Format(ResourceText(8306), "Cascade"));
    // The accepted save appends to the library table, so its last entry is the new copy.
    const BData saved(&Db(), library.TableGetAt(library.TableSize() - 1));
    EXPECT_EQ(saved.GetInt(HopsField::InRecipe), 0);
    EXPECT_EQ(saved.GetDouble(GenericId::Inventory), 0);
    EXPECT_EQ(Item(1).GetInt(HopsField::InRecipe), 1) << "the recipe's own record stays as it was";
}

TEST_F(IngredientCommands, UpdatingPricesNamesTheIngredientsTheLibraryLacks) {
    // Name and alpha now match the fixture's library Cascade, whose price of 2 is expected below.
    // Pale Malt and Vanilla have no library item, so the message names them, in recipe order.
    Item(1).SetString(HopsField::Name, "Cascade");
    Item(1).SetDouble(HopsField::Alpha, 7);
    Answers().Press(4);
    Press(8308);
    EXPECT_DOUBLE_EQ(Item(1).GetDouble(GenericId::Price), 2);
    ASSERT_EQ(Answers().Asked().size(), 1u);
    EXPECT_EQ(Answers().Asked()[0].message, ResourceText(8309) + "\nPale Malt\nVanilla\n");
    EXPECT_EQ(UndoStepCount(Design()), 0);
}

// A water's salts: no question for no water or no salts; No adds nothing; Yes adds an agent
// per salt in order and leaves the agents out of the ion figures.
TEST_F(IngredientCommands, AWatersSaltsAreOfferedWhenItHasSome) {
    struct Case {
        double amount, gypsum, chalk;
        int answer;  // 0: no question
        std::vector<wxString> agents;
    };
    const Case cases[] = {
        {0, 0.1, 0, 0, {}},
        {640, 0, 0, 0, {}},
        {640, 0.1, 0.2, 8, {}},
        {640, 0.1, 0.2, 2, {ResourceText(8557), ResourceText(8562)}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.answer);
        BData recipe = NewRecipe(RecipeType::AllGrain, false);
        BData ingredients(&Db(), recipe.GetInt(R::Ingredients));
        // The water is passed to OfferWaterSalts separately and is never put in the recipe's
        // table, so the loop deletes it itself.
        BData water(&Db(), Db().NewRecordById(WaterField::Type));
        water.SetDouble(WaterField::Amount, k.amount);
        water.SetDouble(WaterField::SaltVolume, 640);
        water.SetDouble(WaterField::Gypsum, k.gypsum);
        water.SetDouble(WaterField::Chalk, k.chalk);
        if (k.answer) Answers().Press(k.answer);
        // The record of asked questions grows across the cases, so each case compares with the
        // count it started from.
        const size_t asked = Answers().Asked().size();
        OfferWaterSalts(&recipe, ingredients, water);
        EXPECT_EQ(Answers().Asked().size(), asked + (k.answer ? 1 : 0));
        if (k.answer) {
            EXPECT_EQ(Answers().Asked().back().message, ResourceText(8556));
            EXPECT_EQ(Answers().Asked().back().caption, "Kettlewise");
        }
        std::vector<wxString> agents;
        for (int handle : ingredients.TableItems())
            if (BData(&Db(), handle).GetSchemaId() == MiscField::Type) agents.push_back(BData(&Db(), handle).GetName());
        EXPECT_EQ(agents, k.agents);
        // Set only when the offer is accepted; declining, or not being asked, leaves it at 0.
        EXPECT_EQ(recipe.GetInt(R::IgnoreWaterAgents), k.answer == 2 ? 1 : 0);
        water.Delete();
    }
}

TEST_F(IngredientCommands, DuplicateAddsCopiesSelected) {
    Select({0, 2});
    Press(9120);
    std::vector<wxString> names = Names();
    // Sorts only the copies behind the first three, so the originals must keep their order while
    // the two copies may come in either.
    std::sort(names.begin() + 3, names.end());
    EXPECT_EQ(names, (std::vector<wxString>{"Pale Malt", "Bittering Hop", "Vanilla", "Pale Malt", "Vanilla"}));
    EXPECT_EQ(List()->GetSelectedItemCount(), 2);
}

TEST_F(IngredientCommands, ReplaceKeepsTheRecordAndItsPlace) {
    // The handle is kept to show that replacing writes the picked item's values into the existing
    // record instead of swapping in another one.
    const int hop = Items()[1];
    Select({1});
    PressAndPick(7460, "Cascade");
    EXPECT_EQ(Items()[1], hop);
    EXPECT_EQ(Item(1).GetName(), "Cascade");
    EXPECT_FALSE(HasPickingRecipe());
    Press(9122);
    EXPECT_EQ(Item(1).GetName(), "Bittering Hop");
}
}  // namespace
