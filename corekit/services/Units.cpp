/*
 * Converts quantities between units and looks up a unit's name, class and default decimals in one
 * table indexed by unit code. ConvertUnits is the general entry: it handles the pairs that cross
 * classes itself, then uses the class of both codes to pick a converter for one kind of quantity.
 * Most of those converters go through a pivot unit (US gallons, kPa, hours, Celsius), with direct
 * formulas for some pairs that must keep their own constant. A pair with no conversion returns the
 * value unchanged, so a caller can't tell that from a real result. The only shared state is the
 * decimals registry, which GetUnitDecimals reads.
 */
#include "corekit/services/Units.h"

#include <algorithm>
#include <unordered_map>

#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"

namespace {
struct UnitInfo {
    const wchar_t* name;
    int decimals;
    int unitClass;
};

using namespace UnitClass;
// The position in this table is the unit code, so a new row must sit exactly where its constant in
// Unit says. Oz (9) is classed as a weight and FlOz (39) as a volume, which decides how
// ConvertUnits reads each of them.
constexpr UnitInfo kUnits[Unit::Count] = {
    {L"", 0, None},          {L"C", 1, Temperature},     {L"F", 1, Temperature},  {L"SG", 3, Gravity},
    {L"Plato", 2, Gravity},  {L"PSI", 2, Pressure},      {L"KPA", 1, Pressure},   {L"kg", 2, Weight},
    {L"lb", 2, Weight},      {L"oz", 2, Weight},         {L"g", 1, Weight},       {L"Cup", 2, Volume},
    {L"pt", 2, Volume},      {L"qt", 2, Volume},         {L"gal", 2, Volume},     {L"ml", 1, Volume},
    {L"L", 2, Volume},       {L"12 oz", 2, Volume},      {L"mins", 0, Time},      {L"hours", 0, Time},
    {L"days", 0, Time},      {L"weeks", 0, Time},        {L"months", 0, Time},    {L"Imp oz", 2, Volume},
    {L"Imp pt", 2, Volume},  {L"Imp qt", 2, Volume},     {L"Imp gal", 2, Volume}, {L"Imp Barrel", 2, Volume},
    {L"Barrel", 2, Volume},  {L"SRM", 1, Colour},        {L"EBC", 1, Colour},     {L"Brix", 2, Gravity},
    {L"RI", 4, Refraction},  {L"mg", 0, Weight},         {L"tsp", 2, Volume},     {L"tbsp", 2, Volume},
    {L"22 oz", 2, Volume},   {L"bar", 2, Pressure},      {L"atm", 2, Pressure},   {L"fl oz", 2, Volume},
    {L"K", 2, Temperature},  {L"pkg", 0, Weight},        {L"100g", 2, Weight},    {L"375 ml", 2, Volume},
    {L"750 ml", 2, Volume},  {L"ft", 1, Length},         {L"m", 1, Length},
};

// Guards each table lookup. Unit-choice option ids (50 and up) fail here too, so they must be
// resolved to a unit code before any conversion.
bool IsUnitCode(int code) { return code >= 0 && code < Unit::Count; }

constexpr double kKgPerLb = 0.453592;
// Not the exact reciprocal of kKgPerLb: 1 lb taken to kg and back comes out as about 0.9999994.
constexpr double kLbPerKg = 2.204623;
constexpr double kGramsPerOz = 28.349523125;
constexpr double kMlPerFlOz = 29.57352956;
constexpr double kMlPerFlOzDirect = 29.5737;  // the one direct fl oz -> ml path
constexpr double kUsGalPerImpGal = 1.20095;
constexpr double kFlOzPerUsGal = 128;
constexpr double kKpaPerPsi = 6.8947625;
constexpr double kKpaPerPsiDirect = 6.8947624;  // PSI -> KPA alone
constexpr double kEbcPerSrm = 1.97;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kCelsiusZeroInKelvin = 273.15;

// Pkg is left out although the table classes it as a weight: a package has no fixed mass, so
// ConvertWeight hands its value back unchanged.
bool IsWeight(int code) {
    using namespace Unit;
    return code == Kg || code == Lb || code == Oz || code == G || code == Mg || code == HundredGrams;
}

bool IsFluidOunce(int code) { return code == Unit::Oz || code == Unit::FlOz; }

// The volume units ConvertVolume knows besides US gallons themselves.
bool IsVolume(int code) {
    using namespace Unit;
    switch (code) {
        case Oz: case FlOz: case Cup: case Pt: case Qt: case Gal: case Ml: case L: case Can12Oz:
        case ImpOz: case ImpPt: case ImpQt: case ImpGal: case ImpBarrel: case Barrel:
        case Tsp: case Tbsp: case Bottle22Oz: case Bottle375Ml: case Bottle750Ml:
            return true;
        default:
            return false;
    }
}

// First half of the volume pivot. There are 128 fl oz, 16 cups or 768 teaspoons in a US gallon,
// and imperial units first become imperial gallons, then are multiplied by 1.20095. Each case
// needs its counterpart in FromUsGallons, or a conversion there and back will not return to its
// start.
double ToUsGallons(int from, double x) {
    using namespace Unit;
    switch (from) {
        case Oz: case FlOz: return x / kFlOzPerUsGal;
        case Cup: return x * 0.0625;
        case Pt: return x * 0.125;
        case Qt: return x * 0.25;
        case Gal: return x;
        case Ml: return x / kMlPerFlOz / kFlOzPerUsGal;
        case L: return x * 1000 / kMlPerFlOz / kFlOzPerUsGal;
        case Can12Oz: return x / 10.666666666666666;
        case ImpOz: return x * kUsGalPerImpGal / 160;
        case ImpPt: return x * kUsGalPerImpGal * 0.125;
        case ImpQt: return x * kUsGalPerImpGal * 0.25;
        case ImpGal: return x * kUsGalPerImpGal;
        case ImpBarrel: return x * 36 * kUsGalPerImpGal;
        case Barrel: return x * 31;
        case Tsp: return x / 768;
        case Tbsp: return x / 256;
        case Bottle22Oz: return x * 22 / 128;
        // Bottles are counted in litres and sent through the L case, so 2 bottles of 375 ml are
        // 0.75 L.
        case Bottle375Ml: return ToUsGallons(L, x * 0.375);
        case Bottle750Ml: return ToUsGallons(L, x * 0.75);
        default: return x;
    }
}

double FromUsGallons(int to, double x) {
    using namespace Unit;
    switch (to) {
        case Oz: case FlOz: return x * kFlOzPerUsGal;
        case Cup: return x * 16;
        case Pt: return x * 8;
        case Qt: return x * 4;
        case Ml: return x * kFlOzPerUsGal * kMlPerFlOz;
        case L: return x * kFlOzPerUsGal * kMlPerFlOz / 1000;
        case Can12Oz: return x * 10.666666666666666;
        case ImpOz: return x * 160 / kUsGalPerImpGal;
        case ImpPt: return x * 8 / kUsGalPerImpGal;
        case ImpQt: return x * 4 / kUsGalPerImpGal;
        case ImpGal: return x / kUsGalPerImpGal;
        // 43.2342 is 36 imperial gallons times kUsGalPerImpGal, multiplied out; it has to change
        // together with that constant.
        case ImpBarrel: return x / 43.2342;
        case Barrel: return x / 31;
        case Tsp: return x * 6 * 128;
        case Tbsp: return x * 2 * 128;
        case Bottle22Oz: return x * 128 / 22;
        case Bottle375Ml: return x * kFlOzPerUsGal * kMlPerFlOz / 375;
        case Bottle750Ml: return x * kFlOzPerUsGal * kMlPerFlOz / 750;
        default: return x;
    }
}

// 10 Plato gives 10 / (258.6 - 8.78) + 1, about 1.040.
double PlatoToSG(double plato) { return plato / (258.6 - 227.1 * plato / 258.6) + 1; }
double BrixToSG(double brix) { return brix / (258.6 - 227.1 * brix / 258.2) + 1; }
double SGToBrix(double sg) { return ((182.4601 * sg - 775.6821) * sg + 1262.7794) * sg - 669.5622; }
// BrixToSG solved for Brix: with g = SG - 1 and g = b / (258.6 - 227.1 b / 258.2), b = 258.6 g /
// (1 + 227.1 g / 258.2), rising with g over every gravity a brewer types.
double BrixShownAsSG(double sg) {
    // For 1.040 this is 10.344 / 1.0352, about 9.99 Brix, which BrixToSG turns back into 1.040.
    // The constants must stay equal to those in BrixToSG.
    const double points = sg - 1;
    return 258.6 * points / (1 + 227.1 * points / 258.2);
}

// A gravity typed without its decimal point: 1050, 105 and 10.5 all mean 1.050.
double RestoreGravityPoint(double sg) {
    // Tested from the largest down, and each limit is 0.88 times its divisor, so a scaled result
    // is always above 0.88. Values up to 8.8 are taken as already having their point.
    if (sg > 880) return sg / 1000;
    if (sg > 88) return sg / 100;
    if (sg > 8.8) return sg / 10;
    return sg;
}

// The default case is kPa itself. PSI to KPA does not come through here, because ConvertPressure
// answers that pair first with its own constant.
double ToKpa(int from, double x) {
    switch (from) {
        case Unit::PSI: return x * kKpaPerPsi;
        case Unit::Bar: return x * 100;
        case Unit::Atm: return x * 101.325;
        default: return x;
    }
}

double FromKpa(int to, double x) {
    switch (to) {
        case Unit::PSI: return x / kKpaPerPsi;
        case Unit::Bar: return x / 100;
        case Unit::Atm: return x / 101.325;
        default: return x;
    }
}

double TimeToHours(int from, double x) {
    switch (from) {
        case Unit::Mins: return x / 60;
        case Unit::Days: return x * 24;
        case Unit::Weeks: return x * 7 * 24;
        // A month counts as 30 days, which is where the 720 hours in HoursToTime and the 43200
        // minutes in ConvertTime come from.
        case Unit::Months: return x * 30 * 24;
        default: return x;
    }
}

double HoursToTime(int to, double hours) {
    switch (to) {
        case Unit::Mins: return hours * 60;
        case Unit::Days: return hours / 24;
        case Unit::Weeks: return hours / 168;
        case Unit::Months: return hours / 720;
        default: return hours;
    }
}

double WeightToKg(int from, double x) {
    using namespace Unit;
    switch (from) {
        case Lb: return x * kKgPerLb;
        // Goes by way of the pound (16 oz each), not through kGramsPerOz, so the result differs
        // slightly from the direct ounce to gram factor in ConvertWeight.
        case Oz: return x * 0.0625 * kKgPerLb;
        case G: return x / 1000;
        case Mg: return x / 1000000;
        case HundredGrams: return x * 100 / 1000;
        default: return x;
    }
}

double KgToWeight(int to, double kg) {
    using namespace Unit;
    switch (to) {
        case Lb: return kg * kLbPerKg;
        case Oz: return kg * kLbPerKg * 16;
        case G: return kg * 1000;
        case Mg: return kg * 1000000;
        case HundredGrams: return kg * 10;
        default: return kg;
    }
}

double ConvertLength(int from, int to, double x) {
    if (from == Unit::Ft && to == Unit::M) return x * kMetresPerFoot;
    if (from == Unit::M && to == Unit::Ft) return x / kMetresPerFoot;
    return x;
}

std::unordered_map<int, int>& DecimalsRegistry() {
    // Created on first use, so it can be filled whatever the order in which static objects start
    // up. Nothing locks it.
    static std::unordered_map<int, int> registry;
    return registry;
}
}  // namespace

