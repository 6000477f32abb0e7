#pragma once

#include <wx/string.h>

class BData;
class BDb;

// The Grain record type: a fermentable (malt, extract, sugar, adjunct, fruit, juice).
namespace GrainField {
constexpr int TypeId = 7406;
constexpr int Name = 6873;
constexpr int Origin = 6874;
constexpr int Supplier = 6880;
constexpr int Type = 6875;  // GrainType
constexpr int GrainPhase = 9506;  // GrainPhase: when in the brewing process it goes in
constexpr int PhaseSettled = 9518;
constexpr int AcidContent = 9726;
constexpr int InRecipe = 6976;
constexpr int Inventory = 6889;
constexpr int Amount = 6876;
constexpr int Colour = 6878;
constexpr int Yield = 6877;
constexpr int LateBoilMinutes = 7173;
constexpr int Percent = 7241;
constexpr int Unfermentable = 8987;
constexpr int ColourSrm = 10187;
constexpr int IsAcidMalt = 9723;
constexpr int Potential = 6891;
constexpr int SugarContent = 9481;
constexpr int FruitGravity = 9505;
constexpr int CoarseFineDiff = 6882;
constexpr int Moisture = 6883;
constexpr int DiastaticPower = 6884;
constexpr int Protein = 6885;
constexpr int IbuGalPerLb = 6888;
constexpr int AddAfterBoil = 6879;
constexpr int RecommendMash = 6887;
constexpr int MaxInBatch = 6886;
constexpr int Notes = 6881;
constexpr int BoilTime = 7671;
constexpr int Price = 6890;
constexpr int Volume = 9488;
constexpr int InventoryAmount = 8544;
constexpr int ExtractSubstitute = 6892;
constexpr int XmlAmount = 7033;
constexpr int DisplayAmount = 7034;
constexpr int DisplayInventory = 7037;
constexpr int DisplayColour = 7035;
}  // namespace GrainField

namespace GrainType {
constexpr int Grain = 0, Extract = 1, Sugar = 2, Adjunct = 3, DryExtract = 4, Fruit = 5, Juice = 6, Honey = 7;
}

namespace GrainPhase {
constexpr int Mash = 0, Steep = 1, Boil = 2, AfterBoil = 3, Primary = 4, Secondary = 5, ThirdStage = 6,
              Bottling = 7, Sparge = 8;
}

// Extract, sugar and dry extract: full points, may boil for less than the whole boil.
bool IsExtractLike(int type);
// Fruit, juice and the further fruit kind.
bool IsFruitKind(int type);

// The builder: declares the type with its hooks and the field lists of its six templates.
void CreateGrainSchema(BDb* db);

// Gravity points (points x gallons) the grain gives at this mash efficiency (percent).
double GrainGravityPoints(const BData& grain, double efficiencyPct);
// The points left after fermentation at this apparent attenuation (percent).
double GrainFinalGravityPoints(const BData& grain, double efficiencyPct, double attenuationPct);
// Chooses the phase from the grain type and the recipe type (0 extract ... 5 wine).
void SetGrainPhase(BData& grain, int recipeType);
// Runs the after-read fix-up on every Grain item of the table (add-on installs).
void FixGrainPhases(BData& table);
// The after-read fix-up: acid content of acid malts and the first phase of library items.
void FixGrainAfterRead(BData& grain);
// The tag reader of FERMENTABLE elements; answers whether it took the element.
bool ReadGrainXmlTag(BData& grain, const wxString& tag, const wxString& text, bool topLevel);
