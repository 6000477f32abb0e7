/*
 * Builds the schema of a fermentation and aging profile and turns one profile into the points of a
 * temperature-over-days graph. CreateAgeSchema registers the fields, then the match, compare and
 * template lists that refer to them, and installs the read and write hooks. The two hooks share
 * EndTempsSet: zero after a read makes the first three stages copy their start temperatures to
 * their ends, and a write sets it so that this does not happen again. FillAgeGraph works from a
 * record alone and changes nothing in it.
 */
#include "brewing/DeclaredTemplates.h"
#include "brewing/AgeSchema.h"

#include "brewing/GenericFieldIds.h"
#include "brewing/Kettlewise.h"
#include "brewing/RecordTypeText.h"
#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Units.h"

namespace {
using namespace AgeField;
constexpr int kTemperatureOption = 7516;

// One row of input for AddTemperature. A null name or displayName skips that registration, as for
// the fourth stage.
struct Temperature {
    int id;
    const char* name;
    int displayId;
    const char* displayName;
    double defaultF;
};

// Ends in 0, because code that walks a template's field list stops at the first zero id.
const int kTemplateFields[] = {Name,         StageCount,    PrimaryDays,    PrimaryTemp,      SecondaryDays,
                               SecondaryTemp, TertiaryDays, TertiaryTemp,   AgeDays,          AgeStartTemp,
                               AgeEndTemp,   PrimaryEndTemp, SecondaryEndTemp, TertiaryEndTemp, EndTempsSet,
                               GenericId::TipText, Notes,   FourthDays,     FourthTemp,       FourthEndTemp, 0};
const int kMatchFields[] = {Name, StageCount, PrimaryDays, PrimaryTemp, SecondaryDays, SecondaryTemp, TertiaryDays,
                            TertiaryTemp, AgeDays, AgeStartTemp, AgeEndTemp, PrimaryEndTemp, SecondaryEndTemp,
                            TertiaryEndTemp, FourthDays, FourthTemp, FourthEndTemp, 0};
// Runs parallel to kMatchFields, 17 weights for its 17 ids without the closing 0, so an insertion
// in one needs its partner in the other. The first four add up to the figure given to SetMatch:
// 256000 + 128000 + 64000 + 32000 = 480000.
const int kMatchWeights[] = {256000, 128000, 64000, 32000, 16000, 8000, 2000, 1000, 1000,
                             1000,   1000,   1000,  1000,  1000,  1000, 1000, 1000};
const int kCompareFields[] = {Name,       StageCount,     PrimaryDays,      PrimaryTemp,     SecondaryDays,
                              SecondaryTemp, TertiaryDays, TertiaryTemp,    AgeDays,         AgeStartTemp,
                              AgeEndTemp, PrimaryEndTemp, SecondaryEndTemp, TertiaryEndTemp, Notes,
                              FourthDays, FourthTemp,     FourthEndTemp,    0};

// The profile page and the picker of the recipe's profile.

void AddDays(BSchema* s, int id, const char* name, double days) {
    s->AddDoubleRid(id, 0, days);
    if (name) s->AddFieldName(name, id);
}

void AddTemperature(BSchema* s, const Temperature& t) {
    s->AddDoubleRid(t.id, 0, t.defaultF);
    s->SetUnitOptions(t.id, 0, Unit::F, kTemperatureOption, 0);
    s->SetValidator(t.id, Kettlewise::ValidateTemperature);
    if (t.name) s->AddFieldName(t.name, t.id);
    if (t.displayName) s->AddAlias(t.displayId, t.displayName, t.id, FieldWithUnits, 0);
}

// The temperature is taken in the unit shown, while the caller passes the days as stored.
void AddPoint(AgeGraph& graph, double days, const BData& age, int temperatureId) {
    graph.points.push_back({days, age.GetDisplayValue(temperatureId), 170, 238, 255});
}
}  // namespace

// The position of a text is the value kept in StageCount, so the order here must stay.
std::vector<wxString> AgeStageChoices() { return ResourceValues({6768, 6769, 6770, 9564}); }

// Records without the field, or with the mark already set, are left alone. Setting the mark first
// makes a second call do nothing. The fourth stage and the aging period keep the end temperatures
// they have.
void AgeAfterRead(BData& r) {
    if (!r.HasField(EndTempsSet) || r.GetInt(EndTempsSet) != 0) return;
    r.SetInt(EndTempsSet, 1);
    r.SetDouble(PrimaryEndTemp, r.GetDouble(PrimaryTemp));
    r.SetDouble(SecondaryEndTemp, r.GetDouble(SecondaryTemp));
    r.SetDouble(TertiaryEndTemp, r.GetDouble(TertiaryTemp));
}

