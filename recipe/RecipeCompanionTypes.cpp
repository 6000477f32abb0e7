/*
 * Defines the schemas of the record types that accompany recipes: column sets for lists, aged
 * readings, a field reference, search hits and two adjustment dialogs. CreateRecipeCompanionTypes
 * runs one creator per type, and each builds a BSchema on the given database, adds its fields and
 * then hands over field lists that end in 0. Those lists are static because they are passed as
 * bare pointers. Both dialogs go through CreateAdjustType, which differs only by the AdjustDialog
 * it is given.
 */
#include <vector>

#include "brewing/DeclaredTemplates.h"
#include "brewing/GenericFieldIds.h"
#include "brewing/Kettlewise.h"
#include "brewing/OptionIds.h"
#include "brewing/ProfileTypeSupport.h"
#include "brewing/RecordTypeText.h"
#include "corekit/data/BAttach.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Units.h"
#include "recipe/RecipeSchema.h"
#include "recipe/RecipeSchemaParts.h"

namespace {
namespace G = GenericId;
namespace A = AgeDataField;

// The inventory list's columns: generic ids every ingredient type maps.
void CreateInventoryType(BDb& db) {
    auto* s = new BSchema(&db, InventoryField::TypeId, "Inventory");
    static const int columns[] = {G::Name, G::TypeText, G::Inventory, G::Price, G::InventoryValue,
                                  G::Alpha, G::Origin, G::Colour, G::Form, 0};
    s->SetCompareFields(columns);
}

// The column set of ingredient lists.
void CreateIngredFieldsType(BDb& db) {
    auto* s = new BSchema(&db, IngredFieldsField::TypeId, "IngredFields");
    static const int columns[] = {G::LongName, G::TypeText, G::LibraryInventory, G::Price, G::Cost,
                                  G::Alpha,    G::Origin,   G::Colour,           G::Form,  G::BrewOrder,
                                  G::Percent,  G::Bitterness, G::PhaseString,    G::Volume, 0};
    s->SetCompareFields(columns);
}

void CreateAgeDataType(BDb& db) {
    // Each field is added before the calls that refine it, since SetButton and SetDecimals find it
    // by its id.
    auto* s = new BSchema(&db, A::TypeId, "AgeData");
    s->AddDate(A::Date, ResourceColumnName(A::Date), 0, FieldShowTime);
    AddStoredDouble(s, A::Temperature, 60, Unit::F, OptionId::TemperatureUnit, Kettlewise::ValidateTemperature);
    AddStoredDouble(s, A::Gravity, 1.015, Unit::SG, RecipeOption::GravityUnit, Kettlewise::ValidateGravity);
    s->SetButton(A::Gravity, 9500);
    s->AddChoice(A::Kind, ResourceFieldName(A::Kind), ResourceValues({9468, 9469, 9470}), 0);
    s->AddDoubleRid(A::Days, 0, 0);
    // Days is added first with plain numbers, then set to one decimal.
    s->SetDecimals(A::Days, 1);
    // The list columns' texts come from the recipe editor.
    s->AddComputedString(A::GravityCol, "GravityCol", EmptyUntilAttached, 0);
    s->AddComputedString(A::TempCol, "TempCol", EmptyUntilAttached, 0);
    static const int fields[] = {A::Date, A::Temperature, A::Gravity, A::Kind, A::TempCol, A::GravityCol, A::Days, 0};
    s->SetCompareFields(fields);
    // Both templates, the type's own and the colour chooser's, share this one field list, so a
    // column added to it shows up in both and in the compare fields.
    AddTemplates(s, {A::TypeId, A::ColorChooserTemplate}, fields);
}

void CreateCustFieldType(BDb& db) {
    auto* s = new BSchema(&db, CustFieldField::TypeId, "CustField");
    s->AddIntRid(CustFieldField::FieldId, 0);
}

// The search results' columns: the recipe's, then the folder of the hit.
void CreateSearchType(BDb& db) {
    auto* s = new BSchema(&db, SearchField::TypeId, "Search");
    // Built once, on the first call: the recipe's columns are copied up to their closing 0, which
    // is left out so that SearchFolder can follow, and a new 0 ends the list. Without that last 0
    // a reader would run past the vector.
    static const std::vector<int> columns = [] {
        std::vector<int> list;
        for (const int* id = RecipeCompareFields(); *id; ++id) list.push_back(*id);
        list.push_back(RecipeField::SearchFolder);
        list.push_back(0);
        return list;
    }();
    s->SetCompareFields(columns.data());
}

// The grain-percentage and hop-bitterness dialogs: 40 rows of a name, a share and a computed
// weight, each field named by its pattern filled with its own id. The editor attaches the
// weights and the total.
struct AdjustDialog {
    // CreateAdjustType fills this by position. The last three members are all field ids held as
    // plain int, as is the option before them, so swapping two of them still compiles.
    int typeId;
    const char* typeName;
    const char* namePattern;
    const char* sharePattern;
    const char* shareUnits;
    int weightOption;
    int rowsInUse;
    int total;
};

// The dialog's template shows the 120 row fields, then its totals (0-terminated).
const int* AdjustTemplateFields(const AdjustDialog& d) {
    // One list per dialog, chosen by type id. A type other than GrainAdj gets the hop list, so a
    // third dialog would need a list of its own.
    static std::vector<int> grain, hops;
    std::vector<int>& list = d.typeId == GrainAdjField::TypeId ? grain : hops;
    // Filled on the first call only; later calls would otherwise append the ids again. The pointer
    // is taken after the last push_back, so growth cannot leave it dangling.
    if (list.empty()) {
        for (int id = GrainAdjField::FirstRow; id < GrainAdjField::FirstRow + 3 * GrainAdjField::RowCount; ++id)
            list.push_back(id);
        list.push_back(d.total);
        if (d.typeId == GrainAdjField::TypeId) list.push_back(GrainAdjField::TotalWeight);
        list.push_back(0);
    }
    return list.data();
}

void CreateAdjustType(BDb& db, const AdjustDialog& d) {
    auto* s = new BSchema(&db, d.typeId, d.typeName);
    for (int row = 0; row < GrainAdjField::RowCount; ++row) {
        // Three consecutive ids per row: name, share, weight. Row 0 takes FirstRow to FirstRow +
        // 2, row 1 starts at FirstRow + 3, and row 39 ends at FirstRow + 119. Both dialogs use
        // GrainAdjField's numbering.
        const int first = GrainAdjField::FirstRow + 3 * row;
        s->AddText(first, wxString::Format(d.namePattern, first), "");
        s->AddDouble(first + 1, wxString::Format(d.sharePattern, first + 1), 0, 1);
        s->SetUnitsText(first + 1, d.shareUnits, 2);
        s->AddComputedDouble(first + 2, wxString::Format("Amt%d", first + 2), nullptr, FieldSystem);
        s->SetUnitOptions(first + 2, 0, Unit::Oz, d.weightOption, 0);
    }
    s->AddIntRid(d.rowsInUse, 1);
    s->AddComputedDouble(d.total, ResourceColumnName(d.total), nullptr, FieldSystem);
    // Added to both types, though only the grain dialog's template lists it.
    AddStoredDouble(s, GrainAdjField::TotalWeight, 1, Unit::Oz, OptionId::WeightUnit);
    AddTemplates(s, {d.typeId}, AdjustTemplateFields(d));
}
}  // namespace

void CreateRecipeCompanionTypes(BDb& db) {
    CreateInventoryType(db);
    CreateIngredFieldsType(db);
    CreateAgeDataType(db);
    CreateCustFieldType(db);
    CreateSearchType(db);
    CreateAdjustType(db, {GrainAdjField::TypeId, "GrainAdj", "Ing%d", "Pct%d", "%", OptionId::WeightUnit,
                          GrainAdjField::RowsInUse, GrainAdjField::TotalPct});
    CreateAdjustType(db, {HopAdjField::TypeId, "HopAdj", "Hop%d", "Ibu%d", "IBUs", OptionId::HopWeightUnit,
                          HopAdjField::RowsInUse, HopAdjField::TotalIbu});
}