const wchar_t* GetUnitName(int code) { return IsUnitCode(code) ? kUnits[code].name : L""; }
int GetUnitDefaultDecimals(int code) { return IsUnitCode(code) ? kUnits[code].decimals : 0; }
int GetUnitClass(int code) { return IsUnitCode(code) ? kUnits[code].unitClass : 0; }

double ConvertWeight(int from, int to, double x) {
    using namespace Unit;
    // After this check both codes are among the six of IsWeight and differ, so each inner default
    // below can only mean HundredGrams. A new weight unit would fall into those defaults unless it
    // gets its own cases.
    if (from == to || !IsWeight(from) || !IsWeight(to)) return x;
    switch (from) {
        case Kg:
            return KgToWeight(to, x);
        case Lb:
            switch (to) {
                case Kg: return x * kKgPerLb;
                case Oz: return x * 16;
                case G: return x * kKgPerLb * 1000;
                case Mg: return x * kKgPerLb * 1000000;
                // 1 lb is 0.453592 kg, hence 4.53592 units of 100 g.
                default: return x * kKgPerLb * 10;
            }
        case Oz:
            switch (to) {
                case Kg: return x * 0.0625 * kKgPerLb;
                case Lb: return x * 0.0625;
                case G: return x * kGramsPerOz;
                case Mg: return x * 0.0625 * kKgPerLb * 1000000;
                default: return x * kGramsPerOz / 100;
            }
        case G:
            switch (to) {
                case Kg: return x / 1000;
                case Lb: return x / 1000 * kLbPerKg;
                case Oz: return x / kGramsPerOz;
                case Mg: return x * 1000;
                default: return x / 100;
            }
        case Mg:
            switch (to) {
                case Kg: return x / 1000000;
                case Lb: return x / 1000000 * kLbPerKg;
                case Oz: return x / 1000 / kGramsPerOz;
                case G: return x / 1000;
                default: return x / 100000;
            }
        default:  // 100g: as grams
            // 2 units of 100 g to ounces become 200 g, then 200 / 28.3495, about 7.05. The
            // recursion goes one level deep, since it restarts from G.
            return to == G ? x * 100 : ConvertWeight(G, to, x * 100);
    }
}

