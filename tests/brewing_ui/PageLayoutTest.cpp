// Every template of the five ingredient types, for the records that change its layout, against
// a checked-in description of its field controls in tab order under their headings, with
// their labels from the shipped resources.
#include <functional>
#include <set>

#include "PageDescription.h"
#include "PagesFixture.h"

namespace pagetest {
namespace page_layout_test {

// The name goes into the "== template name" line that DescribeCase writes, so renaming a case
// changes the checked-in text as well. The rows in AllCases() fill the members by position, and a
// row that stops after prepare gets picking = false.
struct LayoutCase {
    const char* name;
    int templateId;
    std::function<void(BData&)> prepare;  // the record as the case wants it
    bool picking = false;                 // a recipe is open for picking
};

// One test parameter: all the cases of a type share one expectation. The file member names both
// the text under pages/ and the test itself, so it must be unique and hold only characters that
// GoogleTest accepts in a test name.
struct TypeCases {
    const char* file;
    int typeId;
    std::vector<LayoutCase> cases;
};

void Ingredient(BData& record, int inRecipeField) { record.SetInt(inRecipeField, 1); }

// The use is captured by value because the returned function runs long after this call has ended,
// when the test prepares its record.
std::function<void(BData&)> HopIngredient(int use) {
    return [use](BData& hop) {
        Ingredient(hop, HopsField::InRecipe);
        hop.SetInt(HopsField::Use, use);
    };
}
std::function<void(BData&)> GrainOfType(int type, bool ingredient, const wchar_t* name = L"Pale Malt") {
    // This copies the name pointer, not the text behind it, so callers must pass a string that
    // outlives the case table, as the literals in AllCases() do.
    return [=](BData& grain) {
        grain.SetName(name);
        grain.SetInt(GrainField::Type, type);
        if (ingredient) Ingredient(grain, GrainField::InRecipe);
    };
}
// A water agent, recognised by its name.
std::function<void(BData&)> WaterAgentNamed(const wchar_t* name) {
    return [name](BData& misc) {
        misc.SetName(name);
        // Acids and salts get the same kind here, so those cases differ from each other only by
        // name.
        misc.SetInt(MiscField::Kind, 5);
    };
}
// For cases that want the record just as New() made it. The test calls prepare without checking
// it, and an empty std::function would throw.
void Nothing(BData&) {}

// GoogleTest builds this table when it registers the tests, before a fixture and its database
// exist. That is why a case holds a function to apply to a record and not a record.
std::vector<TypeCases> AllCases() {
    using namespace HopUse;
    const auto hopLibrary = [](BData& hop) { hop.SetName(L"Cascade"); hop.SetString(HopsField::Origin, L"US"); };
    return {
        {"hops", HopsField::TypeId,
         {{"full page, library item", 7403, hopLibrary},
          {"full page, boil hop", 7403, HopIngredient(Boil)},
          {"full page, dry hop", 7403, HopIngredient(DryHop)},
          {"full page, whirlpool hop", 7403, HopIngredient(Whirlpool)},
          {"compact, library item", 9125, hopLibrary},
          {"compact, boil hop", 9125, HopIngredient(Boil)},
          {"compact, dry hop", 9125, HopIngredient(DryHop)},
          {"compact, whirlpool hop", 9125, HopIngredient(Whirlpool)},
          {"picker", 7445, Nothing},
          {"picker for a recipe", 7445, Nothing, true},
          {"add to inventory", 7490, Nothing},
          {"inventory item", 7494, Nothing}}},
        {"grain", GrainField::TypeId,
         {{"full page, library grain", 7406, GrainOfType(GrainType::Grain, false)},
          {"full page, acid malt", 7406, GrainOfType(GrainType::Grain, false, L"Acid Malt")},
          {"full page, grain ingredient", 7406, GrainOfType(GrainType::Grain, true)},
          {"full page, extract ingredient", 7406, GrainOfType(GrainType::Extract, true)},
          {"full page, sugar ingredient", 7406, GrainOfType(GrainType::Sugar, true)},
          {"full page, fruit ingredient", 7406, GrainOfType(GrainType::Fruit, true)},
          {"compact, grain", 9128, GrainOfType(GrainType::Grain, true)},
          {"compact, acid malt", 9128, GrainOfType(GrainType::Grain, true, L"Acid Malt")},
          {"compact, juice", 9128, GrainOfType(GrainType::Juice, true)},
          {"picker", 7444, Nothing},
          {"picker for a recipe", 7444, Nothing, true},
          {"plain picker", 7474, Nothing},
          {"add to inventory", 7491, Nothing},
          {"inventory item", 7495, Nothing}}},
        {"yeast", YeastField::TypeId,
         {{"full page, library item", 7426, Nothing},
          {"full page, recipe yeast", 7426, [](BData& y) { Ingredient(y, YeastField::InRecipe); }},
          {"compact", 9130,
           [](BData& y) {
               y.SetName(L"California Ale");
               y.SetString(YeastField::ProductId, L"WLP001");
               y.SetString(YeastField::Laboratory, L"White Labs");
           }},
          {"picker", 7446, Nothing},
          {"picker for a recipe", 7446, Nothing, true},
          {"add to inventory", 7492, Nothing},
          {"inventory item", 7496, Nothing}}},
        {"misc", MiscField::Type,
         {{"full page", 7421, Nothing},
          {"full page, acid", 7421, WaterAgentNamed(L"Lactic Acid")},
          {"compact", 9132, Nothing},
          {"compact, acid", 9132, WaterAgentNamed(L"Phosphoric Acid")},
          {"compact, salt", 9132, WaterAgentNamed(L"Gypsum")},
          {"picker", 7452, Nothing},
          {"picker for a recipe", 7452, Nothing, true},
          {"add to inventory", 7493, Nothing},
          {"inventory item", 7497, Nothing}}},
        {"water", WaterField::Type,
         {{"full page, library profile", 7423, Nothing},
          {"full page, recipe water", 7423, [](BData& w) { Ingredient(w, WaterField::InRecipe); }},
          {"compact", 9134, [](BData& w) { w.SetName(L"Burton"); }},
          {"picker", 7447, Nothing},
          {"picker for a recipe", 7447, Nothing, true},
          {"add to shopping list", 9217, Nothing},
          {"inventory item", 9218, Nothing}}},
    };
}

class PageLayout : public PagesTest, public ::testing::WithParamInterface<TypeCases> {};

TEST_P(PageLayout, FieldsInTabOrderUnderTheirHeadings) {
    const TypeCases& type = GetParam();
    wxString described;
    for (const LayoutCase& layout : type.cases) {
        // A "picker for a recipe" case leaves its recipe open, and the case after it, such as "add
        // to inventory", must be laid out without one.
        ClearPickingRecipe();
        if (layout.picking) PickForRecipe(2);
        BData record = New(type.typeId);
        // The record must be complete before Show(), since the pane chooses its layout from the
        // record's values.
        layout.prepare(record);
        SPanel* pane = Show(record, layout.templateId);
        // Without a field list DescribeCase would go on with an empty set and leave out the field
        // lines. Stopping here also skips the comparison below, so a partial description is never
        // written as the new expectation.
        ASSERT_NE(record.GetTemplateFields(layout.templateId), nullptr) << layout.templateId;
        DescribeCase(pane, record, layout.templateId, layout.name, described);
        pane->Destroy();
        record.Delete();
    }
    // Compared once, after the last case, because the file holds the descriptions of all the
    // type's cases in table order.
    ExpectDescription(described, type.file);
}

// The file name ends the test name, for example
// RecordTypes/PageLayout.FieldsInTabOrderUnderTheirHeadings/hops, so one type can be run by a
// filter.
INSTANTIATE_TEST_SUITE_P(RecordTypes, PageLayout, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<TypeCases>& info) { return std::string(info.param.file); });

}  // namespace
}  // namespace pagetest
