#pragma once
// The published blonde ale built in a recipe window as a brewer builds it: the add buttons, a
// row picked in the library picker, the amount typed into its row, a hop's time typed in its
// edit dialog, the undo button. Its ingredients come from a small fixture library that run 1
// adds to the shipped libraries first.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include <wx/dialog.h>

#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/WaterSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/data/BDb.h"
#include "corekit/ui/SBook.h"
#include "recipe/RecipeSchema.h"
#include "recipe_editor/RecipeWindow.h"
#include "support/Screenshot.h"
#include "support/gui/WindowActions.h"
#include "tests/app/usable/UsableScript.h"

namespace usabletest {

const wxString kBlondeAle = "Usable Blonde Ale";
constexpr int kAddGrain = 7444, kAddHops = 7445, kAddYeast = 7446, kEdit = 7451, kUndo = 9122;

struct FixtureGrain {
    const char* name;
    double pounds, ppg, lovibond;
};
constexpr FixtureGrain kGrains[] = {
    {"Fixture 2-Row", 7, 37, 2}, {"Fixture Cara-Pils", 0.75, 33, 2},
    {"Fixture Crystal 10L", 0.5, 35, 10}, {"Fixture Vienna", 0.5, 35, 4},
};
struct FixtureHop {
    const char* name;
    double alpha, minutes;
};
constexpr FixtureHop kHops[] = {
    {"Fixture Hop 9.5", 9.5, 55}, {"Fixture Hop 9.5", 9.5, 35}, {"Fixture Hop 7.8", 7.8, 20}, {"Fixture Hop 7.8", 7.8, 5},
};
constexpr const char* kYeast = "Fixture Ale Yeast";
constexpr const char* kSaltedWater = "Fixture Salted Water";  // with two salt additions
constexpr double kPpgOfSucrose = 46.214;

// The fixture library: appended (logged, so it is stored) to the library's root tables.
inline void AddFixtureLibrary(BDb& db) {
    auto add = [&db](int typeId, const char* name, const std::function<void(BData&)>& fill) {
        BData item(&db, db.NewRecordById(typeId));
        item.SetName(name);
        fill(item);
        BData(&db, db.GetTable(typeId)).TableAddItem(item.GetId());
    };
    for (const FixtureGrain& grain : kGrains)
        add(GrainField::TypeId, grain.name, [&](BData& item) {
            item.SetDouble(GrainField::Yield, grain.ppg / kPpgOfSucrose * 100);
            item.SetDouble(GrainField::Colour, grain.lovibond);
        });
    for (const char* name : {"Fixture Hop 9.5", "Fixture Hop 7.8"})
        add(HopsField::TypeId, name, [name](BData& item) {
            item.SetDouble(HopsField::Alpha, std::string(name).find("9.5") != std::string::npos ? 9.5 : 7.8);
        });
    add(YeastField::TypeId, kYeast, [](BData& item) {
        item.SetDouble(YeastField::MinAttenuation, 75);
        item.SetDouble(YeastField::MaxAttenuation, 75);
    });
    add(WaterField::Type, kSaltedWater, [](BData& item) {
        item.SetDouble(WaterField::Calcium, 50);
        item.SetDouble(WaterField::Gypsum, 0.2);  // ounces for its salt volume (fl oz)
        item.SetDouble(WaterField::CalciumChloride, 0.1);
        item.SetDouble(WaterField::SaltVolume, 640);
    });
}

inline SPanel* DesignPageOf(SView* editor) {
    auto* book = dynamic_cast<SBook*>(SPanel::FindControl(editor->GetForm(), recipe_window::kBookId));
    return book ? dynamic_cast<SPanel*>(book->GetCurrentPage()) : nullptr;
}

inline SListCtrl* IngredientListOf(SPanel* design) {
    return dynamic_cast<SListCtrl*>(SPanel::FindControl(design, RecipeField::Ingredients));
}

// Presses the add button and picks the row: the new ingredient, selected alone.
inline int AddThroughPicker(SPanel* design, int button, const wxString& name) {
    if (!PickThrough(design, button, name)) return 0;
    return IngredientListOf(design)->GetSelectedRecord();
}

// The amount typed into the selected row's label.
inline void TypeAmountInRow(SPanel* design, const wxString& text) {
    SListCtrl* list = IngredientListOf(design);
    const long row = list->GetFirstSelected();
    wxListEvent ended(wxEVT_LIST_END_LABEL_EDIT, RecipeField::Ingredients);
    ended.SetEventObject(list);
    ended.m_itemIndex = row;
    ended.m_item.m_itemId = row;
    ended.m_item.m_text = text;
    list->GetEventHandler()->ProcessEvent(ended);
}

// The selected hop's boil time typed in its edit dialog, then OK.
inline bool TypeHopTime(SPanel* design, double minutes) {
    const auto runner = OkWithValues([minutes](BData& hop) { hop.SetDouble(HopsField::BoilTime, minutes); });
    return PressButton(design, kEdit);
}

struct Figures {
    double og, color, abv, ibu;
};
inline Figures FiguresOf(BData& recipe) {
    return {recipe.GetDouble(RecipeField::EstOg), recipe.GetDouble(RecipeField::EstColor),
            recipe.GetDouble(RecipeField::EstAbv), recipe.GetDouble(RecipeField::Ibu)};
}

// The same recipe made without windows from the library's records: the model's own figures.
inline Figures HeadlessFigures(const BData& shown) {
    BDb& db = *shown.GetDb();
    BData recipe(&db, shown.Duplicate());
    BData ingredients(&db, recipe.GetInt(RecipeField::Ingredients));
    ingredients.ClearTable(false);
    auto fromLibrary = [&db](int typeId, const char* name) {
        const BData library(&db, db.GetTable(typeId));
        BData item(&db, BData(&db, library.FindItemByName(name)).Duplicate());
        return item;
    };
    for (const FixtureGrain& grain : kGrains) {
        BData item = fromLibrary(GrainField::TypeId, grain.name);
        item.SetDouble(GrainField::Amount, grain.pounds * 16);
        ingredients.TableAppend(item.GetId());
    }
    for (const FixtureHop& hop : kHops) {
        BData item = fromLibrary(HopsField::TypeId, hop.name);
        item.SetDouble(HopsField::Amount, 0.25);
        item.SetDouble(HopsField::BoilTime, hop.minutes);
        ingredients.TableAppend(item.GetId());
    }
    ingredients.TableAppend(fromLibrary(YeastField::TypeId, kYeast).GetId());
    const Figures figures = FiguresOf(recipe);
    recipe.Delete();
    return figures;
}

inline void ExpectPublishedFigures(BData& recipe) {
    const Figures shown = FiguresOf(recipe);
    const Figures model = HeadlessFigures(recipe);
    EXPECT_NEAR(shown.og, model.og, 1e-9);
    EXPECT_NEAR(shown.ibu, model.ibu, 1e-9);
    EXPECT_NEAR(shown.color, model.color, 1e-9);
    EXPECT_NEAR(shown.abv, model.abv, 1e-9);
    EXPECT_NEAR(shown.og, 1.041, 0.002);
    EXPECT_NEAR(shown.ibu, 20, 5);
    EXPECT_NEAR(shown.color, 3.9, 0.39);
}

inline void SaveEditorPicture(SView* editor, const char* file) {
    EXPECT_TRUE(testsupport::SaveScreenshot(wxGetTopLevelParent(editor), wxString("screenshots/usable/") + file + ".png"))
        << file;
}

}  // namespace usabletest
