#pragma once
// Sample records for the report templates, made on a database that holds the program's record
// types (a document's). Shared by the template tests and the expansion benchmark.
#include <initializer_list>
#include <tuple>
#include <utility>
#include <vector>

#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/MashSchema.h"
#include "brewing/MashStepSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/WaterSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "recipe/RecipeSchema.h"

namespace reportsamples {

// Fills every empty stored text of the record ("Sample <field>"), so that a report line left
// empty shows a token that expands to nothing, not a sample without the value.
inline void FillTexts(BData& record) {
    const BSchema* schema = record.GetSchema();
    for (int i = BSchema::kReservedFieldCount; i < schema->GetFieldCount(); ++i) {
        const BField* f = schema->FieldAt(i);
        if ((f->type != FieldString && f->type != FieldText) || !f->HasStorage() || f->IsIndirect()) continue;
        if (f->flags & (FieldComputed | FieldSystem | FieldChoice)) continue;
        if (record.GetStringValue(f->id).empty()) record.SetString(f->id, "Sample " + f->name);
    }
}

// A record of the type with its texts filled in and named "Sample <type>". A mash gets two steps.
inline BData Record(BDb& db, int typeId) {
    BData record(&db, db.NewRecordById(typeId));
    FillTexts(record);
    const BSchema* schema = record.GetSchema();
    // The field reports call "name" (a shopping item's first field is its short name).
    const BField* name = schema->FieldByName("name");
    record.SetString(name ? name->id : record.GetNameFieldId(), "Sample " + schema->GetName());
    if (typeId == MashField::TypeId) {
        BData steps(&db, record.GetInt(MashField::Steps));
        for (auto [name, temp, minutes] : {std::tuple{"Protein rest", 122.0, 15.0}, {"Saccharification", 152.0, 60.0}}) {
            BData step(&db, db.NewRecordById(MashStepField::TypeId));
            step.SetString(MashStepField::Name, name);
            step.SetDouble(MashStepField::StepTemp, temp);
            step.SetDouble(MashStepField::StepTime, minutes);
            steps.TableAppend(step.GetId());
        }
    }
    return record;
}

// An ingredient of the type, named, with the given fields, added to the recipe.
inline BData AddIngredient(BData& recipe, int typeId, const wxString& name,
                           std::initializer_list<std::pair<int, double>> values) {
    BDb& db = *recipe.GetDb();
    BData item(&db, db.NewRecordById(typeId));
    item.SetString(item.GetNameFieldId(), name);
    for (const auto& [id, value] : values) {
        if (item.GetFieldType(id) == FieldDouble)
            item.SetDouble(id, value);
        else
            item.SetInt(id, static_cast<int>(value));
    }
    BData(&db, recipe.GetInt(RecipeField::Ingredients)).TableAppend(item.GetId());
    return item;
}

inline void AddMashStep(BData& recipe, const wxString& name, double tempF, double minutes) {
    BDb& db = *recipe.GetDb();
    BData mash(&db, recipe.GetLink(RecipeField::Mash));
    BData steps(&db, mash.GetInt(MashField::Steps));
    BData step(&db, db.NewRecordById(MashStepField::TypeId));
    step.SetString(MashStepField::Name, name);
    step.SetDouble(MashStepField::StepTemp, tempF);
    step.SetDouble(MashStepField::StepTime, minutes);
    steps.TableAppend(step.GetId());
}

// The recalculation the recipe editor runs before it shows figures.
inline void Recalculate(BData& recipe) { recipe.GetDouble(RecipeField::Recalc); }

// A recipe of the type (0 Extract ... 5 Wine) with two fermentation stages and one ingredient in
// each list its kind uses: steeped grain or mashed malt, extract or honey, boil and whirlpool
// hops, a water agent, yeast and a bottling sugar.
inline BData Recipe(BDb& db, int recipeType) {
    BData recipe(&db, db.NewRecordById(RecipeField::TypeId));
    recipe.SetInt(RecipeField::Type, recipeType);
    recipe.SetString(RecipeField::Name, "Sample Recipe");
    recipe.SetString(RecipeField::Brewer, "Sample Brewer");
    recipe.SetString(RecipeField::Notes, "Sample notes");
    recipe.SetString(RecipeField::TasteNotes, "Sample tasting notes");
    FillTexts(recipe);
    recipe.SetInt(RecipeField::FermentationType, 1);
    const bool beer = recipeType <= RecipeType::AllGrain;
    if (recipeType == RecipeType::PartialMash || recipeType == RecipeType::AllGrain) {
        AddMashStep(recipe, "Saccharification", 152, 60);
        AddMashStep(recipe, "Mash out", 168, 10);
        AddIngredient(recipe, GrainField::TypeId, "Pale Malt",
                      {{GrainField::Amount, 160}, {GrainField::GrainPhase, GrainPhase::Mash}, {GrainField::Yield, 80}});
    }
    if (beer) {
        AddIngredient(recipe, GrainField::TypeId, "Crystal 60",
                      {{GrainField::Amount, 8}, {GrainField::GrainPhase, GrainPhase::Steep}, {GrainField::Colour, 60}});
        AddIngredient(recipe, GrainField::TypeId, "Light Extract",
                      {{GrainField::Amount, 48}, {GrainField::GrainPhase, GrainPhase::Boil}, {GrainField::Type, GrainType::Extract}});
        AddIngredient(recipe, HopsField::TypeId, "Magnum",
                      {{HopsField::Amount, 1}, {HopsField::Use, HopUse::Boil}, {HopsField::BoilTime, 60}, {HopsField::Alpha, 12}});
        AddIngredient(recipe, HopsField::TypeId, "Citra",
                      {{HopsField::Amount, 2}, {HopsField::Use, HopUse::Whirlpool}, {HopsField::BoilTime, 20}});
    } else {
        AddIngredient(recipe, GrainField::TypeId, "Wildflower Honey",
                      {{GrainField::Amount, 240}, {GrainField::GrainPhase, GrainPhase::Boil}, {GrainField::Type, GrainType::Sugar}});
    }
    AddIngredient(recipe, MiscField::Type, "Gypsum", {{MiscField::Use, 1}, {MiscField::Kind, 5}});
    AddIngredient(recipe, YeastField::TypeId, "House Yeast", {{YeastField::AddToSecondary, 0}});
    AddIngredient(recipe, GrainField::TypeId, "Priming Sugar",
                  {{GrainField::Amount, 4}, {GrainField::GrainPhase, GrainPhase::Bottling}, {GrainField::Type, GrainType::Sugar}});
    Recalculate(recipe);
    return recipe;
}

// One of the 40 ingredients of the large recipe: its name and the list it must be shown in.
struct PlacedIngredient {
    wxString name;
    int list;  // the phase list field of the recipe that holds it
};

// An All Grain recipe of 40 ingredients over every brewing phase, in the order they go in (the
// order the lists hold them in). Names are "Ingredient 01" ... "Ingredient 40".
inline BData FortyIngredientRecipe(BDb& db, std::vector<PlacedIngredient>* placed = nullptr) {
    namespace R = RecipeField;
    BData recipe(&db, db.NewRecordById(R::TypeId));
    recipe.SetInt(R::Type, RecipeType::AllGrain);
    recipe.SetString(R::Name, "Forty Ingredient Ale");
    recipe.SetString(R::Brewer, "Sample Brewer");
    recipe.SetInt(R::FermentationType, 1);
    AddMashStep(recipe, "Protein rest", 122, 15);
    AddMashStep(recipe, "Saccharification", 152, 45);
    AddMashStep(recipe, "Mash out", 168, 10);
    int n = 0;
    auto add = [&](int list, int typeId, std::initializer_list<std::pair<int, double>> values) {
        const wxString name = wxString::Format("Ingredient %02d", ++n);
        AddIngredient(recipe, typeId, name, values);
        if (placed) placed->push_back({name, list});
    };
    const int G = GrainField::TypeId, H = HopsField::TypeId;
    for (int i = 0; i < 2; ++i) add(R::WaterPrep, MiscField::Type, {{MiscField::Use, 1}, {MiscField::Kind, 5}, {MiscField::Amount, 2 - i}});
    for (int i = 0; i < 8; ++i)
        add(R::MashIngredients, G, {{GrainField::Amount, 160 - 16 * i}, {GrainField::GrainPhase, GrainPhase::Mash}});
    for (int i = 0; i < 2; ++i)
        add(R::SpargeIngredients, G, {{GrainField::Amount, 8 - i}, {GrainField::GrainPhase, GrainPhase::Sparge}});
    for (int i = 0; i < 3; ++i)
        add(R::SteepIngredients, G, {{GrainField::Amount, 12 - i}, {GrainField::GrainPhase, GrainPhase::Steep}});
    for (int i = 0; i < 2; ++i)
        add(R::FirstWortHops, H, {{HopsField::Amount, 1.5 - 0.5 * i}, {HopsField::Use, HopUse::FirstWort}, {HopsField::BoilTime, 60}});
    for (int minutes : {90, 75, 60, 45, 30, 20, 15, 10, 5, 1})
        add(R::BoilIngredients, H, {{HopsField::Amount, 1}, {HopsField::Use, HopUse::Boil}, {HopsField::BoilTime, minutes}});
    for (int minutes : {30, 20, 10})
        add(R::SteepHops, H, {{HopsField::Amount, 2}, {HopsField::Use, HopUse::Whirlpool}, {HopsField::BoilTime, minutes}});
    for (int i = 0; i < 2; ++i) add(R::FermentIngredients, YeastField::TypeId, {{YeastField::AddToSecondary, 0}});
    for (int i = 0; i < 2; ++i) add(R::PrimaryIngredients, MiscField::Type, {{MiscField::Use, 2}, {MiscField::Kind, 0}});
    for (int i = 0; i < 2; ++i) add(R::SecondaryIngredients, MiscField::Type, {{MiscField::Use, 3}, {MiscField::Kind, 2}});
    for (int i = 0; i < 4; ++i)
        add(R::BottlingIngredients, H, {{HopsField::Amount, 2 - 0.25 * i}, {HopsField::Use, HopUse::DryHop}, {HopsField::BoilTime, 0}});
    Recalculate(recipe);
    return recipe;
}

}  // namespace reportsamples
