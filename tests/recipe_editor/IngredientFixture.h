#pragma once
// A recipe window whose design page holds a pale malt, a bittering hop and a bottling spice,
// libraries with one item of each ingredient type, and the user's hands on the ingredient list:
// selecting rows, pressing buttons, picking in the library picker.
#include <gtest/gtest.h>

#include <functional>
#include <vector>
#include <wx/dialog.h>

#include "brewing/GenericFieldIds.h"
#include "brewing/MiscSchema.h"
#include "brewing/WaterSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/data/BDb.h"
#include "corekit/ui/SListCtrl.h"
#include "recipe_editor/IngredientCommands.h"
#include "support/gui/WindowActions.h"
#include "tests/recipe_editor/RecipeEditorFixture.h"

namespace editortest {

class IngredientTest : public RecipeEditorTest {
protected:
    void SetUp() override {
        RecipeEditorTest::SetUp();
        LibraryItem(HopsField::TypeId, "Cascade", {{HopsField::Alpha, 7}, {HopsField::Price, 2}});
        LibraryItem(GrainField::TypeId, "Vienna", {{GrainField::Yield, 78}, {GrainField::Colour, 4}});
        LibraryItem(MiscField::Type, "Irish Moss", {{MiscField::Use, 0}});
        LibraryItem(YeastField::TypeId, "Ale Yeast", {});
        LibraryItem(WaterField::Type, "Soft Water", {});
        BData recipe = NewRecipe(RecipeType::AllGrain);
        reportsamples::AddIngredient(recipe, MiscField::Type, "Vanilla", {{MiscField::Use, 4}, {MiscField::Time, 3}});
        OpenWindow(recipe);
    }
    void TearDown() override {
        ForgetIngredientClipboard();
        RecipeEditorTest::TearDown();
    }

public:
    // The user's actions, which the tables of cases call too.
    using RecipeEditorTest::Db;

    BData LibraryItem(int typeId, const wxString& name, std::initializer_list<std::pair<int, double>> values) {
        BData item(&Db(), Db().NewRecordById(typeId));
        item.SetName(name);
        for (const auto& [id, value] : values) {
            if (item.GetFieldType(id) == FieldDouble)
                item.SetDouble(id, value);
            else
                item.SetInt(id, static_cast<int>(value));
        }
        BData(&Db(), Db().GetTable(typeId)).TableAppend(item.GetId());
        return item;
    }

    BData& Working() { return Design()->GetWorkingCopy(); }
    BData Ingredients() { return BData(&Db(), Working().GetInt(R::Ingredients)); }
    std::vector<int> Items() { return Ingredients().TableItems(); }
    BData Item(int index) { return BData(&Db(), Ingredients().TableGetAt(index)); }
    std::vector<wxString> Names() {
        std::vector<wxString> names;
        for (int handle : Items()) names.push_back(BData(&Db(), handle).GetName());
        return names;
    }
    SListCtrl* List(SPanel* page = nullptr) {
        return dynamic_cast<SListCtrl*>(SPanel::FindControl(page ? page : Design(), R::Ingredients));
    }
    // The user selects these ingredients (by their place in the recipe) alone.
    void Select(const std::vector<int>& places) {
        SListCtrl* list = List();
        list->DeselectAll();
        for (int place : places) list->SelectRecord(Ingredients().TableGetAt(place), false);
    }
    void Press(int buttonId, SPanel* page = nullptr) { testsupport::Click(page ? page : Design(), buttonId); }

    static SPanel* PaneOf(wxWindow* dialog) { return testsupport::DialogPane(*dialog); }
    static int PickRow(wxDialog& dialog, const wxString& name) { return testsupport::PickNamedRow(dialog, name); }
    // Presses an add or replace button and picks the named row.
    void PressAndPick(int buttonId, const wxString& name, SPanel* page = nullptr) {
        testsupport::ScriptedRunner runner([&](wxDialog& dialog) { return PickRow(dialog, name); });
        Press(buttonId, page);
    }
};

}  // namespace editortest
