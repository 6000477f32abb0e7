/*
 * Checks the mash step record: how it is declared, filled from BeerXML, calculated and described.
 * The record keeps US units, so litres and Celsius are converted on reading and amounts come back
 * as fluid ounces and Fahrenheit. CalcStepInfusionTemp works from the step's stored water, grain
 * and tun values and leaves its result in InfuseTemp. The error text and the description then read
 * that stored value, which is why some tests set InfuseTemp by hand instead of calculating it. The
 * water-to-grain ratio works both ways: its text is computed from the amounts, and setting the
 * text changes InfuseAmount.
 */
#include <gtest/gtest.h>

#include "ProfileTypes.h"
#include "brewing/Kettlewise.h"
#include "brewing/MashStepSchema.h"
#include "corekit/ui/SDialogTemplate.h"
#include "support/SchemaTable.h"
#include "support/TestSupport.h"

namespace mash_step_test {
namespace S = MashStepField;
using testsupport::FieldRow;

// The records live in the fixture's db, and options changed by SetOption decide the units in which
// the texts are shown.
class MashStep : public ProfileTypesTest {
protected:
    // Takes the temperature in Fahrenheit and the infusion in fluid ounces. What is not set here
    // keeps its declared default, such as 0 for the previous temperature, mash water and grain
    // weight; several tests rely on that.
    BData Step(int type, double temp, double infusion) {
        BData step = New(S::TypeId);
        step.SetInt(S::StepType, type);
        step.SetDouble(S::StepTemp, temp);
        step.SetDouble(S::InfuseAmount, infusion);
        return step;
    }
    static wxString Text(const BData& r, int id) { return r.GetStringValue(id); }
};

// Ids, names, defaults and flags are what files and templates refer to, so a change in the schema
// has to be matched by a deliberate change here.
TEST_F(MashStep, FieldsAsDeclared) {
    constexpr int Alias = FieldAlias;
    const std::vector<FieldRow> rows = {
        {7123, FieldText, "F_MS_NAME", "Mash Step", 0, 0, 0},
        {7124, FieldInt, "F_MS_TYPE", "0", 0, 0, FieldChoice},
        {7125, FieldDouble, "F_MS_INFUSE_AMT", "0", 39, 7519, FieldHasAlias},
        {7128, FieldDouble, "F_MS_STEP_TEMP", "154", 2, 7516, FieldHasAlias},
        {7129, FieldDouble, "F_MS_STEP_TIME", "40", 0, 0, 0},
        {7130, FieldDouble, "F_MS_RAMP_TIME", "4", 0, 0, 0},
        {8432, FieldDouble, "F_MS_ADDITION", "0", 39, 7519, 0},
        {8434, FieldDouble, "F_MS_TOTAL_WATER", "", 39, 7519, FieldComputed | FieldSystem | FieldHasAlias},
        {8584, FieldDouble, "F_MS_TUN_SPEC_HEAT", "0", 0, 0, 0},
        {8585, FieldDouble, "F_MS_TUN_VOLUME", "0", 39, 7518, 0},
        {8589, FieldDouble, "F_MS_TUN_TEMP", "72", 2, 7516, 0},
        {8583, FieldDouble, "F_MS_TUN_WEIGHT", "0", 9, 7517, 0},
        {8588, FieldDouble, "F_MS_PREV_TEMP", "0", 2, 7516, 0},
        {8590, FieldDouble, "F_MS_GRAIN_TEMP", "0", 2, 7516, 0},
        {7142, FieldDouble, "F_MS_MASH_WATER", "0", 39, 7519, 0},
        {7141, FieldDouble, "F_MS_GRAIN_WEIGHT", "0", 9, 7517, 0},
        {7131, FieldDouble, "F_MS_INFUSE_TEMP", "120", 2, 7516, FieldHasAlias},
        {7132, FieldDouble, "F_MS_DECOCT_AMT", "0", 39, 7519, FieldHasAlias},
        {8582, FieldString, "F_MS_ERROR", "", 0, 0, FieldComputed},
        {7126, FieldString, "F_MS_WATER_GRAIN", "", 0, 0, FieldCustom | FieldHasAlias},
        {7127, FieldString, "description", "", 0, 0, FieldComputed},
        {7133, FieldDouble, "infuse_amount", "0", 39, 0, Alias},
        {7134, FieldDouble, "step_temp", "154", 2, 0, Alias},
        {7135, FieldDouble, "end_temp", "154", 2, 0, Alias},
        {7136, FieldString, "water_grain_ratio", "", 0, 0, Alias | FieldWithUnits | FieldCustom},
        {7137, FieldDouble, "decoction_amt", "0", 39, 7519, Alias | FieldWithUnits},
        {7138, FieldDouble, "display_infuse_amt", "0", 39, 7519, Alias | FieldWithUnits},
        {7139, FieldDouble, "infuse_temp", "120", 2, 7516, Alias | FieldWithUnits},
        {7140, FieldDouble, "display_step_temp", "154", 2, 7516, Alias | FieldWithUnits},
    };
    const BSchema& s = *db.FindSchema(S::TypeId);
    // The comparison gives its differences as text, so an empty string means agreement and a
    // failure prints what differs.
    EXPECT_EQ(testsupport::JoinedLines(testsupport::CompareWithTable(s, rows)), "");
    // These aliases stand for fields kept in fluid ounces and Fahrenheit but carry metric units of
    // their own, because BeerXML gives litres and Celsius. Without them 10 litres would be read as
    // 10 fluid ounces.
    EXPECT_EQ(s.FieldById(7133)->unit, Unit::L);
    EXPECT_EQ(s.FieldById(7134)->unit, Unit::C);
    EXPECT_EQ(s.FieldById(7135)->unit, Unit::C);
    // These BeerXML names lead straight to the real fields, since their values need no conversion.
    for (auto [name, id] : {std::pair{"name", 7123}, {"type", 7124}, {"step_time", 7129}, {"ramp_time", 7130}})
        EXPECT_EQ(s.FieldByName(name)->id, id) << name;
    EXPECT_EQ(s.FieldById(S::StepType)->altChoices, (std::vector<wxString>{"Infusion", "Decoction", "Temperature"}));
    EXPECT_EQ(db.FindSchemaByName("MASH_STEP"), &s);
    EXPECT_EQ(s.matchFields, (std::vector<int>{7123, 7124, 7126, 7127, 7128, 7129, 7130, 7131, 7132}));
    EXPECT_EQ(s.matchWeights, (std::vector<int>{256000, 128000, 64000, 32000, 16000, 8000, 2000, 1000, 1000}));
    // The minimum equals the weights of name and type, 256000 + 128000. The other seven weights
    // add up to 124000, less than the type's alone, so in a sum of weights they cannot make up for
    // a different name or type.
    EXPECT_EQ(s.matchMinScore, 384000);
    EXPECT_EQ(TemplateFields(S::TypeId, 7432), (std::vector<int>{7123, 7124, 7125, 7126, 7127, 7128, 7129, 7130, 7131, 7132, 8432, 8434, 8582,
                                      8584, 8585, 8583, 8588, 8589, 7142, 8588, 8590}));
}

// Values arrive in metric units: 10 l becomes 338.14 fl oz, and 66.7 C becomes 66.7 x 1.8 + 32 =
// 152.06 F. END_TEMP comes after STEP_TEMP in the text, so it would show up in StepTemp if it were
// stored there.
TEST_F(MashStep, BeerXmlStep) {
    BData step = ReadForeign(S::TypeId,
                             "<MASH_STEP><NAME>Rest</NAME><VERSION>1</VERSION><TYPE>Decoction</TYPE>"
                             "<INFUSE_AMOUNT>10</INFUSE_AMOUNT><STEP_TEMP>66.7</STEP_TEMP><END_TEMP>80</END_TEMP>"
                             "<STEP_TIME>45</STEP_TIME><RAMP_TIME>10</RAMP_TIME></MASH_STEP>");
    EXPECT_EQ(Text(step, S::Name), "Rest");
    EXPECT_EQ(step.GetInt(S::StepType), MashStepType::Decoction);
    EXPECT_NEAR(step.GetDouble(S::InfuseAmount), 338.14, 0.01);
    EXPECT_NEAR(step.GetDouble(S::StepTemp), 152.06, 0.01);  // END_TEMP changes nothing
    EXPECT_DOUBLE_EQ(step.GetDouble(S::StepTime), 45);
    EXPECT_DOUBLE_EQ(step.GetDouble(S::RampTime), 10);
    struct Case {
        const char* word;
        int type;
    };
    // TYPE is given twice so that the second word meets a known value. An unknown word such as
    // Boil keeps the Temperature already set rather than falling back to the default 0, and known
    // words match in either case.
    for (const Case c : {Case{"Boil", MashStepType::Temperature}, Case{"INFUSION", MashStepType::Infusion},
                         Case{"temperature", MashStepType::Temperature}}) {
        BData s = ReadForeign(S::TypeId, std::string("<MASH_STEP><TYPE>Temperature</TYPE><TYPE>") + c.word +
                                             "</TYPE></MASH_STEP>");
        EXPECT_EQ(s.GetInt(S::StepType), c.type) << c.word;
    }
}

TEST_F(MashStep, InfusionTemperatureFromTheStepAlone) {
    // A first infusion without water shows the step temperature; so do the other types.
    BData dry = Step(MashStepType::Infusion, 152, 0);
    CalcStepInfusionTemp(dry);
    EXPECT_DOUBLE_EQ(dry.GetDouble(S::InfuseTemp), 152);
    for (int type : {MashStepType::Decoction, MashStepType::Temperature}) {
        // The 300 fl oz and the previous temperature would change the result if the infusion
        // formula were applied to these types.
        BData s = Step(type, 158, 300);
        s.SetDouble(S::PreviousTemp, 140);
        CalcStepInfusionTemp(s);
        EXPECT_DOUBLE_EQ(s.GetDouble(S::InfuseTemp), 158) << type;
    }
    // With previous temperature and mash water at 0 this is the first infusion, so the strike
    // formula applies. Its water is the infusion plus the addition, 400 + 32 = 432.
    BData first = Step(MashStepType::Infusion, 152, 400);
    first.SetDouble(S::Addition, 32);
    first.SetDouble(S::GrainWeight, 160);
    first.SetDouble(S::GrainTemp, 68);
    first.SetDouble(S::TunWeight, 100);
    first.SetDouble(S::TunSpecificHeat, 0.3);
    first.SetDouble(S::TunVolume, 640);
    first.SetDouble(S::TunTemp, 70);
    CalcStepInfusionTemp(first);
    EXPECT_DOUBLE_EQ(first.GetDouble(S::InfuseTemp), Kettlewise::StrikeTemp(432, 152, 160, 68, 100, 0.3, 640, 70));
    // Water already in the mash at 152 F selects the infusion formula, which starts from the mash
    // temperature instead of the grain's. The tun fields stay at their default weight of 0, so no
    // tun heat enters.
    BData later = Step(MashStepType::Infusion, 168, 200);
    later.SetDouble(S::PreviousTemp, 152);
    later.SetDouble(S::MashWater, 400);
    later.SetDouble(S::GrainWeight, 160);
    CalcStepInfusionTemp(later);
    EXPECT_DOUBLE_EQ(later.GetDouble(S::InfuseTemp), Kettlewise::InfusionTemp(200, 168, 400, 152, 160, 0, 0, 0));
}

// The text follows the sign of the infusion and the stored water temperature. The boiling limit
// leaves a little room above 212 F: 212.1 passes and 213 does not. An infusion of exactly 0 is no
// removal of water.
TEST_F(MashStep, ErrorText) {
    struct Case {
        double infusion, infuseTemp;
        const char* text;
    };
    const Case cases[] = {
        {-10, 160, "The step would have to remove water"},
        {100, 213, "The infusion water would have to be above boiling"},
        {100, 212.1, ""},
        {0, 180, ""},
    };
    for (const Case& c : cases) {
        BData step = Step(MashStepType::Infusion, 152, c.infusion);
        step.SetDouble(S::InfuseTemp, c.infuseTemp);
        EXPECT_EQ(Text(step, S::ErrorText), c.text) << c.infusion << " " << c.infuseTemp;
    }
}

TEST_F(MashStep, WaterToGrainRatio) {
    BData step = Step(MashStepType::Infusion, 152, 0);
    step.SetDouble(S::GrainWeight, 160);
    step.SetString(S::WaterGrainRatio, "1.5");  // quarts per pound
    // 160 oz is 10 lb, so 1.5 qt/lb asks for 15 qt, and at 32 fl oz to the quart that is 480.
    EXPECT_DOUBLE_EQ(step.GetDouble(S::InfuseAmount), 480);
    EXPECT_EQ(Text(step, S::WaterGrainRatio), "1.500");
    wxString units;
    step.GetUnitsText(S::WaterGrainRatio, units);
    EXPECT_EQ(units, "qt/lb");
    step.SetString(S::WaterGrainRatio, "1.503");  // 480.96 fl oz: within 1 fl oz, nothing changes
    EXPECT_DOUBLE_EQ(step.GetDouble(S::InfuseAmount), 480);
    step.SetString(S::WaterGrainRatio, "1.51");   // 483.2 fl oz
    EXPECT_NEAR(step.GetDouble(S::InfuseAmount), 483.2, 1e-9);
    // Water already in the mash counts towards the ratio; a decoction's own amount does not.
    step.SetDouble(S::MashWater, 120);
    step.SetDouble(S::InfuseAmount, 360);
    // (120 + 360) fl oz is 15 qt on 10 lb, hence 1.5 again. As a decoction the step leaves its 360
    // out, and 120 / 320 gives 0.375.
    EXPECT_EQ(Text(step, S::WaterGrainRatio), "1.500");
    step.SetInt(S::StepType, MashStepType::Decoction);
    EXPECT_EQ(Text(step, S::WaterGrainRatio), "0.375");
    // Without grain there is nothing to divide by, and the ratio reads as zero.
    BData noGrain = Step(MashStepType::Infusion, 152, 300);
    EXPECT_EQ(Text(noGrain, S::WaterGrainRatio), "0.000");

    SetOption(7519, Unit::L);
    step.SetInt(S::StepType, MashStepType::Infusion);
    // 480 fl oz on 160 oz is 3 fl oz per ounce; the factor turns that into about 3.13 litres per
    // kilogram. The type had to go back to infusion first, or the step's own water would not
    // count.
    const double litresPerKg = 3 * 1.0431928076064294;
    wxString expected;
    FormatNumber(expected, 3, 0, litresPerKg);
    EXPECT_EQ(Text(step, S::WaterGrainRatio), expected);
    step.GetUnitsText(S::WaterGrainRatio, units);
    EXPECT_EQ(units, "l/kg");
    // With no water in the mash, the whole ratio falls on this step: 160 x 2.5 / 1.0432 is about
    // 383.4 fl oz.
    step.SetDouble(S::MashWater, 0);
    step.SetString(S::WaterGrainRatio, "2.5");
    EXPECT_NEAR(step.GetDouble(S::InfuseAmount), 160 * 2.5 / 1.0431928076064294, 0.01);
}

// Infusions above boiling replace the instruction with a warning, and a temperature step mentions
// water when it has an infusion. The unknown type 7 gives an empty text but still gets an icon and
// a colour.
TEST_F(MashStep, DescriptionsIconsAndColours) {
    struct Case {
        int type;
        double infusion, infuseTemp, mashWater;
        const char* text;
        int icon;
        MashRgb colour;
    };
    const Case cases[] = {
        {MashStepType::Infusion, 128, 165, 0, "Add 1.00 gal of water at 165.0 F", 7434, {213, 246, 255}},
        {MashStepType::Infusion, 128, 213, 0, "Infusion water would have to be above boiling", 7434, {213, 246, 255}},
        {MashStepType::Decoction, 0, 0, 0, "Decoction: no water in the mash yet", 7414, {128, 229, 255}},
        {MashStepType::Decoction, 0, 0, 400, "Decoct 0.50 gal of mash and boil it", 7414, {128, 229, 255}},
        {MashStepType::Temperature, 0, 0, 400, "Heat to 158.0 F over 5 min", 7408, {85, 221, 255}},
        {MashStepType::Temperature, 64, 0, 400, "Add 0.50 gal of water and heat to 158.0 F over 5 min", 7408,
         {85, 221, 255}},
        {7, 0, 0, 0, "", 7434, {170, 238, 255}},
    };
    // Amounts are shown in gallons from here on, so 128 fl oz reads as 1.00 gal and 64 as 0.50
    // gal.
    SetOption(7519, Unit::Gal);
    for (const Case& c : cases) {
        BData step = Step(c.type, 158, c.infusion);
        step.SetDouble(S::InfuseTemp, c.infuseTemp);
        step.SetDouble(S::MashWater, c.mashWater);
        // Set for every case, so the text about a mash without water must come from MashWater
        // being 0, not from a missing decoction amount.
        step.SetDouble(S::DecoctionAmount, 64);
        step.SetDouble(S::RampTime, 5);
        EXPECT_EQ(Text(step, S::Description), c.text) << c.type;
        EXPECT_EQ(GetMashStepIcon(step), c.icon) << c.type;
        EXPECT_EQ(GetMashStepColour(step), c.colour) << c.type;
    }
}
}  // namespace
