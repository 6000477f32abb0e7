/*
 * Declares the schemas of three tool records, whose stored fields are the inputs and whose
 * computed fields hang on the getter functions above them. A getter takes its inputs from the
 * record it is handed, works mostly in litres and grams or kilograms, and converts volumes and
 * weights back to the stored fluid ounces and ounces. Yeast settings come from the program's
 * options at the time of the call, so a result can change while the record stays the same. Getters
 * that build on one another call each other directly, so no result has to be worked out
 * beforehand.
 */
#include "tools/WineCalculators.h"

#include "brewing/DeclaredTemplates.h"
#include "brewing/Kettlewise.h"
#include "brewing/RecordTypeText.h"
#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Units.h"
#include "recipe/MeadNutrients.h"
#include "recipe/YeastPitchingOptions.h"

namespace {
constexpr int kGravityOption = 7515;
constexpr int kWeightOption = 7517;
constexpr int kVolumeOption = 7518;
constexpr int kRehydrationWaterOption = 7534;
constexpr int kRehydrationFormat = 9630;  // grams of nutrient, then millilitres of water
constexpr int kAdditionFormat = 9622;     // grams per addition
constexpr int kSentenceChars = 90;
constexpr double kAdditionShare = 0.25;   // the nutrient goes in four equal additions

double Option(int id) { return Corekit::GetOptions().GetDouble(id); }
double Litres(double flOz) { return ConvertVolume(Unit::FlOz, Unit::L, flOz); }

// Declares an input field with its starting value; the unit helpers below are applied to the same
// id afterwards.
void Stored(BSchema* s, int id, double defaultValue) { s->AddDoubleRid(id, 0, defaultValue); }
void Computed(BSchema* s, int id, BFieldDoubleGetter getter) { s->AddComputedDoubleRid(id, getter, FieldSystem); }
void VolumeUnits(BSchema* s, int id, int option) { s->SetUnitOptions(id, UnitClass::Volume, Unit::FlOz, option, 0); }
// Five US gallons by default.
void BatchVolume(BSchema* s, int id) {
    // 640 fluid ounces are 5 gallons of 128. The stored number stays in fluid ounces whichever
    // unit the option selects.
    Stored(s, id, 640);
    VolumeUnits(s, id, kVolumeOption);
}
void GravityUnits(BSchema* s, int id) { s->SetUnitOptions(id, UnitClass::Gravity, Unit::SG, kGravityOption, 0); }

// --- Backsweetening ---------------------------------------------------------------------------

// The agent's content is read as degrees Plato for its gravity in the wort.
double AgentVolumeOf(BData& r) {
    using namespace BacksweetenField;
    const double target = r.GetDouble(Target);
    const double agentGravity = ConvertGravity(Unit::Plato, Unit::SG, r.GetDouble(Content));
    // An agent exactly at the target gravity would make the divisor below zero, so the answer is
    // 0.
    if (agentGravity == target) return 0;
    // This solves batch × current + agent × agentGravity = (batch + agent) × target for the
    // agent's volume. For 20 L at 1.015, a target of 1.025 and an agent at 1.425 it is 20 × -0.010
    // / -0.400 = 0.5 L.
    const double litres = Litres(r.GetDouble(Volume)) * (r.GetDouble(Current) - target) / (target - agentGravity);
    return ConvertVolume(Unit::L, Unit::FlOz, litres);
}

// ... and as Brix for its density: kilograms are litres times specific gravity.
double AgentWeightOf(BData& r) {
    const double density = ConvertGravity(Unit::Brix, Unit::SG, r.GetDouble(BacksweetenField::Content));
    // The volume getter is run again here, so the weight follows its result, including the 0 for
    // an agent at the target gravity. Half a litre at a density of 1.4 weighs 0.7 kg before the
    // conversion to ounces.
    return ConvertWeight(Unit::Kg, Unit::Oz, density * Litres(AgentVolumeOf(r)));
}

// --- Sulfite ----------------------------------------------------------------------------------

double SulfiteGramsOf(BData& r) {
    using namespace SulfiteField;
    // The batch volume goes in as stored, in fluid ounces, unlike the sweetening formula, which
    // converts to litres first.
    return SulfiteGramsFor(r.GetDouble(Volume), r.GetDouble(FreeSo2), r.GetDouble(TargetSo2));
}
double SorbateGramsOf(BData& r) { return SorbateGramsFor(r.GetDouble(SulfiteField::Volume)); }
double FreeSo2OfPh(BData& r) { return FreeSo2ForPh(r.GetDouble(SulfiteField::Ph)); }

// --- Mead -------------------------------------------------------------------------------------

// Grams of dry yeast by the gravity's pitch rate; none when the cells per gram are unset.
double DryYeastNeededOf(BData& r) {
    using namespace MeadField;
    const double cellsPerGram = Option(YeastOption::CellsPerDryGram);
    // With the option at 0 the numerator below is 0 too; the 0.1 keeps that from becoming 0 / 0,
    // so the result is 0 grams.
    const double divisor = cellsPerGram > 0 ? cellsPerGram : 0.1;
    // For a positive option the cells per gram cancel out, leaving pitch rate times litres: 0.5 g
    // per litre in 20 L needs 10 g.
    return Kettlewise::PitchRate(r.GetDouble(Og)) * cellsPerGram * Litres(r.GetDouble(Volume)) / divisor;
}

double RehydrationNutrientOf(BData& r) {
    // Works from the yeast amount entered in the record, not from the computed need. With 5 g of
    // yeast, 10 ml per gram and 0.2 g of nutrient per ml it gives 10 g.
    return r.GetDouble(MeadField::DryYeast) * Option(YeastOption::RehydrationMlPerGram) * Option(YeastOption::NutrientPerMl);
}

// Kept in millilitres for the sentence text; the field's getter below converts the same amount to
// fluid ounces.
double RehydrationWaterMl(BData& r) { return Option(YeastOption::RehydrationMlPerGram) * r.GetDouble(MeadField::DryYeast); }
double RehydrationWaterOf(BData& r) { return ConvertVolume(Unit::Ml, Unit::FlOz, RehydrationWaterMl(r)); }

double NutrientTotal(BData& r, int method) {
    using namespace MeadField;
    // Both methods have their own fields, so the one not chosen shows 0 for its total and its
    // addition.
    if (r.GetInt(Method) != method) return 0;
    // The share scales the whole amount: at 50 percent a total of 12 g becomes 6 g, and one
    // addition 1.5 g.
    return r.GetDouble(SharePct) / 100 *
           MeadNutrientTotal(method, r.GetDouble(Og), r.GetDouble(Volume), r.GetInt(YeastFactor));
}
double TotalMethod0Of(BData& r) { return NutrientTotal(r, 0); }
double TotalMethod1Of(BData& r) { return NutrientTotal(r, 1); }
double AdditionMethod0Of(BData& r) { return TotalMethod0Of(r) * kAdditionShare; }
double AdditionMethod1Of(BData& r) { return TotalMethod1Of(r) * kAdditionShare; }

void RehydrationTextOf(BData& r, wxString& out) {
    // The resource text is itself the format string, so its placeholders must accept two
    // floating-point numbers, grams before millilitres.
    out = wxString::Format(ResourceValue(kRehydrationFormat), RehydrationNutrientOf(r), RehydrationWaterMl(r));
}

void NutrientTextOf(BData& r, wxString& out) {
    // The addition must come from the chosen method, since the other one's getter returns 0.
    const double grams = r.GetInt(MeadField::Method) == 1 ? AdditionMethod1Of(r) : AdditionMethod0Of(r);
    out = wxString::Format(ResourceValue(kAdditionFormat), grams);
}

// Pairs a field id with its getter so that the schema functions can declare similar fields in one
// loop.
struct Getter {
    int id;
    BFieldDoubleGetter get;
};
struct TextGetter {
    int id;
    BFieldStringGetter get;
};

void Grams(BSchema* s, int id) { s->SetUnitsText(id, "g", 1); }

// The ids handed to the templates, closed by a 0. They repeat the header's constants as plain
// numbers, so an id changed there must be changed here too.
const int kBacksweetenFields[] = {9833, 9834, 9837, 9835, 9836, 9838, 9839, 0};
const int kSulfiteFields[] = {9648, 9649, 9650, 9651, 9653, 9652, 9656, 0};
// The rehydration nutrient stands twice: the second entry shows it again beside its water.
const int kMeadFields[] = {9594, 9626, 9598, 9599, 9595, 9596, 9597, 9599,
                           9615, 9600, 9601, 9602, 9603, 9604, 9606, 9646, 0};
}  // namespace

