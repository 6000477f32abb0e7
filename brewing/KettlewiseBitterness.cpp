#include <algorithm>
#include <array>
#include <cmath>

#include "brewing/Kettlewise.h"
#include "brewing/OptionIds.h"
#include "brewing/SafeDivide.h"
#include "brewing/StoredUnits.h"
#include "corekit/services/Corekit.h"

namespace {
// Percent alpha x ounces per gallon to mg/l (1 / 0.0134).
constexpr double kIbuFactor = 74.62686567164178;
constexpr double kGaretzIbuFactor = 0.749;
constexpr int kGaretzIterationCap = 1000;
constexpr double kGaretzTolerance = 0.05;
constexpr int kBisectionCap = 200;

// Garetz utilisation in percent by 5-minute band.
constexpr std::array<double, 15> kGaretzTable = {0, 0, 2, 5, 8, 11, 14, 16, 18, 19, 20, 21, 22, 23, 23};

double TinsethUtilization(double minutes, double gravity) {
    return 1.65 * std::pow(0.000125, gravity - 1) * (1 - std::exp(-0.04 * minutes)) / 4.15;
}

// Isomerisation slows in wort below boiling; at 100 C and above no factor applies.
double TemperatureFactor(double tempC) {
    if (tempC >= 100) return 1;
    return 2.39e11 * std::exp(-9773 / (tempC + 273.15));
}

double RagerGravityAdjustment(double gravity) { return gravity <= 1.05 ? 1 : 1 + (gravity - 1.05) / 0.2; }

// Whole minutes of a typed time; both tables end long before the bounds, which only keep the
// conversion to int defined.
int WholeMinutes(double minutes) {
    if (!(minutes > -10000)) return -10000;
    if (minutes > 10000) return 10000;
    return static_cast<int>(minutes);
}

// The Rager table is looked up by the whole part of minutes + 0.5.
int RagerMinutes(double minutes) { return WholeMinutes(minutes + 0.5); }

// Callers pass positive minutes only: whole minutes 0 to 5 are band 0, 6 to 10 band 1, ...
double GaretzUtilizationPercent(double minutes) {
    int band = (WholeMinutes(minutes) - 1) / 5;
    return kGaretzTable[std::min(band, 14)];
}
}  // namespace

double Kettlewise::TinsethIbu(double ounces, double alpha, double minutes, double gravity, double gallons) {
    if (alpha < 0 || ounces <= 0 || minutes <= 0 || gallons == 0) return 0;
    return TinsethUtilization(minutes, gravity) * alpha * ounces * kIbuFactor / gallons;
}

double Kettlewise::TinsethUtilizationAtTemp(double minutes, double gravity, double tempC) {
    return TinsethUtilization(minutes, gravity) * TemperatureFactor(tempC);
}

double Kettlewise::TinsethIbuAtTemp(double ounces, double alpha, double minutes, double gravity, double gallons,
                                    double tempC) {
    if (gallons == 0) return 0;
    return TinsethUtilizationAtTemp(minutes, gravity, tempC) * alpha * ounces * kIbuFactor / gallons;
}

double Kettlewise::TinsethHopAmount(double ibu, double alpha, double minutes, double gravity, double gallons) {
    return SafeDivide(ibu * gallons, TinsethUtilization(minutes, gravity) * alpha * kIbuFactor);
}

double Kettlewise::RagerUtilization(int minutes) {
    if (minutes == 0) return 0;
    static constexpr struct {
        int below;
        double utilization;
    } kRows[] = {{6, 0.05},   {11, 0.06},  {16, 0.08},  {21, 0.101}, {26, 0.121}, {31, 0.153},
                 {36, 0.188}, {41, 0.228}, {46, 0.269}, {51, 0.281}, {56, 0.291}};
    for (const auto& row : kRows)
        if (minutes < row.below) return row.utilization;
    return 0.3;
}

double Kettlewise::RagerIbu(double ounces, double alpha, double minutes, double gravity, double gallons) {
    if (alpha < 0 || ounces <= 0 || minutes <= 0) return 0;
    return SafeDivide(RagerUtilization(RagerMinutes(minutes)) * alpha * ounces * kIbuFactor,
                      RagerGravityAdjustment(gravity) * gallons);
}

