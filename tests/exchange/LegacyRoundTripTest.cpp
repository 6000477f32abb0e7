// Every library type and a whole recipe, written with the shipped field map and read back:
// equal in every mapped field except the documented changes of the format's rules.
#include "LegacyFixture.h"

#include <set>

#include "brewing/EquipmentSchema.h"
#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/MashSchema.h"
#include "brewing/MashStepSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/NotesSchema.h"
#include "brewing/StyleSchema.h"
#include "brewing/WaterSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/data/BField.h"
#include "recipe/RecipeSchema.h"

namespace legacy_round_trip_test {
struct TypeCase {
    int recordType;
    int mapTable;
    // Fields the rules change on the way, each a documented change of the format.
    std::set<int> changed;
};

const std::vector<TypeCase> kTypes = {
    // A library hop travels with its inventory as its amount and no boil time.
    {HopsField::TypeId, 7581, {HopsField::Amount, HopsField::BoilTime}},
    // A library grain likewise; its late-boil minutes go as a whole number; the bitterness of a
    // grain that is no sugar is not kept.
    {GrainField::TypeId, 7589, {GrainField::Amount, GrainField::LateBoilMinutes, GrainField::IbuGalPerLb}},
    // One attenuation: the range comes back as its mean less and plus 2; cells by form.
    {YeastField::TypeId, 7595, {YeastField::MinAttenuation, YeastField::CellsPerPackage}},
    // The block holds the evaporation rate; the boil-off is worked out from it.
    {EquipmentField::TypeId, 7596, {EquipmentField::EvapPercent, EquipmentField::BoilOff}},
    {MiscField::Type, 7604, {}},
    {StyleField::TypeId, 7605, {}},
    {WaterField::Type, 7599, {}},
    {MashField::TypeId, 7597, {}},
    {MashStepField::TypeId, 7598, {}},
    {NotesField::Type, 7608, {}},
    // Age in whole weeks; end temperatures take the start temperatures.
    {RecipeField::TypeId, 7614,
     {RecipeField::AgeDays, RecipeField::AgeEndTemp, RecipeField::PrimaryEndTemp, RecipeField::SecondaryEndTemp,
      RecipeField::TertiaryEndTemp}},
};

const TypeCase& CaseOf(int recordType) {
    for (const TypeCase& c : kTypes)
        if (c.recordType == recordType) return c;
    static const TypeCase none{};
    return none;
}

// Ingredient fields the recipe works out again when it is read: their order, the grain's share
// of the bill and boil minutes, the yeast's reference date.
constexpr int kIngredientOrder = 8410;
const std::set<int> kRecalculatedInRecipe = {kIngredientOrder, GrainField::Percent, GrainField::BoilTime,
                                             YeastField::ReferenceDate};

class LegacyRoundTripTest : public LegacyTest {
protected:
    // The ids the shipped map places for the type.
    std::vector<int> MappedFields(int mapTable) {
        BDb* map = exporter.LoadImportMap();
        std::vector<int> ids;
        for (int handle : BData(map, map->GetTable(mapTable)).TableItems())
            ids.push_back(BData(map, handle).GetInt(KWImporter::kEntryId));
        return ids;
    }

    // A distinct value in every mapped field the type has.
    void Fill(BData& record, int seed) {
        const TypeCase& c = CaseOf(record.GetSchemaId());
        int k = seed;
        for (int id : MappedFields(c.mapTable)) {
            const BField* f = record.GetSchema()->FieldById(id);
            if (!f || f->IsVirtual()) continue;
            ++k;
            switch (f->type) {
                case FieldInt:
                    if (!f->choices.empty()) record.SetInt(id, k % static_cast<int>(f->choices.size()));
                    else record.SetInt(id, (f->flags & FieldBoolean) ? k % 2 : k % 7 + 1);
                    break;
                case FieldDouble: record.SetDouble(id, 1.5 + k); break;
                case FieldString: record.SetString(id, wxString::Format("S%d", k)); break;
                case FieldText: record.SetString(id, wxString::Format(L"Text \u00e9 %d", k)); break;
                case FieldDate: record.SetDate(id, int64_t{1600000000000} + int64_t{k} * 86400000); break;
                default: break;
            }
        }
        if (record.GetSchemaId() == StyleField::TypeId) {
            record.SetString(StyleField::CategoryNumber, wxString::Format("%d", seed + 3));
            record.SetString(StyleField::Guide, "BJCP 2015");
        }
        if (record.GetSchemaId() == RecipeField::TypeId) record.SetInt(RecipeField::CarbonationType, 2);
    }

    // "field: before != after" for every mapped field that differs and is no documented change.
    void Compare(const BData& before, const BData& after, const std::string& path, std::vector<std::string>& out,
                 const std::set<int>& recalculated = {}) {
        const TypeCase& c = CaseOf(before.GetSchemaId());
        for (int id : MappedFields(c.mapTable)) {
            if (!before.HasField(id) || c.changed.count(id) || recalculated.count(id)) continue;
            wxString a, b;
            before.ToString(id, a, TextStored);
            after.ToString(id, b, TextStored);
            if (a != b) out.push_back(path + "." + std::to_string(id) + ": " + a.utf8_string() + " != " + b.utf8_string());
        }
    }

