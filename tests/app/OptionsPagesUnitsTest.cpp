// The unit presets of the units page.
#include <wx/choice.h>

#include "app/KWOptionsData.h"
#include "corekit/services/TypedInput.h"
#include "corekit/services/Units.h"
#include "tests/app/OptionsPagesFixture.h"

namespace optionspagestest {
namespace options_pages_units_test {

// Clicks each of the three preset buttons of the units page and checks the units, amounts and flag
// it writes to the working record. The record first gets values that differ from the expected
// ones, then the page is built and the button clicked. Fields a preset must leave alone are
// checked too, and the volume control has to show the new unit. The test body runs once for each
// Preset listed at the end.
struct Preset {
    int button;
    const char* name;
    int length;  // the length unit afterwards
};

// A unit field stores an index into its own list of choices, not a unit number. The text at that
// index is turned into a unit, and an index outside the list gives None.
int UnitOf(BData& record, int field) {
    const BField& definition = *record.GetSchema()->FieldById(field);
    const int index = record.GetInt(field);
    if (index < 0 || index >= static_cast<int>(definition.choices.size())) return Unit::None;
    return UnitFromText(definition.choices[index]);
}

class OptionsPagesUnits : public OptionsPagesTest, public ::testing::WithParamInterface<Preset> {};

TEST_P(OptionsPagesUnits, APresetSetsItsUnitsAndAmountsAndShowsThem) {
    const Preset& preset = GetParam();
    // One column of the preset table per button: metric, US, imperial.
    const int column = preset.button == 7948 ? 0 : preset.button == 7949 ? 1 : 2;
    // Each row is a field with its expected unit for metric, US and imperial, in the order of
    // column.
    const struct {
        int field;
        int units[3];
    } units[] = {{7912, {Unit::L, Unit::Gal, Unit::ImpGal}}, {7913, {Unit::Kg, Unit::Lb, Unit::Lb}},
                 {7915, {Unit::G, Unit::Oz, Unit::Oz}},       {7914, {Unit::Ml, Unit::Ml, Unit::Ml}},
                 {7916, {Unit::L, Unit::Qt, Unit::ImpQt}},    {7917, {Unit::C, Unit::F, Unit::F}},
                 {7918, {Unit::KPA, Unit::PSI, Unit::PSI}},   {7919, {Unit::SG, Unit::SG, Unit::SG}},
                 {7920, {Unit::EBC, Unit::SRM, Unit::SRM}},   {7921, {Unit::Brix, Unit::Brix, Unit::Brix}}};
    const struct {
        int field;
        double amounts[3];
    } amounts[] = {{8616, {10, 1, 1}}, {8617, {0.5, 1, 1}}};
    // Start from values no preset gives, so that every set is seen.
    SetUnitChoice(Working(), 7912, Unit::Pt);
    SetUnitChoice(Working(), 7917, Unit::K);
    SetUnitChoice(Working(), 8601, Unit::Cup);
    // Starts from the opposite length unit: feet for the metric preset, metres for the others.
    SetUnitChoice(Working(), 9804, preset.length == Unit::M ? Unit::Ft : Unit::M);
    const int lengthBefore = UnitOf(Working(), 9804);
    // The flag starts reversed as well: metric takes it from 0 to 1, the others from 1 to 0.
    Working().SetInt(8620, column == 0 ? 0 : 1);
    // Built after the starting values are set, so the page opens with them and has to be refreshed
    // by the click.
    SPanel* pane = ShowPage(optionspages::kUnitsPage);

    Click(pane, preset.button);

    for (const auto& u : units) EXPECT_EQ(UnitOf(Working(), u.field), u.units[column]) << preset.name << " " << u.field;
    for (const auto& a : amounts)
        EXPECT_DOUBLE_EQ(Working().GetDouble(a.field), a.amounts[column]) << preset.name << " " << a.field;
    EXPECT_EQ(Working().GetInt(8620), column == 0 ? 1 : 0) << preset.name;
    EXPECT_EQ(UnitOf(Working(), 8601), Unit::Cup) << "the starter volume is set by no preset";
    // The imperial preset has None as its length, so the unit from before the click is expected
    // there.
    EXPECT_EQ(UnitOf(Working(), 9804), preset.length ? preset.length : lengthBefore) << preset.name;
    auto* volume = dynamic_cast<wxChoice*>(SPanel::FindControl(pane, 7912));
    ASSERT_NE(volume, nullptr);
    EXPECT_EQ(UnitFromText(volume->GetStringSelection()), units[0].units[column]) << "the page shows the preset";
}

// The last argument names each test after its preset, so these names may hold only letters, digits
// and underscores and must differ.
INSTANTIATE_TEST_SUITE_P(ThreeColumns, OptionsPagesUnits,
                         ::testing::Values(Preset{7948, "metric", Unit::M}, Preset{7949, "us", Unit::Ft},
                                           Preset{7950, "imperial", Unit::None}),
                         [](const ::testing::TestParamInfo<Preset>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace optionspagestest
