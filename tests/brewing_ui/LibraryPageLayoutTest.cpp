// Every template of the Carbonation, Equipment and Shop types, for the records and options that
// change its layout, against a checked-in description of its controls and texts.
#include <functional>
#include <set>
#include <string>

#include "PageDescription.h"
#include "LibraryPagesFixture.h"
#include "brewing/OptionIds.h"
#include "corekit/services/Corekit.h"

namespace pagetest {
namespace library_page_layout_test {

// Builds tables of page variants, one table per record type, and runs each table as one
// parameterised test that gathers its pages into a single text and compares it with the
// description named after the type. For each variant the test sets an option if asked, makes a
// fresh record, lets the variant's function alter it, then opens and describes the page. The
// option is global, so a value set by one variant stays in force for those after it.
struct LayoutCase {
    std::string name;
    int templateId;
    std::function<void(BData&)> prepare;
    int hopPricePer100g = -1;  // option 8621; -1 leaves the shipped value
};

// The file string names both the stored description and the test itself, so it must be unique and
// made of letters, digits and underscores only.
struct TypeCases {
    const char* file;
    int typeId;
    std::vector<LayoutCase> cases;
};

// Cases call prepare without testing it, so a case that wants the defaults needs this function; an
// empty one would throw.
void Nothing(BData&) {}

std::function<void(BData&)> Equipment(int type, bool details) {
    return [=](BData& equipment) {
        equipment.SetInt(EquipmentField::EquipmentType, type);
        equipment.SetInt(EquipmentField::ShowDetails, details ? 1 : 0);
    };
}

std::function<void(BData&)> ShopItem(int kind) {
    return [kind](BData& item) { item.SetInt(ShopField::Kind, kind); };
}

// Each page for each equipment type; cider, mead and wine with the details switch off and on.
std::vector<LayoutCase> EquipmentCases() {
    // Indexed by the equipment type's value, so the order is fixed: 0 is general, 3 all grain, 6
    // wine.
    const char* const typeNames[] = {"general", "extract", "partial mash", "all grain", "cider", "mead", "wine"};
    const std::pair<int, const char*> pages[] = {{7430, "main page"}, {9035, "set-up 1"}, {9036, "set-up 2"},
                                                 {9041, "set-up 3"}};
    std::vector<LayoutCase> cases;
    for (int type = 0; type <= 6; ++type) {
        for (const bool details : {false, true}) {
            // Types 0 to 3 run once and 4 to 6 twice, which makes 10 variants on 4 pages, or 40
            // cases before the picker.
            if (details && type < 4) continue;
            const std::string which =
                std::string(typeNames[type]) + (type < 4 ? "" : details ? ", details" : ", no details");
            for (const auto& [page, pageName] : pages)
                cases.push_back({std::string(pageName) + ", " + which, page, Equipment(type, details)});
        }
    }
    cases.push_back({"picker", 7458, Nothing});
    return cases;
}

std::vector<TypeCases> AllCases() {
    using namespace ShopItemType;
    return {
        {"carbonation", CarbonationField::Type,
         {{"editor, bottle", 7478, Nothing},
          {"editor, keg without primer", 7478, [](BData& c) { c.SetInt(CarbonationField::Kind, 1); }},
          {"picker", 7479, Nothing}}},
        {"equipment", EquipmentField::TypeId, EquipmentCases()},
        {"shop", ShopField::Type,
         {{"other item", 7448, ShopItem(Other)},
          {"hops, prices per unit", 7448, ShopItem(Hops)},
          {"hops, prices per 100 g", 7448, ShopItem(Hops), 1},
          {"grain, hop prices per 100 g", 7448, ShopItem(Grain), 1}}},
    };
}

class LibraryPageLayout : public LibraryPagesTest, public ::testing::WithParamInterface<TypeCases> {};

TEST_P(LibraryPageLayout, ControlsAndTextsInTabOrder) {
    const TypeCases& type = GetParam();
    wxString described;
    for (const LayoutCase& layout : type.cases) {
        if (layout.hopPricePer100g >= 0) Corekit::GetOptions().SetInt(OptionId::HopPricePer100g, layout.hopPricePer100g);
        BData record = New(type.typeId);
        layout.prepare(record);
        SPanel* pane = Show(record, layout.templateId);
        const int* list = record.GetTemplateFields(layout.templateId);
        ASSERT_NE(list, nullptr) << layout.templateId;
        // The field list ends with a 0, which the count leaves out: {5, 7, 0} gives n = 2 and the
        // set {5, 7}.
        std::set<int> fields(list, list + [list] {
            int n = 0;
            while (list[n]) ++n;
            return n;
        }());
        described << "== " << layout.templateId << " " << layout.name << "\n";
        Describe(pane, fields, described, true);
        pane->Destroy();
        record.Delete();
    }
    ExpectDescription(described, type.file);
}

// The suffix comes from the file string, as in
// RecordTypes/LibraryPageLayout.ControlsAndTextsInTabOrder/carbonation.
INSTANTIATE_TEST_SUITE_P(RecordTypes, LibraryPageLayout, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<TypeCases>& info) { return std::string(info.param.file); });

}  // namespace
}  // namespace pagetest