    static std::string Lines(const std::vector<std::string>& lines) {
        std::string all;
        for (const std::string& line : lines) all += line + "\n";
        return all;
    }
};

TEST_F(LegacyRoundTripTest, EveryLibraryTypeComesBackInItsMappedFields) {
    for (const TypeCase& c : kTypes) {
        if (c.recordType == RecipeField::TypeId || c.recordType == MashStepField::TypeId) continue;
        BData first = NewRecord(c.recordType);
        BData second = NewRecord(c.recordType);
        Fill(first, 10);
        Fill(second, 40);
        BData library = Library(c.recordType, {first.GetId(), second.GetId()});
        library.SetString(Fid::TableName, L"Library \u00e9");
        BData folder = NewFolder();
        bool written = false;
        ASSERT_TRUE(Import(Export(library, c.recordType, &written), folder)) << c.recordType;
        EXPECT_TRUE(written);
        EXPECT_EQ(folder.TGetName(), wxString(L"Library \u00e9"));
        EXPECT_EQ(folder.GetInt(Fid::TableType), c.recordType);
        ASSERT_EQ(folder.TableSize(), 2) << c.recordType;
        std::vector<std::string> differences;
        Compare(first, Item(folder, 0), std::to_string(c.recordType) + "[0]", differences);
        Compare(second, Item(folder, 1), std::to_string(c.recordType) + "[1]", differences);
        EXPECT_TRUE(differences.empty()) << Lines(differences);
    }
}

TEST_F(LegacyRoundTripTest, ARecipeComesBackWithStyleMashStepsEquipmentIngredientsAndNotes) {
    BData recipe = NewRecord(RecipeField::TypeId);
    Fill(recipe, 0);
    recipe.SetDouble(RecipeField::AgeDays, 21);
    recipe.SetString(RecipeField::Notes, wxString(L"Lager it cold. \u00e9") + wxString(400, 'n'));
    BData style(&db, recipe.GetLink(RecipeField::Style));
    Fill(style, 100);
    BData equipment(&db, recipe.GetLink(RecipeField::Equipment));
    Fill(equipment, 200);
    BData mash(&db, recipe.GetLink(RecipeField::Mash));
    Fill(mash, 300);
    BData steps(&db, mash.GetLink(MashField::Steps));
    for (int i = 0; i < 2; ++i) {
        BData step = NewRecord(MashStepField::TypeId);
        Fill(step, 400 + 50 * i);
        steps.TableAppend(step.GetId());
    }
    BData ingredients(&db, recipe.GetLink(RecipeField::Ingredients));
    int seed = 500;
    for (int type : {GrainField::TypeId, HopsField::TypeId, YeastField::TypeId, MiscField::Type, WaterField::Type}) {
        BData item = NewRecord(type);
        Fill(item, seed += 50);
        for (int inRecipe : {GrainField::InRecipe, HopsField::InRecipe, YeastField::InRecipe, 7006})
            if (item.HasField(inRecipe)) item.SetInt(inRecipe, 1);
        ingredients.TableAppend(item.GetId());
    }
    BData library = Library(RecipeField::TypeId, {recipe.GetId()});
    BData nested(&db, db.NewTable(RecipeField::TypeId, RecipeField::TypeId, L"Lagers", true, 16));
    library.TableAppend(nested.GetId());
    nested.TableAppend(recipe.Duplicate());

    BData folder = NewFolder();
    ASSERT_TRUE(Import(Export(library, RecipeField::TypeId), folder));
    ASSERT_EQ(folder.TableSize(), 2);
    const BData read = Item(folder, 0);
    std::vector<std::string> differences;
    Compare(recipe, read, "recipe", differences);
    EXPECT_EQ(read.GetDouble(RecipeField::AgeDays), 21);
    EXPECT_EQ(read.GetStringValue(RecipeField::Notes), recipe.GetStringValue(RecipeField::Notes));
    Compare(style, BData(&db, read.GetLink(RecipeField::Style)), "style", differences);
    Compare(equipment, BData(&db, read.GetLink(RecipeField::Equipment)), "equipment", differences);
    const BData readMash(&db, read.GetLink(RecipeField::Mash));
    Compare(mash, readMash, "mash", differences);
    const BData readSteps(&db, readMash.GetLink(MashField::Steps));
    ASSERT_EQ(readSteps.TableSize(), 2);
    for (int i = 0; i < 2; ++i)
        Compare(BData(&db, steps.TableGetAt(i)), BData(&db, readSteps.TableGetAt(i)), "step", differences);
    const BData readIngredients(&db, read.GetLink(RecipeField::Ingredients));
    ASSERT_EQ(readIngredients.TableSize(), ingredients.TableSize());
    for (int i = 0; i < ingredients.TableSize(); ++i)
        Compare(BData(&db, ingredients.TableGetAt(i)), BData(&db, readIngredients.TableGetAt(i)), "ingredient",
                differences, kRecalculatedInRecipe);
    EXPECT_TRUE(differences.empty()) << Lines(differences);

    const BData readNested = Item(folder, 1);
    EXPECT_TRUE(readNested.IsTable());
    EXPECT_EQ(readNested.TGetName(), "Lagers");
    EXPECT_EQ(readNested.TableSize(), 1);
}

TEST_F(LegacyRoundTripTest, ItemsTheFormatCannotHoldAreLeftOutOfTheirFolderCount) {
    BData hop = NewRecord(HopsField::TypeId);
    hop.SetString(HopsField::Name, "Saaz");
    BData library = Library(HopsField::TypeId, {db.NewRecordById(7478), hop.GetId()});
    BData folder = NewFolder();
    ASSERT_TRUE(Import(Export(library, HopsField::TypeId), folder));
    ASSERT_EQ(folder.TableSize(), 1);
    EXPECT_EQ(Item(folder, 0).GetStringValue(HopsField::Name), "Saaz");
}
}  // namespace