double ConvertVolume(int from, int to, double x) {
    if (from == to || !IsVolume(from) || !IsVolume(to)) return x;
    // Must come before the pivot, which would use the other constant: 16 fl oz give 473.1792 ml
    // here but about 473.1765 ml by way of gallons.
    if (IsFluidOunce(from) && to == Unit::Ml) return x * kMlPerFlOzDirect;
    if (from == Unit::Ml && to == Unit::L) return x / 1000;
    if (from == Unit::L && to == Unit::Ml) return x * 1000;
    // 12 fl oz to cups: 12 / 128 = 0.09375 gallons, times 16 = 1.5.
    return FromUsGallons(to, ToUsGallons(from, x));
}

double ConvertTemperature(int from, int to, double x) {
    auto known = [](int code) { return code == Unit::C || code == Unit::F || code == Unit::K; };
    if (from == to || !known(from) || !known(to)) return x;
    // Kelvin is turned into Celsius first, so the formulas below only have to know C and F. 300 K
    // to F becomes 26.85 C, then 80.33 F.
    if (from == Unit::K) {
        x -= kCelsiusZeroInKelvin;
        from = Unit::C;
    }
    // The inner call targets C, so it can't come back to this line. 212 F becomes 100 C, then
    // 373.15 K.
    if (to == Unit::K) return ConvertTemperature(from, Unit::C, x) + kCelsiusZeroInKelvin;
    if (from == Unit::F && to == Unit::C) return (x - 32) * 0.5555555555555556;
    if (from == Unit::C && to == Unit::F) return x * 9 / 5 + 32;
    return x;
}