// The argument is the position in the Agent choice list, so reordering that list means reordering
// these cases. Positions 2 and 5, and numbers outside the list, get 15.
double BacksweetenAgentContent(int agent) {
    switch (agent) {
        case 0: return 82.5;
        case 1: return 70;
        case 3: return 75;
        case 4: return 98;
        default: return 15;
    }
}

void CreateToolBacksweetenSchema(BDb* db) {
    using namespace BacksweetenField;
    auto* s = new BSchema(db, TypeId, "Tool.Backsweeten");
    BatchVolume(s, Volume);
    // The first entry spells out the pair type; the bare braces after it take the same type.
    for (auto [id, gravity] : {std::pair{Current, 1.015}, {Target, 1.025}}) {
        Stored(s, id, gravity);
        GravityUnits(s, id);
    }
    // The starting content belongs to agent 0, which is also the choice's default, so a new record
    // starts with a matching pair.
    Stored(s, Content, BacksweetenAgentContent(0));
    s->SetUnits(Content, UnitClass::Gravity, Unit::Brix, Unit::Brix, 1);
    s->AddChoice(Agent, "F_BT_AGENT", ResourceValues({9841, 9842, 9843, 9844, 9845, 9846}), 0);
    Computed(s, AgentVolume, AgentVolumeOf);
    VolumeUnits(s, AgentVolume, kVolumeOption);
    Computed(s, AgentWeight, AgentWeightOf);
    s->SetUnitOptions(AgentWeight, UnitClass::Weight, Unit::Oz, kWeightOption, 0);
    AddTemplates(s, {TypeId}, kBacksweetenFields);
}

