// What the Yeast record type computes: tag reading, the after-read fix-up, viability.
#include "brewing/YeastRules.h"

#include <algorithm>
#include <cmath>

#include "brewing/IngredientSchema.h"
#include "brewing/IngredientXmlWords.h"
#include "brewing/InventoryLookup.h"
#include "brewing/OptionIds.h"
#include "brewing/YeastSchema.h"
#include "corekit/data/BData.h"
#include "corekit/services/Clock.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "corekit/services/Units.h"

using namespace YeastField;

namespace {
// Must equal the Tolerance default in CreateYeastSchema, as the fix-up finds an untouched
// tolerance by exact comparison with this number.
constexpr double kDefaultTolerance = 10.0;
constexpr double kMinimumViability = 5.0;

// The comparison ignores case but needs the whole name, so a longer laboratory name that merely
// contains this one does not count.
bool IsWhiteLabs(const BData& yeast) { return yeast.GetStringValue(Laboratory).IsSameAs("White Labs", false); }

// Percent lost per 30 days. From 100 % alive, 60 days leave 81 % at a loss of 10 and 62.41 % at
// 21.
double LiquidLoss(const BData& yeast) { return IsWhiteLabs(yeast) ? 10.0 : 21.0; }
}  // namespace

bool ReadYeastXmlTag(BData& yeast, const wxString& tag, const wxString& text, bool /*topLevel*/) {
    // Tags are lowered first, so the names below must be written in lower case to match.
    const wxString name = tag.Lower();
    if (name == "name") {
        yeast.SetString(Name, text);
    } else if (name == "version" || name == "amount_is_weight") {
    } else if (name == "amount") {
        // The amount goes into Volume, not Packages: 0.05 litres is stored as about 1.69 fl oz.
        yeast.SetDouble(Volume, ConvertVolume(Unit::L, Unit::FlOz, XmlNumber(text)));
    } else if (name == "min_temperature" || name == "max_temperature") {
        const int field = name == "min_temperature" ? MinTemp : MaxTemp;
        yeast.SetDouble(field, ConvertTemperature(Unit::C, Unit::F, XmlNumber(text)));
    } else if (name == "attenuation") {
        // One figure becomes a range of two points either side: 75 gives 73 and 77, which
        // YeastAttenuation averages back to 75.
        const double attenuation = XmlNumber(text);
        yeast.SetDouble(MinAttenuation, attenuation - 2);
        yeast.SetDouble(MaxAttenuation, attenuation + 2);
    } else if (name == "type") {
        // The words stand in the order of the Type codes in YeastSchema.h, ale 0 to wheat 4; keep
        // both in step.
        SetChoiceFromWord(yeast, Type, text, {"ale", "lager", "wine", "champagne", "wheat"});
    } else if (name == "form") {
        SetChoiceFromWord(yeast, Form, text, {"liquid", "dry", "slant", "culture"});
    } else if (name == "flocculation") {
        SetChoiceFromWord(yeast, Flocculation, text, {"low", "medium", "high", "very high"});
    } else if (name == "add_to_secondary") {
        yeast.SetInt(AddToSecondary, IsTrueWord(text) ? 1 : 0);
    } else {
        // Tells the caller the tag was not taken; "laboratory" and "product_id", for example, end
        // here.
        return false;
    }
    // "version" and "amount_is_weight" also arrive here: they count as taken though nothing is
    // stored.
    return true;
}

void FixYeastAfterRead(BData& yeast) {
    // Negative means unset, so a stored 0 is kept as a real rate. The form and laboratory must
    // already be in the record, because they choose the figure.
    if (yeast.GetDouble(MonthlyLoss) < 0) {
        const int form = yeast.GetInt(Form);
        yeast.SetDouble(MonthlyLoss, form == YeastForm::Dry       ? 1.66
                                     : form == YeastForm::Culture ? 50.0
                                                                  : LiquidLoss(yeast));
    }
    // Kept as it always was, after every read (own files too): stored files rely on a wine or
    // champagne yeast whose tolerance reads exactly 10 becoming 15 or 18.
    if (yeast.GetDouble(Tolerance) == kDefaultTolerance) {
        // Once raised to 15 or 18, the tolerance no longer equals the default, so running the
        // fix-up again changes nothing.
        if (yeast.GetInt(Type) == 2) yeast.SetDouble(Tolerance, 15.0);
        if (yeast.GetInt(Type) == 3) yeast.SetDouble(Tolerance, 18.0);
    }
}

// Overwrites both fields without looking at their old values, so figures typed by hand are lost
// when this runs.
void ApplyYeastForm(BData& yeast) {
    switch (yeast.GetInt(Form)) {
        case YeastForm::Dry:
            yeast.SetDouble(CellsPerPackage, 200);
            yeast.SetDouble(MonthlyLoss, 1.66);
            break;
        case YeastForm::Slant:
            yeast.SetDouble(CellsPerPackage, 0.1);
            yeast.SetDouble(MonthlyLoss, 21);
            break;
        case YeastForm::Culture:
            yeast.SetDouble(CellsPerPackage, 100);
            yeast.SetDouble(MonthlyLoss, 50);
            break;
        default:
            yeast.SetDouble(CellsPerPackage, 100);
            yeast.SetDouble(MonthlyLoss, LiquidLoss(yeast));
            break;
    }
}

