/*
 * Defines the Mash record type and the code that reads, reports and graphs such a record.
 * CreateMashSchema registers fields, aliases and lists, then XML import and two hooks joined by
 * the FixedUp flag: PrepareMashWrite sets it on the way out, and FixMashAfterRead leaves a record
 * alone when it finds it set. The steps are separate records in a linked table, which the report
 * writer and FillMashGraph both open through the Steps field. The report writer recalculates first
 * and then hands the table to a writer kept in a file-level pointer.
 */
#include "brewing/DeclaredTemplates.h"
#include "brewing/MashSchema.h"

#include <cmath>

#include "brewing/GenericFieldIds.h"
#include "brewing/IngredientColumns.h"
#include "brewing/Kettlewise.h"
#include "brewing/MashCalculation.h"
#include "brewing/OptionIds.h"
#include "brewing/ProfileTypeSupport.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/Units.h"

namespace {
namespace M = MashField;
namespace S = MashStepField;

constexpr int kTemperatureOption = 7516;
constexpr int kWeightOption = 7517;
constexpr int kVolumeOption = 7518;
constexpr MashRgb kRampColour = {170, 238, 255};
constexpr MashRgb kEndColour = {255, 255, 255};

// One pointer serves every mash in the process, whichever database it belongs to.
MashStepsTableWriter g_stepsWriter = nullptr;

int StepCount(BData& r) { return GetMashStepCount(r); }

void MashTip(BData& r, wxString& out) {
    wxString name, steps;
    r.ToString(M::Name, name, 0);
    r.ToString(M::StepCount, steps, TextWithUnits);
    out = wxString::Format("%s (%s)\n", name, steps) + WrappedText(r, M::Notes, 50, 4);
}

void MashTypeText(BData&, wxString& out) { out = ResourceValue(6706); }

// A unitOption of 0 leaves the value without unit options, as for Recalc and Thickness. With an
// option the getter must answer in fluid ounces, because that is declared as the stored unit.
void AddComputed(BSchema* s, int id, BFieldDoubleGetter getter, int unitOption) {
    s->AddComputedDoubleRid(id, getter, FieldSystem);
    if (unitOption) s->SetUnitOptions(id, 0, Unit::FlOz, unitOption, 0);
}

void AddFields(BSchema* s) {
    s->AddTextRid(M::Name, ResourceValue(6704));
    s->SetDisplayWidth(M::Name, CharsWide(35));
    // Amounts are given in the stored units, whatever units the user has chosen: 160 oz here is 10
    // lb.
    AddStoredDouble(s, M::GrainWeight, 160, Unit::Oz, kWeightOption, Kettlewise::ValidateWeight);
    AddStoredDouble(s, M::GrainTemp, 72, Unit::F, kTemperatureOption, Kettlewise::ValidateTemperature);
    AddStoredDouble(s, M::DecoctionTemp, 212, Unit::F, kTemperatureOption, Kettlewise::ValidateTemperature);
    AddStoredDouble(s, M::TunTemp, 72, Unit::F, kTemperatureOption, Kettlewise::ValidateTemperature);
    AddStoredDouble(s, M::Ph, 5.2, 0, 0);
    AddStoredDouble(s, M::SpargeTemp, 168, Unit::F, kTemperatureOption, Kettlewise::ValidateTemperature);
    s->AddBooleanRid(M::BatchSparge, 0);
    AddStoredDouble(s, M::BatchSpargePct, 95, 0, 0, Kettlewise::ValidatePercent);
    s->SetUnitsText(M::BatchSpargePct, "%", 2);
    s->AddBooleanRid(M::EvenBatchSparge, 1);
    s->AddBooleanRid(M::BatchDrainFirst, 0);
    // This has to start at 0, so that a record whose file lacks the flag still goes through the
    // repairs in FixMashAfterRead.
    s->AddBooleanRid(M::FixedUp, 0);
    AddStoredDouble(s, M::FirstStepAddition, 0, Unit::FlOz, OptionId::MashWaterUnit);
    AddStoredDouble(s, M::BiabWater, 640, Unit::FlOz, kVolumeOption, Kettlewise::ValidateAmount);
    s->AddBooleanRid(M::Biab, 0);
    s->AddTextRid(M::Notes, "");
    s->SetDisplayWidth(M::Notes, CharsWide(60), LinesHigh(4));
    // The field's integer value identifies the step table, so code reaches the steps by opening a
    // BData on GetInt(M::Steps).
    s->AddTableLink(M::Steps, "steps", S::TypeId);
    s->SetDisplayWidth(M::Steps, CharsWide(50), LinesHigh(7));
    s->AddBooleanRid(M::EquipAdjust, 1);
    AddStoredDouble(s, M::TunVolume, 640, Unit::FlOz, OptionId::MashWaterUnit, Kettlewise::ValidateAmount);
    AddStoredDouble(s, M::TunWeight, 160, Unit::Oz, kWeightOption, Kettlewise::ValidateWeight);
    AddStoredDouble(s, M::TunSpecificHeat, 0.3, 0, 0);
    AddComputed(s, M::MashVolume, GetMashVolume, kVolumeOption);
    AddComputed(s, M::TotalWater, GetMashTotalWater, kVolumeOption);
    s->AddComputedInt(M::StepCount, ResourceFieldName(M::StepCount), StepCount, FieldSystem);
    // Reading this field runs the whole calculation. It is in none of the match, compare and
    // template lists below, so walking those does not trigger it through this field.
    AddComputed(s, M::Recalc, RecalcMash, 0);
    AddComputed(s, M::Thickness, GetMashThickness, 0);
    s->AddComputedString(GenericId::TipText, "TipText", MashTip, 0);
    s->AddComputedString(GenericId::TypeText, "Ing Type", MashTypeText, 0);
    // A mash has no value of its own for these shared columns, so they all use the dash getter.
    // The first element spells out std::pair because the bare braces after it cannot fix the
    // list's type.
    for (auto [id, name] : {std::pair{GenericId::Percent, "Percent"}, {GenericId::Bitterness, "IBU"},
                            {GenericId::Amount, "Amount"}, {GenericId::Price, "Price"}})
        s->AddComputedString(id, name, GetDashText, 0);
}

void AddNamesAndAliases(BSchema* s) {
    // Two names may lead to one field: batch_sparge_yesno and batch_sparge both reach BatchSparge.
    const std::pair<const char*, int> names[] = {
        {"name", M::Name},           {"ph", M::Ph},
        {"batch_sparge_yesno", M::BatchSparge}, {"batch_sparge", M::BatchSparge},
        {"batch_sparge_pct", M::BatchSpargePct}, {"even_batch_sparge", M::EvenBatchSparge},
        {"batch_drain_first", M::BatchDrainFirst}, {"notes", M::Notes},
        {"equip_adjust", M::EquipAdjust}, {"tun_specific_heat", M::TunSpecificHeat},
        {"num_steps", M::StepCount},
    };
    for (auto [name, id] : names) s->AddFieldName(name, id);
    // The aliases with a unit give the value in metric, while the FieldWithUnits ones below give
    // text with its units. A stored sparge temperature of 168 F comes out as about 75.6 C under
    // sparge_temp.
    s->AddAlias(7162, "grain_temp", M::GrainTemp, 0, Unit::C);
    s->AddAlias(7163, "tun_temp", M::TunTemp, 0, Unit::C);
    s->AddAlias(7164, "sparge_temp", M::SpargeTemp, 0, Unit::C);
    s->AddAlias(7165, "tun_weight", M::TunWeight, 0, Unit::Kg);
    s->AddAlias(7166, "display_grain_temp", M::GrainTemp, FieldWithUnits, 0);
    s->AddAlias(7167, "display_tun_temp", M::TunTemp, FieldWithUnits, 0);
    s->AddAlias(7168, "display_sparge_temp", M::SpargeTemp, FieldWithUnits, 0);
    s->AddAlias(7169, "display_tun_weight", M::TunWeight, FieldWithUnits, 0);
    s->AddAlias(7171, "grain_weight", M::GrainWeight, FieldWithUnits, 0);
    // This second id for the step table lets reports have a writer of their own, while Steps
    // itself stays an ordinary table link.
    s->AddAlias(M::StepsReport, "mash_steps", M::Steps, 0, 0);
    s->SetReportWriter(M::StepsReport, WriteMashStepsField);
    // BeerXML's MASH_STEPS element fills the step table itself.
    s->AddXmlName(M::Steps, "mash_steps");
}

void AddMatchCompareAndTemplates(BSchema* s) {
    static const int matchFields[] = {M::Name, M::StepCount, M::BatchSparge, M::GrainWeight, M::GrainTemp,
                                      M::DecoctionTemp, M::TunTemp, M::Ph, M::BatchSpargePct,
                                      M::EvenBatchSparge, M::Biab, M::BatchDrainFirst, M::Notes, M::EquipAdjust,
                                      M::TunWeight, M::TunSpecificHeat, M::TotalWater, 0};
    // Weights pair with matchFields by position, so a field added there needs a weight here; only
    // the field list carries the closing 0. The limit passed below, 448000, is exactly the first
    // three weights together. The remaining fourteen add up to 14000, too little to make up for
    // one of those three.
    static const int matchWeights[] = {256000, 128000, 64000, 1000, 1000, 1000, 1000, 1000, 1000,
                                       1000,   1000,   1000,  1000, 1000, 1000, 1000, 1000};
    s->SetMatch(matchFields, matchWeights, 448000);
    // The step table is not in this list; the steps show up in a comparison through StepCount and
    // the computed totals.
    static const int compareFields[] = {M::Name, M::MashVolume, M::GrainWeight, M::GrainTemp, M::DecoctionTemp,
                                        M::TunTemp, M::Ph, M::SpargeTemp, M::BatchSparge, M::BatchSpargePct,
                                        M::EvenBatchSparge, M::BatchDrainFirst, M::Notes, M::EquipAdjust,
                                        M::TunVolume, M::TunWeight, M::TunSpecificHeat, M::StepCount,
                                        M::TotalWater, M::Biab, M::BiabWater, M::Thickness, 0};
    s->SetCompareFields(compareFields);
    s->MapFieldId(GenericId::Name, M::Name);
    s->MapFieldId(GenericId::LongName, M::Name);
    static const int fields[] = {M::Name, M::MashVolume, M::GrainWeight, M::GrainTemp, M::DecoctionTemp,
                                 M::TunTemp, M::Steps, M::Ph, M::SpargeTemp, M::BatchSparge, M::BatchSpargePct,
                                 M::EvenBatchSparge, M::BatchDrainFirst, M::Notes, M::EquipAdjust, M::TunVolume,
                                 M::TunWeight, M::TunSpecificHeat, M::StepCount, M::TotalWater, M::Thickness,
                                 M::Biab, M::BiabWater, M::FirstStepAddition, GenericId::TipText, 0};
    AddTemplates(s, {M::TypeId, 7459}, fields);
}
}  // namespace

