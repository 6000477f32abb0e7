// What the Grain record type computes: tag reading, phases, gravity points, computed fields.
#include "brewing/GrainRules.h"

#include <cmath>

#include "brewing/GenericFieldIds.h"
#include "brewing/GrainSchema.h"
#include "brewing/IngredientXmlWords.h"
#include "brewing/IngredientSchema.h"
#include "brewing/InventoryLookup.h"
#include "brewing/OptionIds.h"
#include "brewing/StoredUnits.h"
#include "corekit/data/BData.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/NumberFormat.h"

using namespace GrainField;

bool IsExtractLike(int type) { return type == GrainType::Extract || type == GrainType::Sugar || type == GrainType::DryExtract; }
bool IsFruitKind(int type) { return type >= GrainType::Fruit && type <= GrainType::Honey; }

namespace {
// Defined by exclusion, so a type number outside the known range also counts as mashed and has an
// efficiency applied to its points.
bool IsMashedOrUnknown(int type) { return !IsExtractLike(type) && !IsFruitKind(type); }

// Points per pound per gallon of sucrose at 100 % yield.
constexpr double kSucrosePpg = 46.0;

// Extract-like additions boiled for less than the whole boil; above 998 minutes reads as 998.
int LateBoilKey(double minutes) { return 5999 - std::min(static_cast<int>(minutes), 998); }

}  // namespace

double GrainJuiceDensity(const BData& grain) {
    const double density = ConvertGravity(Unit::Plato, Unit::SG, grain.GetDouble(Yield));
    return IsZero(density) ? 0.01 : density;
}

int GrainAmountUnit(BData& grain) {
    return grain.GetInt(Type) == GrainType::Juice ? Corekit::GetOptions().GetInt(OptionId::VolumeUnit) : 0;
}

double ConvertGrainAmount(BData& grain, int /*fieldId*/, int fromUnit, int toUnit, double value) {
    const bool fromWeight = GetUnitClass(fromUnit) == UnitClass::Weight;
    const bool toWeight = GetUnitClass(toUnit) == UnitClass::Weight;
    const bool fromVolume = GetUnitClass(fromUnit) == UnitClass::Volume;
    const bool toVolume = GetUnitClass(toUnit) == UnitClass::Volume;
    // Goes through kilograms and litres because a specific gravity is numerically kilograms per
    // litre: 1.05 kg at a density of 1.050 is 1 litre.
    if (fromWeight && toVolume)
        return ConvertVolume(Unit::L, toUnit, ConvertWeight(fromUnit, Unit::Kg, value) / GrainJuiceDensity(grain));
    if (fromVolume && toWeight)
        return ConvertWeight(Unit::Kg, toUnit, ConvertVolume(fromUnit, Unit::L, value) * GrainJuiceDensity(grain));
    // Units of the same class need no density.
    return ConvertUnits(fromUnit, toUnit, value);
}

// The yield in percent of sucrose shown as the potential gravity of the grain.
double ConvertYieldToPotential(BData& /*grain*/, int /*fieldId*/, int fromUnit, int toUnit, double value) {
    // A yield of 75 % gives 1 + 75 x 46 / 100 / 1000 = 1.0345; the next line is the exact inverse,
    // so 1.0345 leads back to 75.
    if (toUnit == Unit::SG && fromUnit != Unit::SG) return 1.0 + value * kSucrosePpg / 100.0 / 1000.0;
    if (fromUnit == Unit::SG && toUnit != Unit::SG) return (value - 1.0) * 1000.0 * 100.0 / kSucrosePpg;
    return value;
}

bool ReadGrainXmlTag(BData& grain, const wxString& tag, const wxString& text, bool /*topLevel*/) {
    const wxString name = tag.Lower();
    if (name == "name") {
        grain.SetString(Name, text);
    } else if (name == "version") {
    } else if (name == "amount") {
        // The element holds kilograms while the field is stored in ounces, so 1 kg is kept as
        // about 35.27.
        grain.SetDouble(Amount, ConvertWeight(Unit::Kg, Unit::Oz, XmlNumber(text)));
    } else if (name == "type") {
        // The words stand in the order of GrainType 0 to 4 and must stay in that order.
        SetChoiceFromWord(grain, Type, text, {"grain", "extract", "sugar", "adjunct", "dry extract"});
    } else if (name == "recommend_mash") {
        grain.SetInt(RecommendMash, IsTrueWord(text) ? 1 : 0);
    } else if (name == "add_after_boil") {
        // Any letter case counts, as for RECOMMEND_MASH: other programs write "TRUE".
        const bool after = IsTrueWord(text);
        grain.SetInt(AddAfterBoil, after ? 1 : 0);
        // FixGrainAfterRead chooses the phase again from the flag and the type, unless the grain
        // is in a recipe or its phase is already settled.
        grain.SetInt(GrainField::GrainPhase, after ? GrainPhase::Secondary : GrainPhase::Mash);
    } else {
        return false;
    }
    return true;
}