int YeastPhaseKey(BData& yeast) { return yeast.GetInt(AddToSecondary) ? 8000 : 7000; }
// Price is per package, so two packages at 7 cost 14; Volume plays no part.
double YeastCost(BData& yeast) { return yeast.GetDouble(Price) * yeast.GetDouble(Packages); }
double YeastInventoryValue(BData& yeast) { return yeast.GetDouble(Inventory) * yeast.GetDouble(Price); }
double YeastLibraryInventory(BData& yeast) { return GetInventoryAmount(yeast.GetDb(), TypeId, yeast); }
double YeastAttenuation(BData& yeast) { return (yeast.GetDouble(MinAttenuation) + yeast.GetDouble(MaxAttenuation)) / 2; }
double YeastTime(BData& /*yeast*/) { return 0.0; }

// Reading the viability writes the monthly loss when it is still unset (negative): the
// after-read fix-up fills it, as a read from a file would have.
double YeastViabilityPct(BData& yeast) {
    const BData& options = Corekit::GetOptions();
    const int form = yeast.GetInt(Form);
    // The starting viability comes from the user's options; slants share the liquid figure.
    const double initial = options.GetDouble(form == YeastForm::Culture ? OptionId::CultureViability
                                             : form == YeastForm::Dry   ? OptionId::DryYeastViability
                                                                        : OptionId::LiquidYeastViability);
    // Must come before the loss is read below, or the unset -1 would count as a gain. The call may
    // also raise the tolerance of a wine or champagne yeast.
    if (yeast.GetDouble(MonthlyLoss) < 0) FixYeastAfterRead(yeast);
    const double loss = yeast.GetDouble(MonthlyLoss);

    // Outside a recipe the yeast ages up to the present; in a recipe its own reference date takes
    // over.
    int64_t reference = NowMs();
    if (yeast.GetInt(InRecipe)) yeast.GetDate(ReferenceDate, reference);
    int64_t made = 0;
    yeast.GetDate(ManufactureDate, made);
    return StoredYeastViabilityPct(initial, loss, made, reference);
}

double StoredYeastViabilityPct(double initialPct, double lossPer30DaysPct, int64_t madeMs, int64_t nowMs) {
    // A manufacture date in the future counts as fresh, which also keeps the age below from going
    // negative.
    if (nowMs < madeMs) return initialPct;
    const int64_t minutes = (nowMs - madeMs) / 60000;
    if (minutes < 1440) return initialPct;
    // The inner division is between integers and drops part days, while 30.0 keeps part months: 45
    // days and 6 hours count as 45 days, or 1.5 months.
    const double months = static_cast<double>(minutes / 1440) / 30.0;
    // A loss of 100 % or more a month leaves nothing alive after a month: the base is held at 0
    // so that the result is the floor rather than the power of a negative number.
    const double base = std::max(0.0, (100.0 - lossPer30DaysPct) / 100.0);
    // A loss of 50 over 150 days gives 100 * 0.5^5 = 3.125, which is lifted to 5. The age is at
    // least one day here, so a base of 0 yields 0 and not 1.
    return std::max(kMinimumViability, initialPct * std::pow(base, months));
}

double ViableCellsFunc(BData& yeast) {
    const double cells = yeast.GetDouble(CellsPerPackage);
    // Viability is itself computed by YeastViabilityPct, so reading the viable cells can also fill
    // in an unset monthly loss. With 200 cells at 80 % the result is 160.
    const double viability = yeast.GetDouble(Viability);
    SLog(L"ViableCellsFunc: cells=%g viabilityPct=%g", cells, viability);
    return cells * viability / 100.0;
}

void YeastTipText(BData& yeast, wxString& out) { NameKindNotesTip(yeast, Name, ProductId, Notes, out); }

void YeastLongName(BData& yeast, wxString& out) {
    out = yeast.GetStringValue(Name);
    const wxString lab = yeast.GetStringValue(Laboratory);
    // The product id appears only along with a laboratory; without one, both are left out.
    if (!lab.empty()) out << " (" << lab << " #" << yeast.GetStringValue(ProductId) << ")";
    if (yeast.GetDouble(Volume) > 0) {
        wxString volume;
        yeast.ToString(Volume, volume, TextWithUnits);
        out << " [" << volume << "]";
    }
    if (yeast.GetInt(AddToSecondary) > 0) out << " " << ResourceValue(6727);
}

void YeastTypeText(BData& /*yeast*/, wxString& out) { out = ResourceValue(6725); }
// Fits the "amount" alias, which gives Volume in litres and not a weight.
void YeastAmountIsWeight(BData& /*yeast*/, wxString& out) { out = "FALSE"; }