double Kettlewise::RagerHopAmount(double ibu, double alpha, double minutes, double gravity, double gallons) {
    return SafeDivide(ibu * gallons * RagerGravityAdjustment(gravity),
                      RagerUtilization(RagerMinutes(minutes)) * alpha * kIbuFactor);
}

double Kettlewise::GaretzIbu(double ounces, double alpha, double minutes, double gravity, double finalGallons,
                             double boilGallons) {
    if (alpha < 0 || ounces <= 0 || minutes <= 0) return 0;
    if (finalGallons == 0) return 0;
    if (boilGallons == 0) boilGallons = 0.01;
    double concentration = finalGallons / boilGallons;
    double boilGravity = (gravity - 1) * concentration + 1;
    double gravityFactor = (boilGravity - 1.05) * 5 + 1;
    double x = alpha * GaretzUtilizationPercent(minutes) * ounces * kGaretzIbuFactor;
    // The hopping-rate factor depends on the IBU itself: iterate to a fixed point. Odd gravities
    // can make it oscillate, so the number of rounds is capped.
    double estimate = 50;
    for (int round = 0; round < kGaretzIterationCap; ++round) {
        double hoppingFactor = concentration * estimate / 260 + 1;
        double combined = hoppingFactor * gravityFactor * 1.02;
        if (combined == 0) combined = 0.0001;
        double next = SafeDivide(x, combined * finalGallons);
        if (std::fabs(estimate - next) <= kGaretzTolerance) return next;
        estimate = next;
    }
    return estimate;
}

double Kettlewise::GaretzHopAmount(double ibu, double alpha, double minutes, double gravity, double gallons) {
    if (ibu <= 0) return 0;
    double x = 500;
    double g = GaretzIbu(x, alpha, minutes, gravity, gallons, gallons);
    if (std::fabs(g - ibu) <= kGaretzTolerance) return x;
    double low = 0;
    double high = 1000000;
    // An unreachable target (no alpha acid) would halve the interval down to neighbouring
    // doubles that never meet, so the halvings are capped.
    for (int round = 0; round < kBisectionCap; ++round) {
        if (g > ibu)
            high = x;
        else
            low = x;
        x = low + (high - low) * 0.5;
        g = GaretzIbu(x, alpha, minutes, gravity, gallons, gallons);
        if (high <= low || std::fabs(g - ibu) <= kGaretzTolerance) break;
    }
    return x;
}

double Kettlewise::HopUtilization(unsigned int model, bool useTemperature, double gravity, double minutes,
                                  double tempF) {
    if (model >= 3) model = static_cast<unsigned int>(Corekit::GetOptions().GetInt(OptionId::BitternessModel));
    double tempC = StoredUnits::CFromF(tempF);
    if (useTemperature) return TinsethUtilizationAtTemp(minutes, gravity, tempC);
    // Garetz (model 2) integrates over the boil like Tinseth, so the recipe's per-minute sum
    // uses Tinseth's curve for it.
    double utilization = model == 1 ? RagerUtilization(RagerMinutes(minutes)) / RagerGravityAdjustment(gravity)
                                    : TinsethUtilization(minutes, gravity);
    return utilization * TemperatureFactor(tempC);
}

double Kettlewise::HopStandUtilization(double gravity, double startMinute, double standMinutes) {
    double end = startMinute + standMinutes;
    if (!(end > startMinute)) return 0;
    constexpr double kStep = 0.1;
    double k = 1.65 * 0.04 * std::pow(0.000125, gravity - 1);
    double sum = 0;
    for (double t = startMinute; t < end; t += kStep) {
        double wortF = 210.64 - 1.344 * (t - startMinute);
        double kelvin = (wortF + 459.67) * 0.5555555555555556;
        // The linear cooling line passes absolute zero after about eight hours; nothing
        // isomerises from there on.
        if (kelvin <= 0) break;
        double factor = t < 5 ? 1 : 2.39e11 * std::exp(-9773 / kelvin);
        sum += k * std::exp(-0.04 * t) / 4.15 * factor * kStep;
    }
    return sum;
}