// Expects a gravity with its decimal point in place, as 1.050, which gives about 12.39;
// ConvertGravity restores the point before calling it.
double PlatoFromSG(double sg) { return 135.997 * sg * sg * sg - 630.272 * sg * sg + 1111.14 * sg - 616.868; }

double ConvertGravity(int from, int to, double x) {
    auto known = [](int code) { return code == Unit::SG || code == Unit::Plato || code == Unit::Brix; };
    if (from == to || !known(from) || !known(to)) return x;
    switch (from) {
        case Unit::SG:
            x = RestoreGravityPoint(x);
            return to == Unit::Plato ? PlatoFromSG(x) : SGToBrix(x);
        case Unit::Plato:
            // Plato and Brix have no direct formula between them, so either one passes through SG
            // to reach the other.
            return to == Unit::SG ? PlatoToSG(x) : SGToBrix(PlatoToSG(x));
        default:  // Brix
            return to == Unit::SG ? BrixToSG(x) : PlatoFromSG(BrixToSG(x));
    }
}

double ConvertTypedUnits(int from, int to, double x) {
    // Only this pair leaves the path of ConvertUnits, and the decimal point is restored first
    // because BrixShownAsSG works on SG - 1.
    if (from == Unit::SG && to == Unit::Brix) return BrixShownAsSG(RestoreGravityPoint(x));
    return ConvertUnits(from, to, x);
}