// Fields are added before names, aliases and lists, which refer to them by id.
void CreateMashSchema(BDb* db) {
    auto* s = new BSchema(db, M::TypeId, "Mash");
    AddForeignName(db, s, "MASH");
    s->iconId = M::TypeId;
    s->tipField = GenericId::TipText;
    s->xmlTagHook = ReadMashXmlTag;
    s->afterReadHook = FixMashAfterRead;
    s->beforeWriteHook = PrepareMashWrite;
    AddFields(s);
    AddNamesAndAliases(s);
    AddMatchCompareAndTemplates(s);
}

// Answers true when the tag has been dealt with and false to leave it to the caller. Lowering the
// tag first lets upper-case BeerXML names match.
bool ReadMashXmlTag(BData& r, const wxString& tagText, const wxString& text, bool /*topLevel*/) {
    const wxString tag = tagText.Lower();
    const std::pair<const char*, int> temperatures[] = {
        {"grain_temp", M::GrainTemp}, {"tun_temp", M::TunTemp}, {"sparge_temp", M::SpargeTemp}};
    for (auto [name, id] : temperatures) {
        if (tag == name) {
            // The file holds Celsius and the record Fahrenheit, so 20 becomes 68.
            r.SetDouble(id, ConvertTemperature(Unit::C, Unit::F, XmlNumber(text)));
            return true;
        }
    }
    if (tag == "name")
        r.SetString(M::Name, text);
    else if (tag == "tun_weight")
        r.SetDouble(M::TunWeight, ConvertWeight(Unit::Kg, Unit::Oz, XmlNumber(text)));
    else if (tag == "equip_adjust")
        r.SetInt(M::EquipAdjust, IsTrueWord(text) ? 1 : 0);
    else if (tag != "version")
        return false;
    // A version tag also ends here: it is accepted and nothing is stored.
    return true;
}