void FixGrainAfterRead(BData& grain) {
    // Stands before the early return, so acid malts inside recipes get the 2 percent default too.
    // A content that is already set is kept.
    if (grain.GetInt(IsAcidMalt) && IsZero(grain.GetDouble(AcidContent))) grain.SetDouble(AcidContent, 2.0);
    // A grain in a recipe keeps its phase, and the settled flag limits the choice below to one
    // time, so a phase set later is not overwritten.
    if (grain.GetInt(InRecipe) || grain.GetInt(PhaseSettled)) return;
    grain.SetInt(PhaseSettled, 1);
    const int type = grain.GetInt(Type);
    int phase = GrainPhase::Mash;
    // The after-boil flag is tested before the type: a flagged extract goes to the primary, not to
    // the boil. Grain, adjunct and unknown types without the flag keep the mash.
    if (grain.GetInt(AddAfterBoil) || IsFruitKind(type))
        phase = GrainPhase::Primary;
    else if (IsExtractLike(type))
        phase = GrainPhase::Boil;
    grain.SetInt(GrainField::GrainPhase, phase);
}

void FixGrainPhases(BData& table) {
    for (int i = 0; i < table.TableSize(); ++i) {
        BData item(table.GetDb(), table.TableGetAt(i));
        // Items of other record types in the table are passed over, since the fix-up reads Grain
        // fields.
        if (item.GetSchemaId() == TypeId) FixGrainAfterRead(item);
    }
}

void SetGrainPhase(BData& grain, int recipeType) {
    // Set before the type check, so even a grain of unknown type, whose phase stays as it is, is
    // no longer changed by FixGrainAfterRead.
    grain.SetInt(PhaseSettled, 1);
    const int type = grain.GetInt(Type);
    if (type < 0 || type > GrainType::Honey) return;
    // The flag moves extracts from the boil and fruit from the secondary to the primary; mashed
    // types ignore it. Cider, mead and wine recipes (3 to 5) put fruit in the primary as well, and
    // like extract recipes (0) they steep grain instead of mashing it. Unflagged honey thus goes
    // to the secondary in an all grain recipe (2) but to the primary in a mead (4).
    const bool afterBoil = grain.GetInt(AddAfterBoil) != 0;
    int phase;
    if (IsExtractLike(type))
        phase = afterBoil ? GrainPhase::Primary : GrainPhase::Boil;
    else if (IsFruitKind(type))
        phase = afterBoil || (recipeType >= 3 && recipeType <= 5) ? GrainPhase::Primary : GrainPhase::Secondary;
    else
        phase = recipeType == 0 || (recipeType >= 3 && recipeType <= 5) ? GrainPhase::Steep : GrainPhase::Mash;
    grain.SetInt(GrainField::GrainPhase, phase);
}

double GrainGravityPoints(const BData& grain, double efficiencyPct) {
    // Ounces / 16 gives pounds: 160 oz at 75 % yield is 10 x 75 x 46 / 100 = 345 points, before
    // any efficiency.
    const double base = grain.GetDouble(Amount) / 16.0 * grain.GetDouble(Yield) * kSucrosePpg / 100.0;
    if (!IsMashedOrUnknown(grain.GetInt(Type))) return base;
    const int phase = grain.GetInt(GrainField::GrainPhase);
    // Only mash and sparge grains use the caller's efficiency; in any other phase the steeping
    // option replaces it. At 70 %, 345 points become 241.5.
    const double efficiency = phase == GrainPhase::Mash || phase == GrainPhase::Sparge
                                  ? efficiencyPct
                                  : Corekit::GetOptions().GetDouble(OptionId::SteepEfficiency);
    return base * efficiency / 100.0;
}

