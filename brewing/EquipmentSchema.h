#pragma once
#include <wx/string.h>

class BData;
class BDb;

// Field ids of the Equipment record type (volumes in fluid ounces, weights in ounces).
namespace EquipmentField {
constexpr int TypeId = 7430;
constexpr int Name = 7086;
constexpr int EquipmentType = 9821;  // 0 any recipe, 1 extract, 2 partial mash, 3 all grain, 4 cider, 5 mead, 6 wine
constexpr int ShowDetails = 9825;
constexpr int TunVolume = 7087;
constexpr int TunWeight = 7088;
constexpr int BoilOffHourly = 8575;  // 7096 is per hour, else for the whole boil
constexpr int TunSpecificHeat = 7089;
constexpr int LauterDeadspace = 7090;
constexpr int MashAddition = 9297;
constexpr int AdjustDeadspace = 8430;
constexpr int CalcBoilVolume = 7093;
constexpr int BoilSize = 7092;
constexpr int BoilTime = 7095;       // minutes
constexpr int EvapPercent = 7094;    // as read from BeerXML
constexpr int AcidModel = 10019;
constexpr int BoilOffFixed = 8580;   // 0 older file, 1 stored per hour, -1 BeerXML evaporation
constexpr int BoilOff = 7096;
constexpr int TrubChillerLoss = 7097;
constexpr int CoolingLossPct = 7098;
constexpr int TopUpKettle = 7113;
constexpr int BatchSize = 7100;
constexpr int FermenterLoss = 7101;
constexpr int TopUpWater = 7091;
constexpr int Efficiency = 7103;
constexpr int HopUtilization = 7104;
constexpr int Notes = 7105;
constexpr int Elevation = 9798;
constexpr int CoolingHopUse = 9325;
constexpr int CoolingMinutes = 9326;
constexpr int EvapRate = 8191;
constexpr int TotalBoilOff = 8576;
constexpr int CoolLoss = 7099;
constexpr int FinalVolume = 7102;
constexpr int PostBoilVolume = 8403;
constexpr int BatchPlusTrub = 8986;
constexpr int Recalc = 7170;
}  // namespace EquipmentField

// Registers the Equipment record type. Runs for the document's database and again for the
// options database; every call builds a complete type (a database keeps the first of an id).
void CreateEquipmentSchema(BDb* db);

// Hooks of the type.
bool ReadEquipmentXmlTag(BData& record, const wxString& tag, const wxString& text, bool topLevel);
void FixEquipmentAfterRead(BData& record);
void PrepareEquipmentWrite(BData& record);

// The getter of 7170: computes the boil size when the record asks for it; reads 0.
double RecalcEquipment(BData& record);

// Whether an equipment profile of that type suits a recipe of that type (recipe types:
// 0 extract, 1 partial mash, 2 all grain, 3 cider, 4 mead, 5 wine).
bool IsEquipmentTypeCompatible(int equipmentType, int recipeType);