double ConvertPressure(int from, int to, double x) {
    auto known = [](int code) {
        return code == Unit::PSI || code == Unit::KPA || code == Unit::Bar || code == Unit::Atm;
    };
    if (from == to || !known(from) || !known(to)) return x;
    if (from == Unit::PSI && to == Unit::KPA) return x * kKpaPerPsiDirect;
    return FromKpa(to, ToKpa(from, x));
}

double ConvertColor(int from, int to, double x) {
    if (from == Unit::SRM && to == Unit::EBC) return x * kEbcPerSrm;
    if (from == Unit::EBC && to == Unit::SRM) return x / kEbcPerSrm;
    return x;
}

double ConvertTime(int from, int to, double x) {
    // Relies on the codes from Mins to Months being consecutive (18 to 22).
    auto known = [](int code) { return code >= Unit::Mins && code <= Unit::Months; };
    if (from == to || !known(from) || !known(to)) return x;
    if (from == Unit::Mins) {
        switch (to) {
            case Unit::Hours: return x / 60;
            case Unit::Days: return x / 1440;
            case Unit::Weeks: return x / 10080;
            default: return x / 43200;
        }
    }
    return HoursToTime(to, TimeToHours(from, x));
}

double ConvertUnits(int from, int to, double x) {
    // Runs before the equal-codes return, so that SG to SG also cleans up a gravity typed without
    // its point: 1050 becomes 1.050. Both limits are exclusive.
    if (to == Unit::SG && x > 990 && x < 1300) x /= 1000;
    if (from == to) return x;
    const int fromClass = GetUnitClass(from);
    const int toClass = GetUnitClass(to);

    // A gravity paired with "no unit" is a yield: percent of the 1.046 that a pound of sugar
    // gives in a gallon.
    if ((fromClass == Gravity && toClass == None) || (fromClass == None && toClass == Gravity)) {
        // 1.023 is 23 points of 46, a yield of 50 percent; 1.060 would be 130 and is held at 100.
        if (from == Unit::SG) return std::clamp((x - 1) * 1000 / 46 * 100, 0.0, 100.0);
        return x * 0.046 / 100 + 1;
    }
    // Weight and volume meet at one kilogram per litre.
    if (fromClass == Weight && toClass == Volume) return ConvertVolume(Unit::L, to, WeightToKg(from, x));
    // The mixed weight and volume pairs have to be settled before the switch, where their class
    // bits have nothing in common and the value would come back unchanged. Oz counts as a weight
    // here, unlike in ConvertVolume.
    if (fromClass == Volume && toClass == Weight) return KgToWeight(to, ConvertVolume(from, Unit::L, x));

    // Each class is one bit, so the AND gives the shared class when both units have the same one,
    // and 0 otherwise, which falls to the default. Refraction has no case and also returns the
    // value as it is.
    switch (fromClass & toClass) {
        case Temperature: return ConvertTemperature(from, to, x);
        case Pressure: return ConvertPressure(from, to, x);
        case Gravity: return ConvertGravity(from, to, x);
        case Colour: return ConvertColor(from, to, x);
        case Weight: return ConvertWeight(from, to, x);
        case Volume: return ConvertVolume(from, to, x);
        case Time: return ConvertTime(from, to, x);
        case Length: return ConvertLength(from, to, x);
        default: return x;
    }
}

void SetUnitDecimalsOption(int unitOptionId, int decimalsOptionId) {
    // Registering an option again replaces its earlier entry. An entry of 0 reads the same as
    // none.
    DecimalsRegistry()[unitOptionId] = decimalsOptionId;
}

int GetUnitDecimalsOption(int unitOptionId) {
    // Uses find rather than the index operator, so that asking about an unknown option does not
    // add it.
    auto it = DecimalsRegistry().find(unitOptionId);
    return it == DecimalsRegistry().end() ? 0 : it->second;
}

int GetUnitDecimals(int id) {
    if (id >= Unit::FirstOptionId) {
        const BData& options = Corekit::GetOptions();
        SAssert(options.IsValid(), "Corekit/Corekit.cpp", __LINE__, __DATE__);
        if (const int decimalsOption = GetUnitDecimalsOption(id)) return options.GetInt(decimalsOption);
        // Without a registered decimals option, id changes meaning here from the option to the
        // unit code stored in it. A stored code outside the table ends as 0 decimals.
        id = options.GetInt(id);
    }
    return GetUnitDefaultDecimals(id);
}
