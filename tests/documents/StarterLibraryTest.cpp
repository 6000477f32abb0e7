// The starter library the program ships: it fills an empty data folder without a message, on the
// options Corekit::Init builds from the shipped resources.
#include <gtest/gtest.h>

#include <wx/datetime.h>

#include "brewing/EquipmentSchema.h"
#include "brewing/GenericFieldIds.h"
#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/MashSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/StyleSchema.h"
#include "brewing/WaterSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/services/NumberFormat.h"
#include "recipe/RecipeSchema.h"
#include "support/TestSupport.h"
#include "tests/documents/LibraryFixture.h"

namespace starter_library_test {
namespace R = RecipeField;

class StarterLibrary : public LibraryTest {};

TEST_F(StarterLibrary, FillsAnEmptyDataFolderQuietly) {
    auto doc = LoadedDocument();
    EXPECT_TRUE(testsupport::Failures().errors.empty()) << testsupport::JoinedLines(testsupport::Failures().errors);
    EXPECT_TRUE(testsupport::Failures().assertions.empty());
    const std::pair<int, int> counts[] = {
        {7403, 8},  {7406, 12}, {7426, 5}, {7421, 5}, {7423, 4}, {7428, 5}, {7430, 3}, {7434, 3},
        {7478, 3},  {7482, 3},  {7372, 2}, {7391, 1}, {7448, 0}, {8031, 0}, {8344, 0},
    };
    const int64_t shipped = wxDateTime(1, wxDateTime::Jan, 2020).GetValue().GetValue();
    for (const auto& [id, count] : counts) {
        BData table = Root(*doc, id);
        EXPECT_EQ(table.TableSize(), count) << table.TGetName();
        EXPECT_FALSE(doc->IsTableHeldBack(id)) << id;
        for (int item : table.TableItems()) {
            int64_t modified = 0;
            BData(&doc->GetDb(), item).GetDate(Fid::Mod, modified);
            EXPECT_EQ(modified, shipped) << table.TGetName();
        }
        // Every table read from a shipped copy now has its own file in the data folder.
        if (count > 0) {
            EXPECT_TRUE(wxFileExists(DataFile(table.TableFileName() + ".kwmx"))) << id;
        }
    }
}

// A sample recipe comes with its own equipment, style and mash and its ingredients.
TEST_F(StarterLibrary, SampleRecipeOpensItsLinkedRecords) {
    auto doc = LoadedDocument();
    BDb& db = doc->GetDb();
    BData recipes = Root(*doc, R::TypeId);
    ASSERT_EQ(recipes.TableSize(), 2);
    BData recipe(&db, recipes.TableGetAt(0));
    EXPECT_EQ(recipe.GetStringValue(R::Name), "Backyard Pale Ale");
    EXPECT_EQ(BData(&db, recipe.GetLink(R::Equipment)).GetStringValue(EquipmentField::Name),
              "Cooler Mash Tun and 36 l Kettle");
    EXPECT_EQ(BData(&db, recipe.GetLink(R::Style)).GetStringValue(StyleField::Name), "Pale Ale");
    EXPECT_EQ(BData(&db, recipe.GetLink(R::Mash)).GetStringValue(MashField::Name), "Single Infusion, Medium Body");
    BData ingredients(&db, recipe.GetLink(R::Ingredients));
    ASSERT_TRUE(ingredients.IsTable());
    EXPECT_EQ(ingredients.TableSize(), 9);  // three hops, three grains, a misc, a yeast, a water
    EXPECT_GT(recipe.GetDouble(R::Og), 1.040);
}

// A number as a list shows it, without its units.
double Shown(const BData& record, int field) {
    wxString text;
    record.ToString(field, text, 0);
    return ParseNumber(text, 0).value;
}

// Every shipped ingredient costs what a brewer pays, in the unit its price is shown in: grains
// per pound, hops per ounce, yeast per package, water per gallon, miscs per their own unit.
TEST_F(StarterLibrary, PricesAreRealisticInTheUnitsShown) {
    auto doc = LoadedDocument();
    struct Range {
        int table, priceField;
        double low, high;
    };
    const Range ranges[] = {
        {GrainField::TypeId, GrainField::Price, 1.5, 5},  // malts 1.50 to 2, extract and sugar dearer
        {HopsField::TypeId, HopsField::Price, 1.5, 3},
        {YeastField::TypeId, YeastField::Price, 1, 12},
        {WaterField::Type, WaterField::Price, 0.1, 2},
        {MiscField::Type, MiscField::Price, 0.2, 5},
    };
    for (const Range& range : ranges) {
        BData table = Root(*doc, range.table);
        ASSERT_GT(table.TableSize(), 0) << range.table;
        for (int item : table.TableItems()) {
            const BData record(&doc->GetDb(), item);
            const double price = Shown(record, range.priceField);
            EXPECT_GE(price, range.low) << record.GetName();
            EXPECT_LE(price, range.high) << record.GetName();
        }
    }
    // The sample pale ale's 9.48 lb of pale malt at 1.60 a pound, as its Cost column shows it; the
    // recipe list's cost is that of a five-gallon batch, every ingredient priced.
    BData recipe(&doc->GetDb(), Root(*doc, R::TypeId).TableGetAt(0));
    ASSERT_EQ(recipe.GetStringValue(R::Name), "Backyard Pale Ale");
    const BData ingredients(&doc->GetDb(), recipe.GetLink(R::Ingredients));
    int paleMalts = 0;
    for (int item : ingredients.TableItems()) {
        const BData ingredient(&doc->GetDb(), item);
        EXPECT_GT(Shown(ingredient, GenericId::Price), 0) << ingredient.GetName();
        if (ingredient.GetName() != "Pale Malt (2 Row)") continue;
        ++paleMalts;
        EXPECT_DOUBLE_EQ(Shown(ingredient, GenericId::Cost), 15.17);
    }
    EXPECT_EQ(paleMalts, 1);
    EXPECT_GE(Shown(recipe, R::TotalCost), 20);
    EXPECT_LE(Shown(recipe, R::TotalCost), 50);
}

// The default recipe new recipes copy comes from the shipped DefRecipe.kwopt and is written to
// the data folder at exit.
TEST_F(StarterLibrary, DefaultRecipeFallsBackToTheShippedOne) {
    auto doc = MakeDocument();
    BSchema* recipeType = doc->GetDb().FindSchema(R::TypeId);
    ASSERT_NE(recipeType->GetDefaultRecord(), 0);
    EXPECT_FALSE(wxFileExists(DataFile("DefRecipe.kwopt")));
    BData(&doc->GetDb(), recipeType->GetDefaultRecord()).SetString(R::Brewer, "Ann");
    doc->SaveAll();
    ASSERT_TRUE(wxFileExists(DataFile("DefRecipe.kwopt")));
    auto next = MakeDocument();
    BData defaults(&next->GetDb(), next->GetDb().FindSchema(R::TypeId)->GetDefaultRecord());
    EXPECT_EQ(defaults.GetStringValue(R::Brewer), "Ann");
}
}  // namespace
