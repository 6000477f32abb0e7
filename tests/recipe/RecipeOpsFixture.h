#pragma once
// Small builders of recipes and their ingredients on the database of every recipe record type.
#include <initializer_list>
#include <utility>
#include <vector>

#include "RecipeTypes.h"

class RecipeOpsTest : public RecipeTypesTest {
protected:
    BData NewRecipe(int recipeType = RecipeType::AllGrain) {
        BData recipe = New(RecipeField::TypeId);
        recipe.SetInt(RecipeField::Type, recipeType);
        return recipe;
    }
    BData Ingredients(const BData& recipe) { return BData(&db, recipe.GetInt(RecipeField::Ingredients)); }

    // Sets int and double fields alike, by the field's type.
    static void Set(BData& record, int id, double value) {
        if (record.GetFieldType(id) == FieldDouble)
            record.SetDouble(id, value);
        else
            record.SetInt(id, static_cast<int>(value));
    }

    // A new ingredient of the type, named, with the given field values, added to the recipe.
    BData Add(BData& recipe, int typeId, const wxString& name, std::initializer_list<std::pair<int, double>> values) {
        BData item = New(typeId);
        item.SetString(item.GetNameFieldId(), name);
        for (const auto& [id, value] : values) Set(item, id, value);
        Ingredients(recipe).TableAppend(item.GetId());
        return item;
    }
    BData AddGrain(BData& recipe, const wxString& name, double ounces, int phase, int grainType = GrainType::Grain) {
        return Add(recipe, GrainField::TypeId, name,
                   {{GrainField::Amount, ounces}, {GrainField::GrainPhase, phase}, {GrainField::Type, grainType}});
    }
    BData AddHop(BData& recipe, const wxString& name, double ounces, int use, double minutes = 60) {
        return Add(recipe, HopsField::TypeId, name,
                   {{HopsField::Amount, ounces}, {HopsField::Use, use}, {HopsField::BoilTime, minutes}});
    }
    BData AddMisc(BData& recipe, const wxString& name, int use, int kind = 0) {
        return Add(recipe, MiscField::Type, name, {{MiscField::Use, use}, {MiscField::Kind, kind}});
    }
    BData AddYeast(BData& recipe, const wxString& name, bool toSecondary) {
        return Add(recipe, YeastField::TypeId, name, {{YeastField::AddToSecondary, toSecondary ? 1 : 0}});
    }
    BData AddWater(BData& recipe, const wxString& name) { return Add(recipe, WaterField::Type, name, {}); }

    // The one recipe of the BeerXML fixture, read.
    BData ReadFixture() {
        BData recipes = ReadBeerXmlFile(FixturePath());
        EXPECT_EQ(recipes.TableSize(), 1);
        return BData(&db, recipes.TableGetAt(0));
    }

    // The names of a table's items, in table order.
    std::vector<wxString> Names(const BData& table) {
        std::vector<wxString> names;
        for (int i = 0; i < table.TableSize(); ++i) names.push_back(BData(&db, table.TableGetAt(i)).GetName());
        return names;
    }
};