double GrainFinalGravityPoints(const BData& grain, double efficiencyPct, double attenuationPct) {
    const double points = GrainGravityPoints(grain, efficiencyPct);
    // Tested before the type, so an unfermentable sugar keeps all its points.
    if (grain.GetInt(Unfermentable)) return points;
    const int type = grain.GetInt(Type);
    // Negative because alcohol is lighter than water: 100 points of sugar end at -23.1, and fruit
    // kinds at -5. Neither uses the attenuation passed in; the remaining types do, leaving 25 of
    // 100 points at 75 %.
    if (type == GrainType::Sugar) return points * -0.231;
    if (IsFruitKind(type)) return points * -0.05;
    return points * (1.0 - attenuationPct / 100.0);
}

int GrainIsAcidMalt(BData& grain) {
    if (grain.GetInt(Type) != GrainType::Grain) return 0;
    const wxString name = grain.GetStringValue(Name);
    const wxString local = ResourceValue(9722);
    // The emptiness test is needed because every string contains the empty one, which would turn
    // each grain into an acid malt. The comparison is case-sensitive.
    return name.Contains("Acid Malt") || name.Contains("Acidulated") || (!local.empty() && name.Contains(local));
}

double GrainVolume(BData& grain) {
    const double kg = StoredUnits::KgFromOz(grain.GetDouble(Amount));
    // For grain the option is litres per kilogram, hence the product; all other types divide their
    // weight by the density derived from the yield.
    const double litres = grain.GetInt(Type) == GrainType::Grain
                              ? Corekit::GetOptions().GetDouble(OptionId::MashGrainVolume) * kg
                              : kg / GrainJuiceDensity(grain);
    return StoredUnits::FlOzFromLitres(litres);
}

// The keys follow brewing order, which the phase numbers do not: Sparge is 8 but sorts between
// steep and boil.
int GrainPhaseKey(BData& grain) {
    switch (grain.GetInt(GrainField::GrainPhase)) {
        case GrainPhase::Steep: return 3500;
        case GrainPhase::Sparge: return 3750;
        case GrainPhase::Boil: {
            const double minutes = grain.GetDouble(LateBoilMinutes);
            // 60 minutes gives 5939 and 15 gives 5984, so longer boils sort first. The cap at 998
            // keeps the key at 5001 or more, after the additions that boil throughout (5000).
            return IsExtractLike(grain.GetInt(Type)) && minutes > 0 ? LateBoilKey(minutes) : 5000;
        }
        case GrainPhase::AfterBoil: return 6000;
        case GrainPhase::Primary: return 7000;
        case GrainPhase::Secondary: return 8000;
        case GrainPhase::ThirdStage: return 9000;
        case GrainPhase::Bottling: return 10000;
        // Covers the mash and any unknown phase number.
        default: return 3000;
    }
}

void GrainTipText(BData& grain, wxString& out) { NameKindNotesTip(grain, Name, Colour, Notes, out); }

void GrainLongName(BData& grain, wxString& out) {
    out = grain.GetStringValue(Name) + " ";
    // The mash is the unmarked case; any other phase is shown in brackets.
    if (grain.GetInt(GrainField::GrainPhase) != GrainPhase::Mash) {
        wxString phase;
        grain.ToString(GrainField::GrainPhase, phase, 0);
        out << "[" << phase << "] ";
    }
    const int type = grain.GetInt(Type);
    // Depends on type and minutes alone, so the boil time appears whatever the phase is.
    if (IsExtractLike(type) && grain.GetDouble(LateBoilMinutes) > 0) {
        wxString minutes;
        grain.ToString(LateBoilMinutes, minutes, TextWithUnits);
        out << "[" << ResourceValue(6724) << " " << minutes << "]";
    }
    if (!IsFruitKind(type)) {
        wxString colour;
        grain.ToString(Colour, colour, TextWithUnits);
        out << "(" << colour << ")";
    }
}

int GrainIcon(BData& grain) {
    switch (grain.GetInt(Type)) {
        case GrainType::Extract: return 7441;
        case GrainType::Sugar:
        case GrainType::Adjunct:
        case GrainType::DryExtract: return 7440;
        case GrainType::Fruit: return 9482;
        case GrainType::Juice: return 9483;
        case GrainType::Honey: return 9645;
        // Grain and unknown types use the record type's own id as the icon.
        default: return TypeId;
    }
}

// Amount is stored in ounces and price per ounce, so the product needs no conversion whatever
// units the user sees.
double GrainCost(BData& grain) { return grain.GetDouble(Amount) * grain.GetDouble(Price); }
double GrainInventoryValue(BData& grain) { return grain.GetDouble(Inventory) * grain.GetDouble(Price); }
double GrainLibraryInventory(BData& grain) { return GetInventoryAmount(grain.GetDb(), TypeId, grain); }
