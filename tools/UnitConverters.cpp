/*
 * Builds the five unit converters from one recipe: a single stored number, and aliases that
 * present it in other units. Each public function fills a Converter description and hands it to
 * BuildConverter, which creates the schema, sets up the stored field, adds the aliases and lastly
 * the template. Because the aliases all refer to the one stored field, the units shown cannot
 * drift apart.
 */
#include "tools/UnitConverters.h"

#include <initializer_list>

#include "brewing/DeclaredTemplates.h"
#include "brewing/Kettlewise.h"
#include "brewing/RecordTypeText.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Units.h"
#include "tools/ToolIds.h"

using namespace ConverterField;

namespace {
constexpr int kFieldChars = 10;

// A field that holds no value of its own, and the unit in which it shows the stored one.
struct Alias {
    int fieldId;
    int unit;
};

// One converter: the stored field (its unit, unit class, default and validator), the fields that
// show it in other units, and the fields its template lists, zero-terminated.
struct Converter {
    int toolId;
    const char* typeName;
    int storedField;
    int storedUnit;
    int unitClass;
    // Given in storedUnit: the temperature default of 70 is in degrees F, which the aliases show
    // as about 21.1 C and 294.3 K.
    double defaultValue;
    BFieldValidator validator;
    // The list refers to a temporary array that lasts only for the call to BuildConverter, so a
    // Converter must not be kept for later use.
    std::initializer_list<Alias> aliases;
    // A bare pointer carries no length, so the array must end in 0, which is no field's id.
    const int* templateFields;
};

// The stored unit is always the one shown (unit option 0): the aliases show the others.
void BuildConverter(BDb* db, const Converter& c) {
    auto* s = new BSchema(db, c.toolId, c.typeName);
    s->AddDoubleRid(c.storedField, 0, c.defaultValue);
    s->SetUnitOptions(c.storedField, c.unitClass, c.storedUnit, 0, 0);
    // Wide enough for "3785.41" at the unit's decimals. Set before the aliases, which take the
    // stored field's width and validator with its definition.
    s->SetDisplayWidth(c.storedField, CharsWide(kFieldChars));
    s->SetValidator(c.storedField, c.validator);
    // Each alias names the stored field as its source and differs from it only in id, name and
    // unit.
    for (const Alias& alias : c.aliases)
        s->AddAlias(alias.fieldId, ResourceFieldName(alias.fieldId), c.storedField, 0, alias.unit);
    AddTemplates(s, {c.toolId}, c.templateFields);
}

// Each list holds the stored field first and then its aliases. A new unit needs an entry both here
// and in the converter's alias list; the order here need not match the order there.
const int kTemperatureFields[] = {Fahrenheit, Celsius, Kelvin, 0};
const int kGravityFields[] = {Gravity, Plato, 0};
const int kPressureFields[] = {Psi, Kpa, Bar, Atm, 0};
const int kWeightFields[] = {Ounces, Pounds, Grams, Kilograms, 0};
const int kVolumeFields[] = {FluidOunces, Cups, Can12Oz, Pints, Bottle22Oz, Quarts, Gallons,
                             Barrels, Millilitres, Litres, ImpOunces, ImpPints, ImpQuarts, ImpGallons,
                             ImpBarrels, Teaspoons, Tablespoons, Bottle375Ml, Bottle750Ml, 0};
}  // namespace

void CreateToolTemperatureSchema(BDb* db) {
    BuildConverter(db, {ToolId::Temperature, "Tool.Temperature", Fahrenheit, Unit::F, UnitClass::Temperature, 70,
                        Kettlewise::ValidateTemperature, {{Celsius, Unit::C}, {Kelvin, Unit::K}},
                        kTemperatureFields});
}

void CreateToolSpecificGravitySchema(BDb* db) {
    BuildConverter(db, {ToolId::SpecificGravity, "Tool.SpecificGravity", Gravity, Unit::SG, UnitClass::Gravity,
                        1.04, Kettlewise::ValidateGravity, {{Plato, Unit::Plato}}, kGravityFields});
}

void CreateToolPressureSchema(BDb* db) {
    BuildConverter(db, {ToolId::Pressure, "Tool.Pressure", Psi, Unit::PSI, UnitClass::Pressure, 12,
                        Kettlewise::ValidatePressure, {{Kpa, Unit::KPA}, {Bar, Unit::Bar}, {Atm, Unit::Atm}},
                        kPressureFields});
}

void CreateToolWeightSchema(BDb* db) {
    BuildConverter(db, {ToolId::Weight, "Tool.Weight", Ounces, Unit::Oz, UnitClass::Weight, 10,
                        Kettlewise::ValidateWeight,
                        {{Pounds, Unit::Lb}, {Grams, Unit::G}, {Kilograms, Unit::Kg}}, kWeightFields});
}

void CreateToolVolumeSchema(BDb* db) {
    // The default of 32 fluid ounces reads as 1 quart, 4 cups or about 946 millilitres through the
    // aliases.
    BuildConverter(db, {ToolId::Volume, "Tool.Volume", FluidOunces, Unit::FlOz, UnitClass::Volume, 32,
                        Kettlewise::ValidateAmount,
                        {{Cups, Unit::Cup}, {Can12Oz, Unit::Can12Oz}, {Pints, Unit::Pt}, {Bottle22Oz, Unit::Bottle22Oz},
                         {Quarts, Unit::Qt}, {Gallons, Unit::Gal}, {Barrels, Unit::Barrel},
                         {Millilitres, Unit::Ml}, {Litres, Unit::L}, {Teaspoons, Unit::Tsp},
                         {Tablespoons, Unit::Tbsp}, {Bottle375Ml, Unit::Bottle375Ml},
                         {Bottle750Ml, Unit::Bottle750Ml}, {ImpOunces, Unit::ImpOz}, {ImpPints, Unit::ImpPt},
                         {ImpQuarts, Unit::ImpQt}, {ImpGallons, Unit::ImpGal}, {ImpBarrels, Unit::ImpBarrel}},
                        kVolumeFields});
}
