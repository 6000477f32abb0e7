#pragma once

// Units of measure. Every physical quantity is stored as a double in a fixed internal unit
// (ounces, fluid ounces, degrees F, specific gravity, SRM) and shown in a unit the user picks.
// Unit codes run from 0 to 46; numbers from 50 up name a unit-choice option instead.

namespace Unit {
constexpr int None = 0;
constexpr int C = 1;
constexpr int F = 2;
constexpr int SG = 3;
constexpr int Plato = 4;
constexpr int PSI = 5;
constexpr int KPA = 6;
constexpr int Kg = 7;
constexpr int Lb = 8;
constexpr int Oz = 9;
constexpr int G = 10;
constexpr int Cup = 11;
constexpr int Pt = 12;
constexpr int Qt = 13;
constexpr int Gal = 14;
constexpr int Ml = 15;
constexpr int L = 16;
constexpr int Can12Oz = 17;
constexpr int Mins = 18;
constexpr int Hours = 19;
constexpr int Days = 20;
constexpr int Weeks = 21;
constexpr int Months = 22;
constexpr int ImpOz = 23;
constexpr int ImpPt = 24;
constexpr int ImpQt = 25;
constexpr int ImpGal = 26;
constexpr int ImpBarrel = 27;
constexpr int Barrel = 28;
constexpr int SRM = 29;
constexpr int EBC = 30;
constexpr int Brix = 31;
constexpr int RI = 32;
constexpr int Mg = 33;
constexpr int Tsp = 34;
constexpr int Tbsp = 35;
constexpr int Bottle22Oz = 36;
constexpr int Bar = 37;
constexpr int Atm = 38;
constexpr int FlOz = 39;
constexpr int K = 40;
constexpr int Pkg = 41;
constexpr int HundredGrams = 42;
constexpr int Bottle375Ml = 43;
constexpr int Bottle750Ml = 44;
constexpr int Ft = 45;
constexpr int M = 46;
constexpr int Count = 47;
// Numbers from here up are unit-choice option ids, not unit codes.
constexpr int FirstOptionId = 50;
}  // namespace Unit

// Unit classes are single bits.
namespace UnitClass {
constexpr int None = 0;
constexpr int Temperature = 1;
constexpr int Pressure = 2;
constexpr int Gravity = 4;
constexpr int Colour = 8;
constexpr int Weight = 16;
constexpr int Volume = 32;
constexpr int Time = 64;
constexpr int Refraction = 128;
constexpr int Length = 1024;
}  // namespace UnitClass

// Table access; an out-of-range code (negative included) gives "", 0 and 0.
const wchar_t* GetUnitName(int code);
int GetUnitDefaultDecimals(int code);
int GetUnitClass(int code);

// Converters: (from, to, value). Equal codes and pairs a converter does not know return the value.
// The constants are the ones stored files were made with; the small asymmetries between
// directions (29.5737 against 29.57352956, 6.8947624 against 6.8947625) are deliberate.
double ConvertUnits(int from, int to, double x);
double ConvertWeight(int from, int to, double x);
double ConvertVolume(int from, int to, double x);  // 9 and 39 both mean fluid ounces here
double ConvertTemperature(int from, int to, double x);
double ConvertGravity(int from, int to, double x);
double ConvertPressure(int from, int to, double x);
double ConvertColor(int from, int to, double x);
double ConvertTime(int from, int to, double x);
double PlatoFromSG(double sg);
// A value typed in one unit, in the unit a field stores, so that ConvertUnits shows it back as
// typed. The same as ConvertUnits except from SG to Brix: the cubic SG-to-Brix formula is no
// inverse of the Brix-to-SG one that shows a Brix field as SG (a typed 1.350 would read 1.358).
double ConvertTypedUnits(int from, int to, double x);

// How many decimals a unit-choice option shows: the registry maps the option to the integer
// option that holds the count. The application fills it once at start-up.
void SetUnitDecimalsOption(int unitOptionId, int decimalsOptionId);
int GetUnitDecimalsOption(int unitOptionId);  // 0 when none is registered
// A unit code gives its default decimals; a unit-choice option its registered decimals option's
// value, else the default decimals of the unit it holds.
int GetUnitDecimals(int codeOrOptionId);
