// What the Grain, Hops and Yeast types share: library files, templates, inventory, resources.
#include <gtest/gtest.h>

#include <cmath>

#include "IngredientTypes.h"
#include "brewing/BrewingResources.h"
#include "brewing/GenericFieldIds.h"
#include "brewing/InventoryLookup.h"
#include "corekit/data/BAttach.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Folders.h"
#include "corekit/services/IsoDate.h"
#include "corekit/services/ResourceChecker.h"
#include "corekit/ui/SDialogTemplate.h"
#include "support/ScratchFolder.h"
#include "support/TestSupport.h"

namespace ingredient_types_test {
using testsupport::JoinedLines;

class IngredientTypes : public IngredientTypesTest {
protected:
    // Every stored field set away from its default.
    void FillEveryField(BData& record, int salt) {
        // Walks the schema instead of a fixed list, so a field added to a type later is covered
        // without a change here. The reserved fields at the front are skipped, and so are fields
        // without storage, which have no value of their own to set.
        BSchema* schema = record.GetSchema();
        for (int i = BSchema::kReservedFieldCount; i < schema->GetFieldCount(); ++i) {
            const BField& f = *schema->FieldAt(i);
            if (!f.HasStorage()) continue;
            switch (f.type) {
                // Boolean and choice fields get 1 for every salt, so records of different salts do
                // not differ in them; other integers do, such as 7 for salt 0 and 12 for salt 5.
                case FieldInt: record.SetInt(f.id, (f.flags & (FieldBoolean | FieldChoice)) ? 1 : 7 + salt); break;
                // The remainder of the id makes neighbouring fields differ, so two swapped fields
                // are noticed: id 15 with salt 0 gives 1.25 + 0 + 1 = 2.25.
                case FieldDouble: record.SetDouble(f.id, 1.25 + salt + f.id % 7); break;
                case FieldString:
                // The characters < & > have a meaning in XML and must come back from the file
                // unchanged.
                case FieldText: record.SetString(f.id, wxString::Format("T%d <&> %d", f.id, salt)); break;
                // Goes back salt + 1 whole days, so salt 0 is one day before the test's now and
                // salt 5 is six days before it.
                case FieldDate: record.SetDate(f.id, testsupport::kTestNowMs - 86400000LL * (salt + 1)); break;
                default: break;
            }
        }
    }
};

// Cuts a date down to its day, the precision the library file keeps, so that a value in memory can
// be compared with one read from a file.
wxString DayOf(const BData& record, int dateField) {
    int64_t ms = 0;
    record.GetDate(dateField, ms);
    wxString day;
    FormatIsoDate(day, ms);
    return day;
}

// One run of the program: the three types and a logged library table of one of them.
struct LibraryRun {
    // Declared before library so that it is destroyed after it; the handle refers to this
    // database.
    BDb db;
    BData library;
    // The schemas are created first because the table and the records made by New belong to one of
    // them. Passing true to RegisterTable is what sets this table apart from the fixture's tables,
    // which are registered without a log.
    explicit LibraryRun(int type) {
        CreateHopsSchema(&db);
        CreateGrainSchema(&db);
        CreateYeastSchema(&db);
        library = BData(&db, db.NewTable(type, type, L"Library", true, 16));
        db.RegisterTable(library.GetId(), true);
    }
    BData New(int type) { return BData(&db, db.NewRecordById(type)); }
};

// Goes through three runs on one file: the first saves two records whole, the second edits one and
// adds one through the log, and the last loads the result twice. Each run has its own database, so
// nothing can pass from one to the next except through the files.
TEST_F(IngredientTypes, LibraryFileWithEveryFieldSurvivesSaveLogAndReload) {
    testsupport::ScratchFolder folder;
    for (int type : {GrainField::TypeId, HopsField::TypeId, YeastField::TypeId}) {
        const wxString path = folder / wxString::Format("Lib%d.kwmx", type);
        {
            LibraryRun first(type);
            for (int salt : {0, 1}) {
                BData record = first.New(type);
                FillEveryField(record, salt);
                first.library.TableAppend(record.GetId());
            }
            // The block ends after this save, so the first run's database is gone before the next
            // run opens the file.
            ASSERT_TRUE(first.library.SaveTable(path));
        }
        // The next run changes the library through the log: one record edited, one added.
        LibraryRun changed(type);
        ASSERT_TRUE(changed.library.LoadAndApply(path));
        // The new content is built on a copy and handed to EditItem, which keeps the change a
        // table operation instead of a silent write into the stored record.
        BData edited(&changed.db, BData(&changed.db, changed.library.TableGetAt(1)).Duplicate());
        FillEveryField(edited, 5);
        ASSERT_TRUE(changed.library.EditItem(changed.library.TableGetAt(1), edited.GetId()));
        BData added = changed.New(type);
        FillEveryField(added, 9);
        // There is no further SaveTable(path) after this, so the edit and the addition can reach a
        // reloading run just through the log.
        changed.library.TableAddItem(added.GetId());
        ASSERT_EQ(changed.library.TableSize(), 3);
        // The same state written whole: what the log gives must be what a full save gives.
        const wxString full = folder / wxString::Format("Full%d.kwmx", type);
        ASSERT_TRUE(changed.library.SaveTable(full));
        LibraryRun saved(type);
        ASSERT_TRUE(saved.library.LoadAndApply(full));

        for (int pass = 0; pass < 2; ++pass) {  // reading twice changes nothing
            // A fresh run for each pass: the second would differ if the first load had changed the
            // file or its log.
            LibraryRun reloaded(type);
            ASSERT_TRUE(reloaded.library.LoadAndApply(path)) << type;
            ASSERT_EQ(reloaded.library.TableSize(), 3) << type;
            for (int i = 0; i < 3; ++i) {
                const BData want(&changed.db, changed.library.TableGetAt(i));
                const BData whole(&saved.db, saved.library.TableGetAt(i));
                const BData got(&reloaded.db, reloaded.library.TableGetAt(i));
                // Gives a quick verdict on the whole record; the loop below then collects the ids
                // of the fields that differ, so a failure names them.
                EXPECT_TRUE(got.IsEqual(whole)) << type << " item " << i << " pass " << pass;
                // Every field, _MOD_ and _PERMID_ too; dates as the file keeps them (the local day).
                wxString differing;
                for (int f = 0; f < want.GetFieldCount(); ++f) {
                    const int id = want.GetFieldIdAt(f);
                    if (id == Fid::Id) continue;  // a handle of the process
                    // Both sides here were read from files, so dates can be compared exactly. The
                    // record in want still has its time of day in memory, which is why its dates
                    // are compared by day below.
                    if (got.CompareField(whole, id) != 0) differing << "full:" << id << " ";
                    if (want.GetFieldType(id) != FieldDate) {
                        if (got.CompareField(want, id) != 0) differing << id << " ";
                    } else if (DayOf(got, id) != DayOf(want, id)) {
                        differing << id << " ";
                    }
                }
                EXPECT_EQ(differing, "") << type << " item " << i << " pass " << pass;
                EXPECT_EQ(got.GetStringValue(GenericId::Name), want.GetStringValue(GenericId::Name));
            }
        }
    }
}

TEST_F(IngredientTypes, TemplatesCarryTheSharedFieldListsAndKeepAttachedHandlers) {
    struct Case {
        int type;
        std::vector<int> templates;
        int firstField;
    };
    const Case cases[] = {{GrainField::TypeId, {7406, 9128, 7444, 7474, 7491, 7495}, GrainField::Name},
                          {HopsField::TypeId, {7403, 9125, 7445, 7490, 7494}, HopsField::Name},
                          {YeastField::TypeId, {7426, 9130, 7446, 7492, 7496}, YeastField::Name}};
    for (const Case& c : cases) {
        BData record = New(c.type);
        // The first template's list serves as the reference for the others of the type.
        const int* shared = record.GetDialogTemplate(c.templates[0])->fieldList;
        for (int id : c.templates) {
            SDialogTemplate* page = record.GetDialogTemplate(id);
            ASSERT_NE(page, nullptr) << id;
            // Compares addresses, not contents: the pages must point to one shared array, and an
            // equal copy would fail.
            EXPECT_EQ(page->fieldList, shared) << id;
            EXPECT_EQ(page->fieldList[0], c.firstField);
        }
    }
    // Static so that the lambda can write to it without a capture. It records the id the handler
    // was called with, and the handler returns true for a non-zero id.
    static int handled = 0;
    FindDialogTemplate(7445)->AddHandler(9418, [](int id, SPanel*, BData*) { return (handled = id) != 0; });
    // Runs the builder again on the same database and then on a second one. The handler attached
    // above must survive both, because templates are found by id without naming a database.
    CreateHopsSchema(&db);  // a second builder run
    BDb options;
    CreateHopsSchema(&options);
    BData hop = New(HopsField::TypeId);
    BData other(&options, options.NewRecordById(HopsField::TypeId));
    for (BData* record : {&hop, &other}) {
        SDialogTemplate* picker = record->GetDialogTemplate(7445);
        ASSERT_TRUE(picker->HasHandler(9418));
        // Reset for each record, so the value checked below comes from this call and not from the
        // one before.
        handled = 0;
        EXPECT_TRUE(picker->CallHandler(9418, nullptr, record));
        EXPECT_EQ(handled, 9418);
    }
    // The template outlives this test and its databases, so the handler is taken off again or
    // later tests would still find it.
    FindDialogTemplate(7445)->handlers.erase(9418);
}

TEST_F(IngredientTypes, InventoryOfTheLibraryRecordMatchingByTheTypesSettings) {
    // The two library hops differ in origin and stock, so the amount returned tells which one was
    // matched.
    BData us = AddToLibrary(HopsField::TypeId);
    us.SetString(HopsField::Name, "Cascade");
    us.SetString(HopsField::Origin, "US");
    us.SetDouble(HopsField::Inventory, 3);
    BData nz = AddToLibrary(HopsField::TypeId);
    nz.CopyFromRecord(us);
    nz.SetString(HopsField::Origin, "NZ");
    nz.SetDouble(HopsField::Inventory, 7);
    BData ingredient = New(HopsField::TypeId);
    ingredient.CopyFromRecord(us);
    ingredient.SetString(HopsField::Origin, "NZ");
    // With its own stock at 0 and its amount at 2, the 7 expected below can come just from the New
    // Zealand library record. The differing amount does not prevent the match.
    ingredient.SetDouble(HopsField::Inventory, 0);
    ingredient.SetDouble(HopsField::Amount, 2);
    EXPECT_EQ(ingredient.GetDouble(GenericId::LibraryInventory), 7);
    EXPECT_EQ(GetInventoryAmount(&db, HopsField::TypeId, ingredient), 7);

    wxString text;
    // Looking up by name ignores the origin and takes the first Cascade, so this gives the 3 of
    // the US record where the record match gave 7.
    EXPECT_TRUE(GetInventoryText(&db, HopsField::TypeId, "Cascade", text));
    EXPECT_EQ(text, "3.00");
    EXPECT_FALSE(GetInventoryText(&db, HopsField::TypeId, "cascade", text));
    EXPECT_EQ(text, "0.0");

    // The yeast library holds this one record, so the 0 at the end means that it was rejected, not
    // that another record scored higher.
    BData yeast = AddToLibrary(YeastField::TypeId);
    yeast.SetDouble(YeastField::Inventory, 4);
    BData pitched = New(YeastField::TypeId);
    pitched.CopyFromRecord(yeast);
    pitched.SetDouble(YeastField::Inventory, 0);
    EXPECT_EQ(pitched.GetDouble(GenericId::LibraryInventory), 4);
    pitched.SetString(YeastField::ProductId, "other");  // a must-match field differs
    EXPECT_EQ(pitched.GetDouble(GenericId::LibraryInventory), 0);
}

// Runs the computed fields on default records and on records with absurd stored numbers, where a
// division or logarithm could produce a value that is not finite.
TEST_F(IngredientTypes, EveryComputedFieldIsFiniteOnNewAndOddRecords) {
    for (int type : {GrainField::TypeId, HopsField::TypeId, YeastField::TypeId}) {
        BData fresh = New(type);
        BData odd = New(type);
        BSchema* schema = odd.GetSchema();
        for (int i = BSchema::kReservedFieldCount; i < schema->GetFieldCount(); ++i) {
            const BField& f = *schema->FieldAt(i);
            if (!f.HasStorage()) continue;
            if (f.type == FieldDouble) odd.SetDouble(f.id, -1e6);
            // A value outside the choices as well, so computed fields that select by a choice must
            // cope with an unknown one. Texts and dates keep their defaults.
            if (f.type == FieldInt) odd.SetInt(f.id, -3);
        }
        for (int i = BSchema::kReservedFieldCount; i < schema->GetFieldCount(); ++i) {
            const BField& f = *schema->FieldAt(i);
            if (!(f.flags & FieldComputed)) continue;
            for (BData* record : {&fresh, &odd}) {
                wxString text;
                record->ToString(f.id, text, TextWithUnits);
                // Checks the text of each computed field, since a number may be formatted on a
                // path of its own. The search matches those letters anywhere, so a default text
                // containing them would fail too.
                EXPECT_FALSE(text.Lower().Contains("nan") || text.Lower().Contains("inf")) << f.id << " " << text;
                if (f.type == FieldDouble) {
                    EXPECT_TRUE(std::isfinite(record->GetDouble(f.id))) << type << "/" << f.id;
                }
            }
        }
    }
}

TEST_F(IngredientTypes, ComputedFieldsOnTheShippedDefaults) {
    // US units as shipped: pounds, ounces of hops, gallons, SRM, degrees F; 97 % fresh liquid
    // yeast; grain volume 0.652 L/kg; steeped grains at 15 %.
    BData grain = New(GrainField::TypeId);
    grain.SetString(GrainField::Name, "Crystal 60");
    grain.SetDouble(GrainField::Colour, 60);
    grain.SetInt(GrainField::GrainPhase, GrainPhase::Steep);
    EXPECT_EQ(Text(grain, GrainField::Amount, TextWithUnits), "1.00 lb");
    EXPECT_EQ(Text(grain, GenericId::LongName), "Crystal 60 [Steep] (60.0 SRM)");
    EXPECT_EQ(grain.GetDouble(GenericId::Cost), 1.5);
    // The 72 passed in does not enter the expected value: steeped grain uses the 15 % setting, so
    // 34.5 points become 5.175.
    EXPECT_NEAR(GrainGravityPoints(grain, 72), 34.5 * 0.15, 1e-9);
    // One pound is about 0.4536 kg; times 0.652 that is 0.296 litres, or 0.078 gallons, shown as
    // 0.08.
    EXPECT_EQ(Text(grain, GrainField::Volume, TextWithUnits), "0.08 gal");
    EXPECT_EQ(Text(grain, GenericId::PhaseString), "Steep / Sparge");

    BData hop = New(HopsField::TypeId);
    EXPECT_EQ(Text(hop, HopsField::Amount, TextWithUnits), "1.00 oz");
    EXPECT_EQ(Text(hop, HopsField::WhirlpoolTemp, TextWithUnits), "194.4 F");
    EXPECT_EQ(Text(hop, GenericId::LongName), "New Hops [5.00 %] - Boil 60.0 min");
    EXPECT_EQ(hop.GetDouble(GenericId::Cost), 2);

    BData yeast = New(YeastField::TypeId);
    // Ninety days are 7,776,000,000 ms, more than a 32-bit int holds, hence the LL.
    yeast.SetDate(YeastField::ManufactureDate, testsupport::kTestNowMs - 90LL * 86400000);
    // The ninety days count as three periods that each leave 79 %, so 97 falls to about 47.8.
    EXPECT_NEAR(yeast.GetDouble(YeastField::Viability), 97 * std::pow(0.79, 3), 1e-9);
    EXPECT_NEAR(yeast.GetDouble(YeastField::ViableCells), 97 * std::pow(0.79, 3), 1e-9);
    EXPECT_EQ(Text(yeast, YeastField::MinTemp, TextWithUnits), "64.0 F");
}

TEST(IngredientResources, EveryUseIsInTheShippedFilesAndTheTypesReadBack) {
    BResource res;
    ASSERT_TRUE(res.LoadFromFile(GetResourcesFolder() + "Res.xml"));
    // The check returns its findings as lines, and joining them puts each one into the failure
    // message.
    EXPECT_EQ(JoinedLines(CheckResources(res, BrewingResourceUses())), "");
}

// Needs the fixture, unlike the resource check above, because the names are read from the schemas
// created in db.
TEST_F(IngredientTypes, NamesOfTheTypesReadBackFromTheirXml) {
    EXPECT_EQ(JoinedLines(CheckSchemaNames(db)), "");
}
}  // namespace