// Without the mark, the next read would overwrite entered end temperatures with the start ones.
void AgeBeforeWrite(BData& r) { r.SetInt(EndTempsSet, 1); }

void AgeTipText(BData& r, wxString& out) { NameKindNotesTip(r, Name, StageCount, Notes, out); }

void FillAgeGraph(BData& age, AgeGraph& graph) {
    graph = AgeGraph();
    graph.title = ResourceValue(8140);
    graph.xLabel = "days";
    graph.yLabel = "F";
    wxString units;
    age.GetUnitsText(PrimaryDays, units);
    // The plain label stays when the field has no units text.
    if (!units.empty()) graph.xLabel = units;
    age.GetUnitsText(PrimaryTemp, units);
    if (!units.empty()) graph.yLabel = units;

    const int stages = age.GetInt(StageCount);
    struct Stage {
        // minIndex is the lowest StageCount at which the stage is drawn; the aging period has 0
        // and so follows whichever stages come before it.
        int minIndex, days, start, end;
    };
    const Stage kStages[] = {{0, PrimaryDays, PrimaryTemp, PrimaryEndTemp},
                             {1, SecondaryDays, SecondaryTemp, SecondaryEndTemp},
                             {2, TertiaryDays, TertiaryTemp, TertiaryEndTemp},
                             {3, FourthDays, FourthTemp, FourthEndTemp},
                             {0, AgeDays, AgeStartTemp, AgeEndTemp}};
    double x = 0;
    for (const Stage& stage : kStages) {
        if (stages < stage.minIndex) continue;
        // x is the running day count. With StageCount 1 and 10, 10 and 7 days the points fall at
        // 0, 10, 10, 20, 20 and 27, so a temperature change between two stages shows as a vertical
        // step.
        AddPoint(graph, x, age, stage.start);
        x += age.GetDouble(stage.days);
        AddPoint(graph, x, age, stage.end);
    }
    graph.xGridStep = 15;
    graph.yGridStep = Corekit::GetOptions().GetInt(kTemperatureOption) == Unit::F ? 25 : 10;
}

void CreateAgeSchema(BDb* db) {
    auto* s = new BSchema(db, Type, "Age");
    s->AddTextRid(Name, ResourceValue(6767));
    s->SetDisplayWidth(Name, CharsWide(35));
    s->AddFieldName("name", Name);
    s->AddChoice(StageCount, ResourceFieldName(StageCount), AgeStageChoices(), 1);
    s->AddFieldName("type", StageCount);
    AddDays(s, PrimaryDays, "primary_age", 10);
    AddTemperature(s, {PrimaryTemp, "primary_temp", 8366, "display_primary_temp", 65});
    AddTemperature(s, {PrimaryEndTemp, "primary_end_temp", 8495, "display_primary_end_temp", 65});
    AddDays(s, SecondaryDays, "secondary_age", 10);
    AddTemperature(s, {SecondaryTemp, "secondary_temp", 8367, "display_secondary_temp", 65});
    AddTemperature(s, {SecondaryEndTemp, "secondary_end_temp", 8496, "display_secondary_end_temp", 65});
    AddDays(s, TertiaryDays, "tertiary_age", 7);
    AddTemperature(s, {TertiaryTemp, "tertiary_temp", 8368, "display_tertiary_temp", 65});
    AddTemperature(s, {TertiaryEndTemp, "tertiary_end_temp", 8497, "display_tertiary_end_temp", 65});
    AddDays(s, FourthDays, nullptr, 30);
    AddTemperature(s, {FourthTemp, nullptr, 0, nullptr, 65});
    AddTemperature(s, {FourthEndTemp, nullptr, 0, nullptr, 65});
    AddDays(s, AgeDays, "age", 7);
    AddTemperature(s, {AgeStartTemp, "age_start_temp", 8369, "display_age_start_temp", 65});
    AddTemperature(s, {AgeEndTemp, "age_end_temp", 8370, "display_age_end_temp", 65});
    s->AddTextRid(Notes, "");
    s->SetDisplayWidth(Notes, CharsWide(50), LinesHigh(4));
    s->AddFieldName("notes", Notes);
    s->AddBooleanRid(EndTempsSet, 0);
    s->AddComputedString(GenericId::TipText, "TipText", AgeTipText, 0);

    s->SetMatch(kMatchFields, kMatchWeights, 480000);
    s->SetCompareFields(kCompareFields);
    s->MapFieldId(GenericId::Name, Name);
    s->MapFieldId(GenericId::LongName, Name);
    s->iconId = Type;
    s->tipField = GenericId::TipText;
    s->afterReadHook = AgeAfterRead;
    s->beforeWriteHook = AgeBeforeWrite;
    AddTemplates(s, {7482, 7483}, kTemplateFields);
}
