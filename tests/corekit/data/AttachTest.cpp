// Templates as data and callbacks that a higher layer attaches to a lower layer's record type.
#include <gtest/gtest.h>

#include "corekit/data/BAttach.h"
#include "corekit/data/BData.h"
#include "corekit/ui/SDialogTemplate.h"
#include "support/TestSupport.h"

namespace attach_test {
using testsupport::Failures;

// A record type as a lower layer builds it: fields, the field list of its static template,
// and computed fields whose getters a higher layer supplies.
constexpr int kType = 9600;
constexpr int kAmount = 9601;
constexpr int kLibraryInventory = 9602;  // attached
constexpr int kPhaseText = 9603;         // attached
constexpr int kOwnTotal = 9604;          // the builder's own getter
constexpr int kTemplateId = 7445;
constexpr int kButton = 9124;
// The list is handed over as a bare pointer without a length, so the closing 0 marks its end.
const int kFieldList[] = {kAmount, kLibraryInventory, 0};

// The static is created on the first call and shared from then on. Each run of BuildType therefore
// registers the same template object, and a handler attached to it once stays there.
SDialogTemplate& InventoryTemplate() {
    static SDialogTemplate dialogTemplate(kTemplateId);
    return dialogTemplate;
}

// The default amount of 3 gives 4, and an amount of 2 gives 3.
double OwnTotal(BData& record) { return record.GetDouble(kAmount) + 1; }

void BuildType(BDb& db) {
    auto* schema = new BSchema(&db, kType, "Attached");
    schema->AddDouble(kAmount, "amount", 0, 3.0);
    // A computed double may start without a getter and then reads as 0. The string field below
    // gets EmptyUntilAttached as its placeholder and reads as empty.
    schema->AddComputedDouble(kLibraryInventory, "library_inventory", nullptr, 0);
    schema->AddComputedString(kPhaseText, "phase_text", EmptyUntilAttached, 0);
    schema->AddComputedDouble(kOwnTotal, "own_total", OwnTotal, 0);
    InventoryTemplate().fieldList = kFieldList;
    schema->AddDialogTemplate(&InventoryTemplate());
}

// The higher layer: a handler on the template, getters by field id.
int g_handled = 0;
bool OnButton(int controlId, SPanel*, BData* record) {
    g_handled = controlId;
    return record != nullptr;
}
double LibraryInventory(BData& record) { return 10 * record.GetDouble(kAmount); }
void PhaseText(BData&, wxString& out) { out = "Boil"; }

// BuildType must have run before this, or the template lookup finds nothing. The getters are
// attached by record type and field id with no database named, which is why a database created
// later has them too.
void AttachPages() {
    SDialogTemplate* page = FindDialogTemplate(kTemplateId);
    ASSERT_NE(page, nullptr);
    page->AddHandler(kButton, OnButton);
    AttachComputedGetter(kType, kLibraryInventory, LibraryInventory);
    AttachComputedGetter(kType, kPhaseText, PhaseText);
}

BData NewRecord(BDb& db) { return BData(&db, db.NewRecordById(kType)); }

TEST(AttachedCallbacks, EmptyUntilAttachedThenKeptWhenTheBuilderRunsAgain) {
    BDb documentDb;
    BuildType(documentDb);
    // This record is made before the pages are attached and is read again afterwards, so the
    // getters must also reach records that already exist.
    BData before = NewRecord(documentDb);
    EXPECT_EQ(before.GetDouble(kLibraryInventory), 0.0);
    EXPECT_EQ(before.GetStringValue(kPhaseText), "");
    EXPECT_FALSE(before.GetDialogTemplate(kTemplateId)->HasHandler(kButton));

    AttachPages();
    // Ten times the default amount of 3.
    EXPECT_EQ(before.GetDouble(kLibraryInventory), 30.0);
    EXPECT_EQ(before.GetStringValue(kPhaseText), "Boil");

    // The builder runs again on the same database and on a second one (as the options
    // database registers a type again); the attacher does not run again.
    BuildType(documentDb);
    BDb optionsDb;
    BuildType(optionsDb);
    for (BDb* db : {&documentDb, &optionsDb}) {
        BData record = NewRecord(*db);
        record.SetDouble(kAmount, 2.0);
        SDialogTemplate* page = record.GetDialogTemplate(kTemplateId);
        ASSERT_EQ(page, &InventoryTemplate());
        EXPECT_EQ(page->fieldList, kFieldList);
        // Reset for each database, so the value left by the first pass cannot satisfy the check in
        // the second.
        g_handled = 0;
        EXPECT_TRUE(page->CallHandler(kButton, nullptr, &record));
        EXPECT_EQ(g_handled, kButton);
        // The amount is now 2, which gives 20 here and 3 for the builder's own total; running the
        // builder again has replaced neither getter.
        EXPECT_EQ(record.GetDouble(kLibraryInventory), 20.0);
        EXPECT_EQ(record.GetStringValue(kPhaseText), "Boil");
        EXPECT_EQ(record.GetDouble(kOwnTotal), 3.0);
    }
    EXPECT_TRUE(Failures().assertions.empty());
}

TEST(AttachedCallbacks, GetterOfTheWrongKindOrOnAStoredFieldIsRefused) {
    BDb db;
    auto* schema = new BSchema(&db, 9610, "Refusing");
    schema->AddDouble(9611, "stored", 0, 1.0);
    schema->AddComputedDouble(9612, "computed", OwnTotal, 0);
    const BFieldIntGetter intGetter = [](BData&) { return 7; };
    // Three refusals, each with its own cause: a stored field, an int getter on a double field,
    // and a field id the schema does not have. Together they account for the three assertions
    // counted below.
    EXPECT_FALSE(schema->SetComputedGetter(9611, LibraryInventory));
    EXPECT_FALSE(schema->SetComputedGetter(9612, intGetter));
    EXPECT_FALSE(schema->SetComputedGetter(9699, LibraryInventory));
    EXPECT_EQ(Failures().assertions.size(), 3u);

    // A double field takes either double getter, and the replaced one stops answering.
    const BFieldDoubleGetterById byId = [](BData&, int id) { return double(id); };
    EXPECT_TRUE(schema->SetComputedGetter(9612, byId));
    // The getter by id receives the id of the field being read and returns it, so 9612 proves that
    // it has taken over from OwnTotal.
    EXPECT_EQ(BData(&db, db.NewRecord(schema)).GetDouble(9612), 9612.0);
}

TEST(DialogTemplates, RegisteredByIdOnTheRecordType) {
    BDb db;
    auto* schema = new BSchema(&db, 9620, "Templated");
    // The schema keeps the addresses and hands the same objects back, as the comparisons below
    // show. Being static, the templates outlive the database.
    static SDialogTemplate first(9621), second(9621), other(9622);
    schema->AddDialogTemplate(&first);
    schema->AddDialogTemplate(&other);
    schema->AddDialogTemplate(&second);  // same id: replaces the first
    // A null template is refused with one assertion and leaves the registered ones in place.
    schema->AddDialogTemplate(nullptr);
    ASSERT_EQ(Failures().assertions.size(), 1u);

    BData record(&db, db.NewRecord(schema));
    EXPECT_EQ(record.GetDialogTemplate(9621), &second);
    EXPECT_EQ(record.GetDialogTemplate(9622), &other);
    // An id unknown to the record type gives null quietly: the count stays at 1. The lookups on an
    // empty BData and through FindDialogTemplate also give null, but bring the count to 3.
    EXPECT_EQ(record.GetDialogTemplate(9623), nullptr);
    EXPECT_EQ(Failures().assertions.size(), 1u);
    EXPECT_EQ(BData().GetDialogTemplate(9621), nullptr);
    EXPECT_EQ(FindDialogTemplate(9699), nullptr);
    EXPECT_EQ(Failures().assertions.size(), 3u);
}

TEST(DialogTemplates, HandlersByControlIdTheLaterWins) {
    SDialogTemplate page(9630);
    const SDialogTemplateFunc no = [](int, SPanel*, BData*) { return false; };
    const SDialogTemplateFunc yes = [](int, SPanel*, BData*) { return true; };
    page.AddHandler(5, no);
    // The second handler for control 5 replaces the first; the call below would answer false if
    // the first still ran.
    page.AddHandler(5, yes);
    EXPECT_TRUE(page.HasHandler(5));
    EXPECT_TRUE(page.CallHandler(5, nullptr, nullptr));
    // Nothing registered answers false, so the pane falls back to its default.
    EXPECT_FALSE(page.HasHandler(6));
    EXPECT_FALSE(page.CallHandler(6, nullptr, nullptr));
    // Plain handlers and UI handlers are kept apart, so the one registered for control 5 does not
    // count here.
    EXPECT_FALSE(page.HasUIHandler(5));
    EXPECT_FALSE(page.CallUIHandler(5, nullptr, nullptr));
    EXPECT_FALSE(page.CallUIUpdate(nullptr, nullptr));
    EXPECT_FALSE(page.HasKeyHandler());
    EXPECT_FALSE(page.HasListEditHandler());
}

TEST(FieldOverride, SetsAndClearsTheCompanionOnly) {
    BDb db;
    auto* schema = new BSchema(&db, 9640, "Measured");
    schema->AddDouble(9641, "og", 0, 1.050);
    schema->AddInt(9642, "og_typed", 0, FieldBoolean);
    schema->SetOverrideField(9641, 9642);
    schema->AddDouble(9643, "fg", 0, 1.010);       // no companion
    schema->AddDouble(9644, "ph", 0, 5.4);
    // 9645 is never added to this schema, so the lookup must answer 0, just as it does for fg,
    // which names no companion.
    schema->SetOverrideField(9644, 9645);          // its companion could not be added
    BData record(&db, db.NewRecord(schema));

    EXPECT_EQ(record.GetOverrideFieldId(9641), 9642);
    EXPECT_EQ(record.GetOverrideFieldId(9643), 0);
    EXPECT_EQ(record.GetOverrideFieldId(9644), 0);
    EXPECT_EQ(record.GetOverrideFieldId(9699), 0);
    SetFieldOverride(&record, 9641, true);
    EXPECT_EQ(record.GetInt(9642), 1);
    SetFieldOverride(&record, 9641, false);
    EXPECT_EQ(record.GetInt(9642), 0);

    // The copy is made after the flag was set and cleared, so the comparison at the end covers
    // only the calls that follow.
    BData untouched(&db, record.Duplicate());
    // No companion, a companion that does not exist and an unknown field must each leave the
    // record as it was. The null record after them must be accepted without effect.
    for (int id : {9643, 9644, 9699}) SetFieldOverride(&record, id, true);
    SetFieldOverride(nullptr, 9641, true);
    EXPECT_TRUE(record.IsEqual(untouched));
}
}  // namespace
