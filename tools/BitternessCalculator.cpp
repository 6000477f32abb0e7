/*
 * Works out the bitterness of a list of hops held by one record, and declares the schema of that
 * record. Both totals are computed fields whose getters run the whole calculation over the linked
 * list. Reading a total therefore also rewrites the values stored on the hops, and the two totals
 * come from the same inputs.
 */
#include "tools/BitternessCalculator.h"

#include "brewing/DeclaredTemplates.h"
#include "brewing/HopsSchema.h"
#include "brewing/Kettlewise.h"
#include "brewing/RecordTypeText.h"
#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Failure.h"
#include "corekit/services/Units.h"
#include "recipe/RecipeBitterness.h"

using namespace BitternessField;

namespace {
constexpr const char* kSource = "KWTools";
constexpr int kGravityDecimals = 3;
constexpr int kVolumeOption = 7518;

double TotalIbuOf(BData& r) {
    double alphaUnits = 0;
    return CalcToolBitterness(r, alphaUnits);
}

double TotalAlphaUnitsOf(BData& r) {
    double alphaUnits = 0;
    CalcToolBitterness(r, alphaUnits);
    return alphaUnits;
}

// Zero ends the list. It holds the two volumes, gravity, model, hop list and both totals;
// UtilizationPct is declared in the schema but is not listed here.
const int kBitternessFields[] = {7727, 7728, 7729, 7730, 7733, 7731, 7732, 0};
}  // namespace

// Takes two passes because a hop's share needs the weight of the whole list first: amounts of 1
// and 3 give a weight of 4 and shares of 25 and 75. The alpha-unit total is cleared at once, so
// every early return leaves it at 0.
double CalcToolBitterness(BData& r, double& alphaUnits) {
    alphaUnits = 0;
    const BData hops(r.GetDb(), r.GetInt(Hops));
    if (!hops.IsTable()) {
        SAssert(false, kSource, 728, __DATE__);
        return 0;
    }
    const std::vector<int> items = hops.TableItems();
    double weight = 0;
    for (int handle : items) {
        BData hop(r.GetDb(), handle);
        hop.SetInt(HopsField::InRecipe, 1);
        weight += hop.GetDouble(HopsField::Amount);
    }
    // Guards the division by weight in the second pass.
    if (weight <= 0) return 0;
    const int model = r.GetInt(Model);
    const double gravity = r.GetDouble(Gravity), volume = r.GetDouble(Volume);
    const double utilization = r.GetDouble(UtilizationPct);
    double ibu = 0;
    for (int handle : items) {
        BData hop(r.GetDb(), handle);
        if (hop.GetSchemaId() != HopsField::TypeId) continue;
        const double hopIbu = CalcHopIbuForBoil(hop, false, model, gravity, volume, utilization);
        hop.SetDouble(HopsField::Ibu, hopIbu);
        hop.SetDouble(HopsField::Percent, hop.GetDouble(HopsField::Amount) * 100 / weight);
        alphaUnits += CalcHopAlphaUnits(hop);
        ibu += hopIbu;
    }
    return ibu;
}

void CreateToolBitternessSchema(BDb* db) {
    auto* s = new BSchema(db, TypeId, "Tool.Bitterness");
    s->AddDoubleRid(Gravity, 0, 1.048);
    s->SetUnits(Gravity, UnitClass::Gravity, Unit::SG, Unit::SG, kGravityDecimals);
    s->SetValidator(Gravity, Kettlewise::ValidateGravity);
    // Defaults are in US fluid ounces, 128 to the gallon: 640 is 5 gallons and 768 is 6.
    for (auto [id, flOz] : {std::pair{Volume, 640.0}, {SecondVolume, 768.0}}) {
        s->AddDoubleRid(id, 0, flOz);
        s->SetUnitOptions(id, UnitClass::Volume, Unit::FlOz, kVolumeOption, 0);
        s->SetValidator(id, Kettlewise::ValidateAmount);
    }
    s->AddDoubleRid(UtilizationPct, 0, 100);
    s->SetUnitsText(UtilizationPct, "%", 2);
    s->AddChoice(Model, "F_HB_FORMULA", ResourceValues({7739, 7740, 7741}), 0);
    s->AddComputedDoubleRid(TotalIbu, TotalIbuOf, FieldSystem);
    s->SetDecimals(TotalIbu, 1);
    s->AddComputedDoubleRid(TotalAlphaUnits, TotalAlphaUnitsOf, FieldSystem);
    s->SetDecimals(TotalAlphaUnits, 1);
    s->AddTableLink(Hops, "Hops", HopsItemType);
    s->SetDisplayWidth(Hops, CharsWide(70), LinesHigh(15));
    AddTemplates(s, {TypeId}, kBitternessFields);
}
