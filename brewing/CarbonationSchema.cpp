/*
 * Builds the schema of a carbonation profile: the stored fields with their units, the aliases that
 * show temperature and rate with units, and the lists used for matching, comparing and dialog
 * pages. CarbonationUsesPrimer depends on the order of the Kind choices that the schema defines.
 */
#include "brewing/DeclaredTemplates.h"
#include "brewing/CarbonationSchema.h"

#include "brewing/GenericFieldIds.h"
#include "brewing/Kettlewise.h"
#include "brewing/RecordTypeText.h"
#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Units.h"

namespace {
using namespace CarbonationField;
constexpr int kTemperatureOption = 7516;
// Position of the second text in the Kind choice, so reordering those texts would change which
// kind goes without primer.
constexpr int kForcedKeg = 1;

void CarbonationTipText(BData& r, wxString& out) { NameKindNotesTip(r, Name, Kind, Notes, out); }

const int kTemplateFields[] = {Name, Temperature, Kind, Rate, Notes, PrimerName, GenericId::TipText, 0};
const int kMatchFields[] = {Name, Kind, Temperature, Rate, Notes, PrimerName, 0};
// One weight for each id in kMatchFields before the 0. Name and Kind together give 256000 + 128000
// = 384000, the figure passed to SetMatch; the other four reach 120000.
const int kMatchWeights[] = {256000, 128000, 64000, 32000, 16000, 8000};
const int kCompareFields[] = {Name, Temperature, Kind, Rate, Notes, PrimerName, 0};

// The editor and the picker of the recipe's carbonation profile.
}  // namespace

bool CarbonationUsesPrimer(const BData& record) { return record.GetInt(Kind) != kForcedKeg; }

void CreateCarbonationSchema(BDb* db) {
    auto* s = new BSchema(db, Type, "Carbonation");
    s->AddText(Name, "name", ResourceValue(6761));
    s->SetDisplayWidth(Name, CharsWide(35));
    s->AddDoubleRid(Temperature, 0, 70);
    s->SetUnitOptions(Temperature, 0, Unit::F, kTemperatureOption, 0);
    s->SetValidator(Temperature, Kettlewise::ValidateTemperature);
    s->AddAlias(DisplayTemperature, "temperature", Temperature, FieldWithUnits, 0);
    s->AddChoice(Kind, "type", ResourceValues({6763, 6764, 6765}), 0);
    s->AddText(PrimerName, "primer_name", ResourceValue(6762));
    s->SetDisplayWidth(PrimerName, CharsWide(25));
    s->AddDoubleRid(Rate, 0, 100);
    s->SetUnitsText(Rate, "%", 2);
    s->AddAlias(DisplayRate, "carb_rate", Rate, FieldWithUnits, 0);
    s->AddText(Notes, "notes", "");
    s->SetDisplayWidth(Notes, CharsWide(50), LinesHigh(3));
    s->AddComputedString(GenericId::TipText, "TipText", CarbonationTipText, 0);

    s->SetMatch(kMatchFields, kMatchWeights, 384000);
    s->SetCompareFields(kCompareFields);
    s->MapFieldId(GenericId::Name, Name);
    s->MapFieldId(GenericId::LongName, Name);
    s->iconId = Type;
    s->tipField = GenericId::TipText;
    AddTemplates(s, {7478, 7479}, kTemplateFields);
}