void CreateToolSulfiteSchema(BDb* db) {
    using namespace SulfiteField;
    auto* s = new BSchema(db, TypeId, "Tool.Sulfite");
    BatchVolume(s, Volume);
    for (auto [id, value] : {std::pair{Ph, 3.4}, {FreeSo2, 0.0}, {TargetSo2, 30.0}}) {
        Stored(s, id, value);
        s->SetDecimals(id, 1);
    }
    for (auto [id, getter] : {Getter{SulfiteGrams, SulfiteGramsOf}, {SulfiteField::SorbateGrams, SorbateGramsOf},
                              {PhFreeSo2, FreeSo2OfPh}}) {
        Computed(s, id, getter);
        s->SetDecimals(id, 1);
    }
    AddTemplates(s, {TypeId}, kSulfiteFields);
}

void CreateToolMeadSchema(BDb* db) {
    using namespace MeadField;
    auto* s = new BSchema(db, TypeId, "Tool.Mead");
    Stored(s, Og, 1.09);
    GravityUnits(s, Og);
    BatchVolume(s, Volume);
    // The position in this list is the method number that NutrientTotal compares, so the order of
    // the two texts matters.
    s->AddChoice(Method, "F_MT_METHOD", ResourceValues({9607, 9608}), 0);
    // The chosen position, 0 to 2, is passed to MeadNutrientTotal as it is.
    s->AddChoice(YeastFactor, "F_MT_YEAST_FACTOR", ResourceValues({9609, 9610, 9611}), 0);
    Stored(s, DryYeast, 5);
    Grams(s, DryYeast);
    Computed(s, DryYeastNeeded, DryYeastNeededOf);
    Grams(s, DryYeastNeeded);
    Computed(s, RehydrationNutrient, RehydrationNutrientOf);
    Grams(s, RehydrationNutrient);
    Computed(s, RehydrationWater, RehydrationWaterOf);
    s->AddFlags(RehydrationWater, FieldWithUnits);
    // The rehydration water follows a unit option of its own, apart from the batch volume's.
    VolumeUnits(s, RehydrationWater, kRehydrationWaterOption);
    for (auto [id, getter] : {Getter{TotalMethod0, TotalMethod0Of}, {TotalMethod1, TotalMethod1Of},
                              {AdditionMethod1, AdditionMethod1Of}, {AdditionMethod0, AdditionMethod0Of}}) {
        Computed(s, id, getter);
        Grams(s, id);
    }
    // At the default of 100 percent the totals pass through unscaled.
    Stored(s, SharePct, 100);
    s->SetUnitsText(SharePct, "%", 2);
    s->SetDisplayWidth(SharePct, CharsWide(8));  // "100.00"
    for (auto [id, getter] : {TextGetter{RehydrationText, RehydrationTextOf}, {MeadField::NutrientText, NutrientTextOf}}) {
        s->AddComputedString(id, ResourceColumnName(id), getter, FieldSystem);
        s->SetDisplayWidth(id, CharsWide(kSentenceChars));
    }
    AddTemplates(s, {TypeId}, kMeadFields);
}
