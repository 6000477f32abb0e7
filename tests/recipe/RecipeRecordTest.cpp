/*
 * Checks the recipe as a stored record: its defaults, the profiles and tables it owns, the fields
 * that read and write through links, the hooks and getters on its type, and its way through table
 * files. Most tests use the fixture's database and adjust the recipe type there before reading a
 * record. The file tests use RecipeLibrary objects, each with its own database, so that whatever a
 * later library holds must have come from the folder. Record ids count only within one database,
 * and a link has to be resolved in the database of its record.
 */
#include <gtest/gtest.h>

#include <wx/datetime.h>

#include "RecipeTypes.h"
#include "corekit/data/BAttach.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/Units.h"
#include "corekit/ui/SDialogTemplate.h"
#include "support/ScratchFolder.h"
#include "support/TestSupport.h"

namespace recipe_record_test {
namespace R = RecipeField;

// Milliseconds since the epoch, in the same form as wxDateTime's value and the test clock, so
// dates can be compared as integers.
int64_t DateOf(const BData& record, int id) {
    int64_t ms = 0;
    record.GetDate(id, ms);
    return ms;
}

// Goes through the field's text rather than GetDouble, because unit conversion shows up only
// there. ToCDouble expects a decimal point whatever the locale.
double DisplayedNumber(const BData& record, int id) {
    wxString text;
    record.ToString(id, text, 0);
    double value = 0;
    text.ToCDouble(&value);
    return value;
}

// Links for which each new recipe must get a record of its own; sharing one would let an edit of
// one recipe change another.
const int kOwnedLinks[] = {R::Equipment, R::Style, R::Mash, R::ConvertGrain, R::CarbonationProfile,
                           R::AgeProfile, R::Ingredients, R::Readings};

class RecipeRecord : public RecipeTypesTest {
protected:
    // Changes made through this reference apply to the type, and so to the recipes of this test's
    // database, not to one record.
    BSchema& Recipe() { return *db.FindSchema(R::TypeId); }
};

TEST_F(RecipeRecord, NewRecipeDefaults) {
    BData r = NewRecipe();
    EXPECT_EQ(r.GetStringValue(R::Name), "New Recipe");
    EXPECT_EQ(r.GetInt(R::Type), RecipeType::AllGrain);
    EXPECT_DOUBLE_EQ(r.GetDouble(R::Og), 1.046);
    EXPECT_DOUBLE_EQ(r.GetDouble(R::Fg), 1.01);
    EXPECT_DOUBLE_EQ(r.GetDouble(R::MashPh), 5.2);
    EXPECT_DOUBLE_EQ(r.GetDouble(R::AcidConcentration), 88);
    EXPECT_DOUBLE_EQ(r.GetDouble(R::Carbonation), 2.3);
    EXPECT_DOUBLE_EQ(r.GetDouble(R::MeasuredVolume), 640);
    EXPECT_DOUBLE_EQ(r.GetDouble(R::FinalVolMeasured), 640);
    EXPECT_DOUBLE_EQ(r.GetDouble(R::BoilVolMeasured), 640);
    EXPECT_EQ(r.GetInt(R::ColorSwatch), -1);
    EXPECT_DOUBLE_EQ(r.GetDouble(R::Version), 1);
    EXPECT_EQ(DateOf(r, R::InventoryUsedDate), wxDateTime(1, wxDateTime::Feb, 1992).GetValue().GetValue());
    // The integer division drops the milliseconds of the test clock, as the brew date is kept in
    // whole seconds.
    EXPECT_EQ(DateOf(r, R::BrewDate), testsupport::kTestNowMs / 1000 * 1000);
    // Figures of the new recipe's own profiles: the whole batch is bottled, the age profile
    // has two stages, the mash has no steps yet (its text is the end line alone).
    EXPECT_EQ(r.GetDouble(R::BottlingVolume), 640);
    EXPECT_EQ(r.GetInt(R::FermentationStages), 2);
    EXPECT_TRUE(r.GetStringValue(R::MashStepsHtml).StartsWith("<b><font color='#0000ff'>0 min - "));
}

TEST_F(RecipeRecord, EveryNewRecipeOwnsItsProfilesAndTables) {
    BData a = NewRecipe(), b = NewRecipe();
    for (int link : kOwnedLinks) {
        EXPECT_TRUE(LinkedOf(a, link).IsValid()) << link;
        EXPECT_NE(a.GetLink(link), b.GetLink(link)) << link;
    }
    EXPECT_TRUE(LinkedOf(a, R::Ingredients).IsTable());
    EXPECT_EQ(LinkedOf(a, R::Readings).GetInt(Fid::TableType), AgeDataField::TypeId);
    // Batch size and style name are stored in the linked equipment and style, so these writes
    // would show in the second recipe if the two shared a profile.
    a.SetDouble(R::BatchSize, 320);
    a.SetString(R::StyleName, "Porter");
    EXPECT_DOUBLE_EQ(b.GetDouble(R::BatchSize), 640);
    EXPECT_EQ(b.GetStringValue(R::StyleName), LinkedOf(b, R::Style).GetStringValue(7051));
    EXPECT_NE(b.GetStringValue(R::StyleName), "Porter");
}

TEST_F(RecipeRecord, FieldsThroughLinksAndAliases) {
    BData r = NewRecipe();
    // A separate record with the same field 7100. Writing through the recipe must reach the
    // recipe's own equipment and leave this one at 640.
    BData library = New(7430);
    r.SetDouble(R::BatchSize, 700);
    EXPECT_DOUBLE_EQ(LinkedOf(r, R::Equipment).GetDouble(7100), 700);
    EXPECT_DOUBLE_EQ(library.GetDouble(7100), 640);

    // The BeerXML copy in litres, the display copy in the volume option's unit (US gallons).
    r.SetDouble(R::BatchSize, 640);
    // The stored 640 fl oz are 640 x 0.02957 = 18.93 litres and 640 / 128 = 5 gallons. Text typed
    // into either copy is converted back into the one stored size: 6 gallons become 6 x 128 = 768.
    EXPECT_NEAR(DisplayedNumber(r, R::XmlBatchSize), 18.93, 0.01);
    EXPECT_NEAR(DisplayedNumber(r, R::DisplayBatchSize), 5, 0.01);
    r.FromString(R::XmlBatchSize, "20", 0);
    EXPECT_NEAR(r.GetDouble(R::BatchSize), 20 / 0.0295735295625, 0.01);
    r.FromString(R::DisplayBatchSize, "6", 0);
    EXPECT_NEAR(r.GetDouble(R::BatchSize), 768, 0.01);

    // color_srm stays in SRM when colours are shown in EBC.
    Recipe().SetComputedGetter(R::EstColor, BFieldDoubleGetter([](BData&) { return 12.5; }));
    // With the colour pinned at 12.5 SRM, the display in EBC is about 12.5 x 1.97 = 24.6, while
    // the exchange field must still give 12.5.
    Corekit::GetOptions().SetInt(7530, Unit::EBC);
    EXPECT_NEAR(DisplayedNumber(r, R::ColorSrm), 12.5, 0.05);
    EXPECT_NEAR(DisplayedNumber(r, R::EstColor), 24.6, 0.1);

    // The list fields have no value of their own.
    EXPECT_EQ(r.GetInt(R::HopsList), r.GetInt(R::Ingredients));
    EXPECT_EQ(r.GetInt(R::BottlingIngredients), r.GetInt(R::Ingredients));

    // A link that holds no record reads 0 and empty text.
    const int equipment = r.GetLink(R::Equipment);
    // The id was kept beforehand and is put back at the end; without it nothing in the recipe
    // would lead to its equipment record any more.
    r.SetInt(R::Equipment, 0);
    EXPECT_EQ(r.GetDouble(R::BatchSize), 0);
    EXPECT_EQ(r.GetStringValue(R::EquipmentName), "");
    r.SetInt(R::Equipment, equipment);
}

TEST_F(RecipeRecord, MeasuredValuesCarryTheirOverrideFlags) {
    BData r = NewRecipe();
    // The caller names the measured field and the function finds the flag that goes with it, so
    // the effect is read from OgOverride.
    SetFieldOverride(&r, R::Og, true);
    EXPECT_EQ(r.GetInt(R::OgOverride), 1);
    SetFieldOverride(&r, R::Og, false);
    EXPECT_EQ(r.GetInt(R::OgOverride), 0);
    SetFieldOverride(&r, R::Name, true);  // no flag: nothing happens
    EXPECT_EQ(r.GetStringValue(R::Name), "New Recipe");
}

// Read by the pinned getter on each call, so one getter serves every case of the loop.
double g_estColor = 0;

TEST_F(RecipeRecord, ListIcon) {
    Recipe().SetComputedGetter(R::EstColor, BFieldDoubleGetter([](BData&) { return g_estColor; }));
    struct Case {
        int locked, swatch;
        double srm;
        int icon;
    };
    // A lock wins over everything. Otherwise a swatch of 0 or more gives 9752 + swatch / 100, so
    // 3299 gives 9752 + 32 = 9784, and the recipe's colour is ignored. A swatch of -1 means none
    // is chosen, and the colour gives 9770 + srm / 2 rounded down: 12.9 gives 9776, and 29.9 and
    // 30 fall on either side of a step.
    const Case cases[] = {{1, 500, 10, 9318}, {0, 0, 40, 9752}, {0, 500, 10, 9757}, {0, 3299, 10, 9784},
                          {0, -1, 0, 9770},   {0, -1, 12.9, 9776}, {0, -1, 29.9, 9784}, {0, -1, 30, 9785}};
    BData r = NewRecipe();
    // Ties the direct calls below to the hook that the recipe type carries.
    EXPECT_EQ(Recipe().iconHook, RecipeIcon);
    for (const Case& c : cases) {
        r.SetInt(R::EditLock, c.locked);
        r.SetInt(R::ColorSwatch, c.swatch);
        g_estColor = c.srm;
        EXPECT_EQ(RecipeIcon(r), c.icon) << c.swatch << " " << c.srm;
    }
}

TEST_F(RecipeRecord, VersionFieldOnlyWhenVersionsAreKept) {
    EXPECT_EQ(Recipe().versionField, R::Version);
    // The option is read while the types are registered, so it has to be changed first and tried
    // on a new database; the fixture's recipe type is already set up.
    Corekit::GetOptions().SetInt(8623, 0);
    BDb other;
    RegisterRecipeTypes(other);
    EXPECT_EQ(other.FindSchema(R::TypeId)->versionField, 0);
}

// What the recipe editor attaches reaches the recipe through its templates and getters.
bool g_handled = false;

TEST_F(RecipeRecord, AttachedHandlersAndGetters) {
    FindDialogTemplate(7443)->AddHandler(7450, [](int, SPanel*, BData* record) {
        g_handled = record && record->GetSchemaId() == R::TypeId;
        return true;
    });
    BData r = NewRecipe();
    // The template is fetched through the recipe, which shows that a handler added to the
    // registered template is the one a record gets. The handler ignores its panel, so a null one
    // will do here.
    const SDialogTemplate* design = r.GetDialogTemplate(7443);
    ASSERT_NE(design, nullptr);
    EXPECT_TRUE(design->CallHandler(7450, nullptr, &r));
    EXPECT_TRUE(g_handled);

    AttachComputedGetter(GrainAdjField::TypeId, GrainAdjField::Amt(0),
                         BFieldDoubleGetter([](BData& adj) { return adj.GetDouble(GrainAdjField::Pct(0)) * 2; }));
    // The getter belongs to one field of one type. Amt(0) becomes 3 x 2 = 6, while Amt(1) stays 0
    // although Pct(1) is 3 as well.
    BData adj = New(GrainAdjField::TypeId);
    adj.SetDouble(GrainAdjField::Pct(0), 3);
    adj.SetDouble(GrainAdjField::Pct(1), 3);
    EXPECT_DOUBLE_EQ(adj.GetDouble(GrainAdjField::Amt(0)), 6);
    EXPECT_DOUBLE_EQ(adj.GetDouble(GrainAdjField::Amt(1)), 0);  // not attached
    EXPECT_DOUBLE_EQ(adj.GetDouble(GrainAdjField::TotalPct), 0);
    // A database that registers the types later gets the attached getter too.
    BDb other;
    // The attachment names a type and a field but no database, so registering the types here picks
    // it up: 4 x 2 = 8. The hop type has no getter attached and stays at 0.
    RegisterRecipeTypes(other);
    BData later(&other, other.NewRecordById(GrainAdjField::TypeId));
    later.SetDouble(GrainAdjField::Pct(0), 4);
    EXPECT_DOUBLE_EQ(later.GetDouble(GrainAdjField::Amt(0)), 8);
    EXPECT_DOUBLE_EQ(BData(&other, other.NewRecordById(HopAdjField::TypeId)).GetDouble(HopAdjField::Amt(0)), 0);
}

// Recipes kept in a table file, as the document keeps its recipe folders.
class RecipeLibrary {
public:
    // The types are registered before the table is made, because the table is created for the
    // recipe type.
    RecipeLibrary() {
        RegisterRecipeTypes(db);
        table = BData(&db, db.NewTable(R::TypeId, R::TypeId, L"Recipes", true, 16));
        db.RegisterTable(table.GetId(), true);
    }
    bool Save(const testsupport::ScratchFolder& folder) {
        return table.SaveTableFile(folder.Path(), folder.Path(), ".kwmx", 1);
    }
    // Has to be given the folder that Save wrote to; both use the same suffix.
    bool Load(const testsupport::ScratchFolder& folder) {
        return table.LoadTableWithBackup(folder.Path(), folder.Path(), ".kwmx", 1);
    }
    BData Item(int index) { return BData(&db, table.TableGetAt(index)); }
    // Resolves the link in this library's database; the same id in the fixture's database would
    // mean another record or none.
    BData Linked(const BData& r, int link) { return BData(&db, r.GetLink(link)); }