void FixMashAfterRead(BData& r) {
    // Records this program wrote keep the step order the brewer set; only older files and
    // other programs' files get the steps sorted by temperature.
    if (r.GetInt(M::FixedUp)) return;
    BData steps(r.GetDb(), r.GetInt(M::Steps));
    // This must come before the sort, while row 0 is still the first step in the file's order. The
    // prefix test is case-sensitive and includes the comma.
    if (r.GetInt(M::Biab) && r.GetStringValue(M::Name).Left(5) == "BIAB," && steps.TableSize() > 0)
        BData(r.GetDb(), steps.TableGetAt(0)).SetInt(S::StepType, MashStepType::Infusion);
    static const std::vector<int> byTemperature = {S::StepTemp};
    if (steps.IsTable()) steps.SortTable(byTemperature);
}

// The flag is set on the record itself before it is written, so it travels with the file and the
// next read keeps the step order.
void PrepareMashWrite(BData& r) { r.SetInt(M::FixedUp, 1); }

// Passing null switches the step output off again, since the pointer is tested before use.
void SetMashStepsTableWriter(MashStepsTableWriter writer) { g_stepsWriter = writer; }

void WriteMashStepsField(BStream& stream, BData& record, int /*fieldId*/) {
    // The stored step figures are those of the last calculation, which a profile read from a file
    // has not had: the steps are printed as the mash page shows them.
    record.GetDouble(M::Recalc);
    // The writer gets the id of the step table, not the report id this function was called for.
    // Without a writer or a table nothing is written, though the recalculation has still run.
    BData steps(record.GetDb(), record.GetInt(M::Steps));
    if (g_stepsWriter && steps.IsTable()) g_stepsWriter(stream, M::Steps, steps);
}

