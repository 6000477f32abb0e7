// The recipe editor's buttons in the ingredient pickers: add to the recipe with the picker open,
// a new library ingredient, and the add-on list.
#include <gtest/gtest.h>

#include <functional>
#include <vector>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "brewing_ui/PageServices.h"
#include "brewing_ui/PickingRecipe.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "recipe_editor/EditorUndo.h"
#include "support/ScratchFolder.h"
#include "support/gui/ScriptedAnswers.h"
#include "tests/recipe_editor/IngredientFixture.h"

namespace picker_buttons_test {
using editortest::IngredientTest;
using testsupport::Answers;
using testsupport::ScriptedRunner;
constexpr int kUndoButton = 9122, kReplaceButton = 7460;

// Each ingredient type: the design page's add command (whose id the picker template shares),
// the picker's three buttons and the library item the fixture holds.
struct Picker {
    int typeId, addCommand, addToRecipe, newIngredient, addOns;
    const char* libraryItem;
};
const Picker kGrain{GrainField::TypeId, 7444, 9419, 9873, 9863, "Vienna"};
const Picker kHops{HopsField::TypeId, 7445, 9418, 9872, 9862, "Cascade"};
const Picker kPickers[] = {
    kGrain, kHops, {MiscField::Type, 7452, 9421, 9876, 9866, "Irish Moss"},
    {WaterField::Type, 7447, 9422, 9875, 9864, "Soft Water"}, {YeastField::TypeId, 7446, 9420, 9874, 9865, "Ale Yeast"},
};

class RecordingServices : public PageServices {
public:
    void ShowAddOns(BDb*, int tableId) override {
        addOns.push_back(tableId);
        if (onCall) onCall();
    }
    std::vector<int> addOns;
    std::function<void()> onCall;
};

class PickerButtons : public IngredientTest {
protected:
    // Presses the add command; the picker is handed to script, then cancelled; the dialogs its
    // buttons open are answered by inner.
    void InPicker(const Picker& picker, const std::function<void(SPanel*)>& script,
                  const std::function<int(wxDialog&)>& inner = {}) {
        ScriptedRunner runner([&](wxDialog& dialog) {
            if (dialog.GetId() != picker.addCommand) return inner ? inner(dialog) : int{SPanel::kCancelId};
            SPanel* pane = PaneOf(&dialog);
            EXPECT_NE(pane, nullptr);
            if (pane) script(pane);
            return int{SPanel::kCancelId};
        });
        Press(picker.addCommand);
    }
    // The user clicks the named row of the pick list (without OK).
    static void ClickRow(SPanel* picker, const wxString& name) {
        auto* dialog = dynamic_cast<wxDialog*>(SPanel::GetTopLevelParent(picker));
        ASSERT_NE(dialog, nullptr);
        testsupport::PickNamedRow(*dialog, name);
    }
    static std::vector<wxString> Rows(SPanel* picker) {
        std::vector<wxString> rows;
        SListCtrl* list = picker->GetPickList();
        for (long row = 0; list && row < list->GetItemCount(); ++row) rows.push_back(list->GetItemText(row, 0));
        return rows;
    }
};

// In every picker the add button puts a copy of the shown ingredient at the end of the recipe,
// selected there, as one undo step; the picker's own record stays the picker's.
TEST_F(PickerButtons, EachPickerAddsItsIngredientToTheRecipe) {
    for (const Picker& picker : kPickers) {
        SCOPED_TRACE(picker.libraryItem);
        const std::vector<int> before = Items();
        const int steps = UndoStepCount(Design());
        int pickerRecord = 0;
        bool buttons = false;
        InPicker(picker, [&](SPanel* pane) {
            buttons = SPanel::FindControl(pane, picker.newIngredient) && SPanel::FindControl(pane, picker.addOns);
            ClickRow(pane, picker.libraryItem);
            testsupport::Click(pane, picker.addToRecipe);
            pickerRecord = pane->GetRecord().GetId();
        });
        EXPECT_TRUE(buttons);
        ASSERT_EQ(Items().size(), before.size() + 1);
        const int added = Items().back();
        EXPECT_NE(added, pickerRecord);
        EXPECT_EQ(BData(&Db(), added).GetSchemaId(), picker.typeId);
        EXPECT_EQ(BData(&Db(), added).GetName(), picker.libraryItem);
        EXPECT_EQ(List()->GetSelectedRecord(), added);
        EXPECT_EQ(List()->GetItemCount(), static_cast<int>(Items().size())) << "the list shows the new row";
        EXPECT_EQ(UndoStepCount(Design()), steps + 1);
    }
}

// Two presses give two copies, each its own undo step, while the picker stays open; the
// amount typed in the picker (not yet read from its control) goes with each copy.
TEST_F(PickerButtons, AddingTwiceGivesTwoCopiesUndoneOneByOne) {
    const std::vector<wxString> names = Names();
    size_t whileOpen = 0;
    InPicker(kHops, [&](SPanel* pane) {
        ClickRow(pane, "Cascade");
        auto* amount = dynamic_cast<wxTextCtrl*>(SPanel::FindControl(pane, HopsField::Amount));
        ASSERT_NE(amount, nullptr);
        amount->ChangeValue("2");
        testsupport::Click(pane, kHops.addToRecipe);
        testsupport::Click(pane, kHops.addToRecipe);
        whileOpen = Items().size();
    });
    EXPECT_EQ(whileOpen, names.size() + 2);
    ASSERT_EQ(Items().size(), names.size() + 2);
    EXPECT_NE(Item(3).GetId(), Item(4).GetId());
    for (int place : {3, 4}) {
        EXPECT_EQ(Item(place).GetName(), "Cascade");
        EXPECT_DOUBLE_EQ(Item(place).GetDouble(HopsField::Amount), 2);
    }
    EXPECT_EQ(UndoStepCount(Design()), 2);
    Press(kUndoButton);
    EXPECT_EQ(Names().size(), names.size() + 1);
    EXPECT_EQ(Names().back(), "Cascade");
    Press(kUndoButton);
    EXPECT_EQ(Names(), names);
}

// Without a live picking recipe and its pane the add button adds nothing and keeps nothing; a
// picker the replace command opened has no picking recipe and so no editor buttons at all.
TEST_F(PickerButtons, WithoutAPickingRecipeNothingIsAdded) {
    struct Case {
        const char* what;
        std::function<void()> lose;
    };
    const Case cases[] = {
        {"no recipe", [] { ClearPickingRecipe(); }},
        {"no pane", [] { SetPickingPane(nullptr); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const std::vector<wxString> names = Names();
        const size_t blocks = Db().BlockCount();
        InPicker(kHops, [&](SPanel* pane) {
            ClickRow(pane, "Cascade");
            k.lose();
            testsupport::Click(pane, kHops.addToRecipe);
        });
        EXPECT_EQ(Names(), names);
        EXPECT_EQ(UndoStepCount(Design()), 0);
        EXPECT_EQ(Db().BlockCount(), blocks);
    }
    Select({1});
    std::vector<int> shown;
    ScriptedRunner runner([&](wxDialog& dialog) {
        SPanel* pane = PaneOf(&dialog);
        for (int id : {kHops.addToRecipe, kHops.newIngredient, kHops.addOns})
            if (pane && SPanel::FindControl(pane, id)) shown.push_back(id);
        return int{SPanel::kCancelId};
    });
    Press(kReplaceButton);
    EXPECT_EQ(shown, std::vector<int>{});
}

// A water with salts added from the picker offers them; Yes adds them as water agents after the
// water, and the recipe's list shows them all.
TEST_F(PickerButtons, AWaterAddedFromThePickerOffersItsSalts) {
    LibraryItem(WaterField::Type, "Hard Water",
                {{WaterField::Amount, 640}, {WaterField::SaltVolume, 640}, {WaterField::Gypsum, 0.1}});
    const size_t count = Items().size();
    Answers().Press(2);
    InPicker(kPickers[3], [&](SPanel* pane) {
        ClickRow(pane, "Hard Water");
        testsupport::Click(pane, 9422);
    });
    ASSERT_EQ(Answers().Asked().size(), 1u);
    EXPECT_EQ(Answers().Asked()[0].message, ResourceText(8556));
    ASSERT_EQ(Items().size(), count + 2);
    EXPECT_EQ(Item(count).GetName(), "Hard Water");
    EXPECT_EQ(Item(count + 1).GetName(), ResourceText(8557));
    EXPECT_EQ(List()->GetItemCount(), static_cast<int>(count + 2));
}

// A new library ingredient: its type's own page under the type's Short Name; OK writes one
// logged insert to the library's file at once and selects it in the pick list; Cancel leaves
// the library, its file and the database as they were.
TEST_F(PickerButtons, ANewLibraryIngredientJoinsTheLibraryOnlyOnOk) {
    testsupport::ScratchFolder folder;
    BData library(&Db(), Db().GetTable(HopsField::TypeId));
    const wxString file = folder / "Hops.xml";
    const std::string before = "<Hops/>\n";
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        testsupport::WriteBytes(file, before);
        library.SetTxLogged(true);
        library.SetString(Fid::TxPath, file);
        const int size = library.TableSize();
        const size_t blocks = Db().BlockCount();
        wxString title, selected;
        int pageId = 0;
        InPicker(
            kHops,
            [&](SPanel* pane) {
                testsupport::Click(pane, kHops.newIngredient);
                selected = BData(&Db(), pane->GetPickList()->GetSelectedRecord()).GetName();
            },
            [&](wxDialog& dialog) {
                title = dialog.GetTitle();
                pageId = dialog.GetId();
                SPanel* page = PaneOf(&dialog);
                if (page) TypeInto(page, page->GetWorkingCopy().GetNameFieldId(), "Saaz");
                return int{ok ? SPanel::kOkId : SPanel::kCancelId};
            });
        const std::string after = testsupport::ReadBytes(file);
        library.SetTxLogged(false);
        EXPECT_EQ(title, ResourceShortName(HopsField::TypeId));
        EXPECT_EQ(pageId, HopsField::TypeId);
        if (!ok) {
            EXPECT_EQ(library.TableSize(), size);
            EXPECT_EQ(after, before);
            EXPECT_EQ(Db().BlockCount(), blocks);
            continue;
        }
        ASSERT_EQ(library.TableSize(), size + 1);
        EXPECT_EQ(BData(&Db(), library.TableGetAt(size)).GetName(), "Saaz");
        EXPECT_NE(after.find("Saaz", before.size()), std::string::npos) << after;
        EXPECT_EQ(selected, "Saaz");
    }
}

// Every picker's new-ingredient button opens the page of its own ingredient type, titled with
// the type's Short Name.
TEST_F(PickerButtons, EachNewIngredientButtonOpensItsTypesPage) {
    for (const Picker& picker : kPickers) {
        SCOPED_TRACE(picker.libraryItem);
        int pageId = 0;
        wxString title;
        InPicker(
            picker, [&](SPanel* pane) { testsupport::Click(pane, picker.newIngredient); },
            [&](wxDialog& dialog) {
                pageId = dialog.GetId();
                title = dialog.GetTitle();
                return int{SPanel::kCancelId};
            });
        EXPECT_EQ(pageId, picker.typeId);
        EXPECT_EQ(title, ResourceShortName(picker.typeId));
    }
}

// Each add-on button shows the add-on list of its ingredient type's library; what it installs
// is in the pick list straight after.
TEST_F(PickerButtons, TheAddOnButtonShowsItsLibrarysAddOnsAndReloads) {
    RecordingServices services;
    PageServices* before = SetPageServices(&services);
    for (const Picker& picker : kPickers) {
        SCOPED_TRACE(picker.libraryItem);
        services.addOns.clear();
        services.onCall = [&] { LibraryItem(picker.typeId, "Installed", {}); };
        std::vector<wxString> rowsBefore, rowsAfter;
        InPicker(picker, [&](SPanel* pane) {
            rowsBefore = Rows(pane);
            testsupport::Click(pane, picker.addOns);
            rowsAfter = Rows(pane);
        });
        EXPECT_EQ(services.addOns, std::vector<int>{picker.typeId});
        EXPECT_EQ(std::count(rowsBefore.begin(), rowsBefore.end(), "Installed"), 0);
        EXPECT_EQ(std::count(rowsAfter.begin(), rowsAfter.end(), "Installed"), 1);
    }
    SetPageServices(before);
}

}  // namespace
