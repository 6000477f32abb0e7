// Every template of the profile types (mash step, mash, style, age), for the records that
// change its layout, against a checked-in description of its controls in tab order under their
// headings, on the shipped resources and options.
#include <functional>

#include "PageDescription.h"
#include "ProfilePagesFixture.h"
#include "brewing_ui/SwatchBitmaps.h"
#include "corekit/services/Corekit.h"

namespace pagetest {
namespace profile_page_layout_test {

constexpr int kMashWaterUnitOption = 7519, kLitres = 16;

BData NewRecord(BDb& db, int type) { return BData(&db, db.NewRecordById(type)); }

// One layout to describe. The cases are built as test parameters before a fixture database exists,
// so each holds a function that makes its record later, in the database of the running test.
struct ProfileCase {
    const char* name;
    int templateId;
    std::function<BData(BDb&)> make;  // the record as the case wants it
    // Does nothing by default, so the test can call it for each case; calling an empty
    // std::function would throw.
    std::function<void()> options = [] {};
};

// The cases that share one checked-in description; each group becomes one test.
struct ProfileTypeCases {
    const char* file;
    std::vector<ProfileCase> cases;
};

// Captures by value, because the returned function runs long after the parameters are gone.
std::function<BData(BDb&)> Step(int type, double addition) {
    return [=](BDb& db) {
        BData step = NewRecord(db, MashStepField::TypeId);
        step.SetInt(MashStepField::StepType, type);
        step.SetDouble(MashStepField::Addition, addition);
        step.SetDouble(MashStepField::GrainWeight, 160);
        return step;
    };
}
std::function<BData(BDb&)> Mash(bool biab, bool batchSparge) {
    return [=](BDb& db) {
        BData mash = MashWithStepsIn(db, {152, 168});
        mash.SetInt(MashField::Biab, biab);
        mash.SetInt(MashField::BatchSparge, batchSparge);
        return mash;
    };
}
std::function<BData(BDb&)> Style(int type) {
    return [=](BDb& db) {
        BData style = NewRecord(db, StyleField::TypeId);
        style.SetInt(StyleField::StyleType, type);
        // Only type 3 starts with a chosen colour, 1500. Type 4 also takes a chosen colour but
        // starts at -1 here, so its page is described without one.
        style.SetInt(StyleField::ColorCode, type == 3 ? 1500 : -1);
        return style;
    };
}
// The stored count is an index, one less than the number of stages: Age(0) is primary only and
// Age(3) has four stages.
std::function<BData(BDb&)> Age(int stageIndex) {
    return [=](BDb& db) {
        BData age = NewRecord(db, AgeField::Type);
        age.SetInt(AgeField::StageCount, stageIndex);
        return age;
    };
}
std::function<BData(BDb&)> Plain(int type) {
    return [=](BDb& db) { return NewRecord(db, type); };
}
void MashWaterInLitres() { Corekit::GetOptions().SetInt(kMashWaterUnitOption, kLitres); }

std::vector<ProfileTypeCases> AllCases() {
    using namespace MashStepType;
    // The first text in a group names its description file and the first in a case names its
    // section there. Only the litres case gives a fourth value, the option change to make before
    // its page is shown.
    return {
        {"mash",
         {{"step dialog, infusion", 7432, Step(Infusion, 0)},
          {"step dialog, infusion, mash water in litres", 7432, Step(Infusion, 0), MashWaterInLitres},
          {"step dialog, first step with an addition", 7432, Step(Infusion, 32)},
          {"step dialog, decoction", 7432, Step(Decoction, 0)},
          {"step dialog, temperature", 7432, Step(Temperature, 0)},
          {"editor, fly sparge", 7434, Mash(false, false)},
          {"editor, batch sparge", 7434, Mash(false, true)},
          {"editor, BIAB", 7434, Mash(true, false)},
          {"picker", 7459, Plain(MashField::TypeId)}}},
        {"style",
         {{"page, ale", 7428, Style(0)},
          {"page, mead with a chosen colour", 7428, Style(3)},
          {"page, cider", 7428, Style(4)},
          {"page, seventh type", 7428, Style(6)},
          {"picker", 7457, Plain(StyleField::TypeId)}}},
        {"age",
         {{"page, primary only", 7482, Age(0)},
          {"page, two stages", 7482, Age(1)},
          {"page, three stages", 7482, Age(2)},
          {"page, four stages", 7482, Age(3)},
          {"picker", 7483, Plain(AgeField::Type)}}},
    };
}

// The pages fixture is already a test class, so only the parameter interface is added to it.
class ProfilePageLayout : public ProfilePagesTest, public ::testing::WithParamInterface<ProfileTypeCases> {};

TEST_P(ProfilePageLayout, ControlsInTabOrderUnderTheirHeadings) {
    const ProfileTypeCases& type = GetParam();
    LoadColorBitmaps();
    wxString described;
    for (const ProfileCase& layout : type.cases) {
        // The options are shared by the cases, so the unit is read before the case may change it
        // and put back at the end of the pass. Otherwise the litres case would also change the
        // decoction and temperature pages described after it.
        const int shippedUnit = Corekit::GetOptions().GetInt(kMashWaterUnitOption);
        layout.options();
        BData record = layout.make(m_db);
        SPanel* pane = Show(record, layout.templateId);
        ASSERT_NE(record.GetTemplateFields(layout.templateId), nullptr) << layout.templateId;
        DescribeCase(pane, record, layout.templateId, layout.name, described);
        // The pane goes first, because it still refers to the record deleted next.
        pane->Destroy();
        record.Delete();
        Corekit::GetOptions().SetInt(kMashWaterUnitOption, shippedUnit);
    }
    // Compared once after the loop, so the file holds the group's cases in the order AllCases()
    // lists them.
    ExpectDescription(described, type.file);
}

INSTANTIATE_TEST_SUITE_P(ProfileTypes, ProfilePageLayout, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<ProfileTypeCases>& info) {
                             // GoogleTest allows only letters, digits and underscores in this
                             // suffix and needs it to be unique; mash, style and age meet both
                             // rules.
                             return std::string(info.param.file);
                         });

}  // namespace
}  // namespace pagetest
