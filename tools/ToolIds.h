#pragma once

// Each calculator has one number: the id of its record type, of the page template that lays its
// fields out, of the command that opens it and of its Menus resource.
namespace ToolId {
constexpr int Temperature = 7408;
constexpr int SpecificGravity = 7409;
constexpr int Pressure = 7410;
constexpr int Weight = 7411;
constexpr int Volume = 7412;
}  // namespace ToolId

// The fields of the unit converters: one stored value each, every other field an alias of it.
namespace ConverterField {
// Temperature: stored in degrees F.
constexpr int Fahrenheit = 6894, Celsius = 6893, Kelvin = 6895;
// Specific gravity: stored as specific gravity.
constexpr int Gravity = 6896, Plato = 6897;
// Pressure: stored in PSI.
constexpr int Psi = 6898, Kpa = 6899, Bar = 6900, Atm = 6901;
// Weight: stored in ounces.
constexpr int Ounces = 6902, Pounds = 6903, Grams = 6904, Kilograms = 6905;
// Volume: stored in fluid ounces.
constexpr int FluidOunces = 6906, Cups = 6907, Can12Oz = 6908, Pints = 6909, Bottle22Oz = 6919, Quarts = 6910,
              Gallons = 6911, Barrels = 6912, Millilitres = 6913, Litres = 6914, Teaspoons = 9489,
              Tablespoons = 9490, Bottle375Ml = 9491, Bottle750Ml = 9492, ImpOunces = 6915, ImpPints = 6920,
              ImpQuarts = 6916, ImpGallons = 6917, ImpBarrels = 6918;
}  // namespace ConverterField