// Walks the steps with a running clock t. With grain at 72, a step at 154 (ramp 4, time 40) and
// one at 168 (ramp 2, time 10), the points are (0, 72), (4, 154), (44, 154), (46, 168) and (56,
// 168).
MashGraphData FillMashGraph(const BData& mash) {
    MashGraphData graph;
    BData table(mash.GetDb(), mash.GetInt(M::Steps));
    double t = 0;
    // A flag rather than a test for i == 0, because invalid rows are skipped and the first usable
    // step may come later.
    bool first = true;
    for (int i = 0; i < table.TableSize(); ++i) {
        BData step(mash.GetDb(), table.TableGetAt(i));
        if (!step.IsValid()) continue;
        const double temperature = step.GetDisplayValue(S::StepTemp);
        const auto addPoint = [&graph](double x, double y, MashRgb colour) {
            graph.minutes.push_back(x);
            graph.temperatures.push_back(y);
            graph.colours.push_back(colour);
        };
        if (first) {
            // The curve starts at the grain temperature, and the first step's ramp always counts,
            // even if the two temperatures are equal. The axis labels come from this step too;
            // with no usable step the defaults stay.
            addPoint(0, mash.GetDisplayValue(M::GrainTemp), kRampColour);
            t += step.GetDouble(S::RampTime);
            step.GetUnitsText(S::StepTime, graph.xLabel);
            step.GetUnitsText(S::StepTemp, graph.yLabel);
            first = false;
        } else if (std::fabs(temperature - graph.temperatures.back()) >= 0.0001) {
            // The ramp leaves from the temperature the last step held. When two steps share a
            // temperature this branch is skipped, so the second step's ramp time is not added to
            // the clock.
            addPoint(t, graph.temperatures.back(), kRampColour);
            t += step.GetDouble(S::RampTime);
        }
        // A point's colour belongs to the stretch that starts there, so the hold gets the step's
        // colour and the ramp before it the ramp colour.
        addPoint(t, temperature, GetMashStepColour(step));
        t += step.GetDouble(S::StepTime);
    }
    // Closes the last hold by repeating its temperature at the final time. An empty graph must
    // skip this, as back() needs an element.
    if (!graph.minutes.empty()) {
        graph.minutes.push_back(t);
        graph.temperatures.push_back(graph.temperatures.back());
        graph.colours.push_back(kEndColour);
    }
    return graph;
}