    // Declared before the table, which holds a pointer to it: members are built in this order and
    // destroyed in reverse, so the database outlives the handle.
    BDb db;
    BData table;
};

// A BeerXML recipe saved and loaded again is the same recipe, and the fix-up does not run
// again: grain phases and the water-agent flag set after the first load stay as they are.
TEST_F(RecipeRecord, TableFileRoundTripOfTheBeerXmlRecipe) {
    testsupport::ScratchFolder folder;
    RecipeLibrary first;
    {
        BData imported = ReadBeerXmlFile(FixturePath());
        ASSERT_EQ(imported.TableSize(), 1);
        BData r(&db, imported.TableGetAt(0));
        BData ingredients(&db, r.GetLink(R::Ingredients));
        for (int i = 0; i < ingredients.TableSize(); ++i) {
            BData item(&db, ingredients.TableGetAt(i));
            if (item.GetSchemaId() == GrainField::TypeId) item.SetInt(GrainField::GrainPhase, GrainPhase::Secondary);
        }
        r.SetInt(R::IgnoreWaterAgents, 1);
        // Into the library's own database, as a copy through the record XML.
        const wxString xml = WrittenXml([&](BStream& out) { r.WriteRecordXml(out, true, false); });
        // The record must be created in the library's database, as an id from the fixture's
        // database cannot be appended to this table. Reading the first token consumes the opening
        // element, whose name ReadRecordXml then needs.
        BData copy(&first.db, first.db.NewRecordById(R::TypeId));
        XmlInput in(std::string(xml.utf8_str()));
        wxString name, value;
        in.stream.ReadToken(name, value);
        copy.ReadRecordXml(in.stream, name);
        // Run here by hand on the copy, before the save, so the file holds a recipe that has
        // already been fixed up.
        FixRecipeAfterLoad(copy);
        first.table.TableAppend(copy.GetId());
    }
    ASSERT_TRUE(first.Save(folder));
    // A fresh database, so the values compared below can only come from the saved file.
    RecipeLibrary second;
    ASSERT_TRUE(second.Load(folder));
    ASSERT_EQ(second.table.TableSize(), 1);
    BData loaded = second.Item(0);
    EXPECT_TRUE(loaded.IsEqual(first.Item(0)));
    EXPECT_EQ(loaded.GetInt(R::IgnoreWaterAgents), 1);
    BData ingredients(&second.db, loaded.GetLink(R::Ingredients));
    ASSERT_EQ(ingredients.TableSize(), 7);
    int grains = 0;
    for (int i = 0; i < ingredients.TableSize(); ++i) {
        BData item(&second.db, ingredients.TableGetAt(i));
        if (item.GetSchemaId() != GrainField::TypeId) continue;
        ++grains;
        EXPECT_EQ(item.GetInt(GrainField::GrainPhase), GrainPhase::Secondary);
    }
    // Without this count the phase check in the loop would also pass if no grain had been loaded.
    EXPECT_EQ(grains, 2);
    // The file's 18.93 litres come to about 640.1 fl oz, hence the tolerance.
    EXPECT_NEAR(BData(&second.db, loaded.GetLink(R::Equipment)).GetDouble(EquipmentField::BatchSize), 640, 0.5);
}

// The before-write hooks of nested records run: the recipe's own age profile keeps the end
// temperatures typed in, and its own equipment its boil-off per hour, through a full save, a
// logged edit and the reload that replays it.
TEST_F(RecipeRecord, NestedRecordsThroughSaveLogAndReload) {
    testsupport::ScratchFolder folder;
    {
        RecipeLibrary lib;
        BData r(&lib.db, lib.db.NewRecordById(R::TypeId));
        lib.Linked(r, R::AgeProfile).SetDouble(AgeField::PrimaryEndTemp, 58);
        BData equipment = lib.Linked(r, R::Equipment);
        equipment.SetDouble(EquipmentField::BoilTime, 90);
        equipment.SetDouble(EquipmentField::BoilOff, 50);
        ASSERT_EQ(equipment.GetInt(EquipmentField::BoilOffFixed), 0);  // as in any new record
        lib.table.TableAppend(r.GetId());
        ASSERT_TRUE(lib.Save(folder));
    }
    {
        RecipeLibrary lib;
        ASSERT_TRUE(lib.Load(folder));
        ASSERT_EQ(lib.table.TableSize(), 1);
        EXPECT_DOUBLE_EQ(lib.Linked(lib.Item(0), R::AgeProfile).GetDouble(AgeField::PrimaryEndTemp), 58);
        EXPECT_DOUBLE_EQ(lib.Linked(lib.Item(0), R::Equipment).GetDouble(EquipmentField::BoilOff), 50);
        ASSERT_TRUE(lib.Save(folder));  // permanent ids for the log
    }
    {
        RecipeLibrary lib;
        ASSERT_TRUE(lib.Load(folder));
        // The edit is made on a duplicate with nested records of its own, which the ASSERT_NE
        // below confirms, so the stored recipe stays as it was until EditItem puts the edited one
        // in its place.
        BData edited(&lib.db, lib.Item(0).Duplicate());
        BData age = lib.Linked(edited, R::AgeProfile);
        age.SetDouble(AgeField::SecondaryEndTemp, 56);
        // This flag and BoilOffFixed are set back to 0, so the new 56 and 40 last only if the
        // before-write hooks also run for a logged edit.
        age.SetInt(AgeField::EndTempsSet, 0);
        BData equipment = lib.Linked(edited, R::Equipment);
        equipment.SetDouble(EquipmentField::BoilOff, 40);
        equipment.SetInt(EquipmentField::BoilOffFixed, 0);
        ASSERT_NE(edited.GetLink(R::AgeProfile), lib.Item(0).GetLink(R::AgeProfile));
        // No Save follows, so the change reaches the next library only through the log, which Load
        // replays over the saved table.
        ASSERT_TRUE(lib.table.EditItem(lib.table.TableGetAt(0), edited.GetId()));
    }
    RecipeLibrary lib;
    ASSERT_TRUE(lib.Load(folder));
    ASSERT_EQ(lib.table.TableSize(), 1);
    BData age = lib.Linked(lib.Item(0), R::AgeProfile);
    // The 58 dates from the first save and was not touched by the edit; 56 and 40 come from the
    // replayed log.
    EXPECT_DOUBLE_EQ(age.GetDouble(AgeField::PrimaryEndTemp), 58);
    EXPECT_DOUBLE_EQ(age.GetDouble(AgeField::SecondaryEndTemp), 56);
    EXPECT_DOUBLE_EQ(lib.Linked(lib.Item(0), R::Equipment).GetDouble(EquipmentField::BoilOff), 40);
}
}  // namespace
