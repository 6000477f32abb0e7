#pragma once
#include <wx/string.h>

class BData;
class BDb;

// Field ids of the Recipe record type (7372). Stored values are in the internal units: fluid
// ounces, ounces, degrees Fahrenheit, specific gravity, SRM, minutes. Most of what a recipe
// shows lives in its own linked records (read through indirect fields) or is computed.
namespace RecipeField {
constexpr int TypeId = 7372;

// Stored fields, in writing order (links, tables and override flags among them).
constexpr int Name = 7174;
constexpr int Brewer = 7175;
constexpr int AsstBrewer = 7176;
constexpr int BrewDate = 7178;
constexpr int InventoryUsedDate = 7356;  // 1 February 1992 means never
constexpr int SearchFolder = 8900;       // folder path of a search hit
constexpr int GrainPhasesFixed = 9516;
constexpr int MeasuredVolume = 7287;
constexpr int MeasuredVolumeOverride = 9149;
constexpr int FinalVolMeasured = 7305;
constexpr int FinalVolMeasuredOverride = 9153;
constexpr int MashTimer = 8806;        // seconds on the brew-steps pane's mash stopwatch
constexpr int BoilTimer = 8815;        // seconds on its boil stopwatch
constexpr int MashTimerTarget = 8855;  // second of the next mash or steeping event
constexpr int BoilTimerTarget = 8856;  // second of the next boil event
constexpr int ColorSwatch = 9749;      // chosen swatch code; -1 follows est_color
constexpr int Image = 7257;
constexpr int ImageWidth = 7862;
constexpr int ImageHeight = 7863;
constexpr int Equipment = 7179;     // own Equipment record
constexpr int Style = 7185;         // own Style record
constexpr int Mash = 7184;          // own Mash record
constexpr int ConvertGrain = 7268;  // own Grain record of the convert dialog
constexpr int CarbonationProfile = 7301;
constexpr int AgeProfile = 7318;
constexpr int Ingredients = 7182;  // table of Grain, Hops, Misc, Water and Yeast records
constexpr int IngredientsItemType = 7405;  // the table's item type: no record type of its own
constexpr int Readings = 9357;     // table of AgeData records
constexpr int Type = 7193;         // RecipeType
constexpr int ConvertType = 7267;
constexpr int EditLock = 7183;
constexpr int Og = 7186;
constexpr int OgOverride = 9137;
constexpr int Fg = 7187;
constexpr int FgOverride = 9150;
constexpr int OgPrimary = 8129;
constexpr int OgPrimaryOverride = 9151;
constexpr int OgSecondary = 8130;
constexpr int OgSecondaryOverride = 9152;
constexpr int BoilVolMeasured = 7189;
constexpr int BoilVolMeasuredOverride = 9147;
constexpr int BoilGravMeasured = 7221;
constexpr int BoilGravMeasuredOverride = 9148;
constexpr int MashGravMeasured = 9321;
constexpr int MashGravMeasuredOverride = 9322;
constexpr int Notes = 7190;
constexpr int TasteRating = 7191;
constexpr int TasteNotes = 7192;
constexpr int Carbonation = 7194;  // volumes of CO2
constexpr int MashPh = 7275;
constexpr int MashPhOverride = 9144;
constexpr int TargetPh = 9378;
constexpr int AcidConcentration = 9380;
constexpr int Fermenter = 9456;
constexpr int Acid = 9379;
constexpr int RunoffPh = 7276;
constexpr int RunoffPhOverride = 9145;
constexpr int RunningGravity = 8058;
constexpr int RunningGravityOverride = 9146;
constexpr int StarterGravity = 9187;
constexpr int StarterGravity2 = 9981;
constexpr int SteepTime = 8852;
constexpr int SteepTemp = 8851;
constexpr int StarterInBottlingVolume = 8594;
constexpr int Version = 8297;
constexpr int StarterSize = 8154;
constexpr int StirPlate = 8155;
constexpr int StarterSize2 = 9978;
constexpr int SecondStarterStep = 9977;
constexpr int ScaleBatchSize = 7264;
constexpr int ScaleBoilSize = 7265;
constexpr int ScaleEfficiency = 7266;
constexpr int TargetIbu = 7258;
constexpr int TargetColor = 7260;
constexpr int ColorAdjustText = 8534;
constexpr int TargetOg = 7262;
constexpr int KeepBitterness = 8475;
constexpr int WaterAgentsFixed = 9709;
constexpr int IgnoreWaterAgents = 9695;
constexpr int SaltAgentsToBoil = 9998;
constexpr int WaterProfileName = 9999;
constexpr int MatchWithoutSixthSalt = 9746;
constexpr int TargetCa = 9727;
constexpr int TargetMg = 9728;
constexpr int TargetNa = 9729;
constexpr int TargetSo4 = 9730;
constexpr int TargetCl = 9731;
constexpr int TargetHco3 = 9732;
constexpr int ReadingsLink = 10058;
constexpr int ReadingsMinMinutes = 10059;
constexpr int TiltColor = 10069;
constexpr int ReadingsCelsius = 10128;
constexpr int MeadMethod = 9634;
constexpr int YeastFactor = 9640;
constexpr int FinalPh = 9661;
constexpr int FreeSo2 = 9663;
constexpr int So2Target = 9664;

// Read and written through the links.
constexpr int BatchSize = 7195;
constexpr int EquipmentName = 7219;
constexpr int AdjustMashForDeadspace = 8431;
constexpr int MashNotes = 7658;
constexpr int BatchSparge = 8205;
constexpr int MashThickness = 9373;
constexpr int Altitude = 9800;
constexpr int AcidModel = 10020;
constexpr int MashSteps = 8059;
constexpr int Efficiency = 7196;
constexpr int BoilSize = 7197;
constexpr int CalcBoil = 7198;
constexpr int BoilTime = 7199;
constexpr int TopUpKettle = 7277;
constexpr int TunDeadspace = 7278;
constexpr int MashAddition = 9299;
constexpr int BoilOff = 7279;
constexpr int EvapRate = 7280;
constexpr int CoolLoss = 7282;
constexpr int CoolPct = 7281;
constexpr int TrubLoss = 7285;
constexpr int TopUp = 7286;
constexpr int TunVolume = 8056;
constexpr int TunMass = 8067;
constexpr int TunSpecificHeat = 8068;
constexpr int FermenterLoss = 8355;
constexpr int StyleName = 7218;
constexpr int StyleDisplayCatNum = 8454;
constexpr int StyleNumber = 8458;
constexpr int StyleLetter = 8459;
constexpr int StyleGuide = 8511;
constexpr int MashName = 7220;
constexpr int CarbName = 7302;
constexpr int AgeName = 7319;
constexpr int ConvertGrainName = 7269;
constexpr int OgRange = 7204;
constexpr int FgRange = 7205;
constexpr int ColorRange = 7206;
constexpr int IbuRange = 7208;
constexpr int AbvRange = 7211;
constexpr int CarbRange = 7207;
constexpr int StyleDescription = 7255;
constexpr int StyleIngredients = 7256;
constexpr int GrainTemp = 7652;
constexpr int SpargeTemp = 7653;
constexpr int TunTemp = 7656;
constexpr int BoilTemp = 8057;
constexpr int EquipAdjust = 7654;
constexpr int MashGrainWeight = 7272;
constexpr int MashTotalWater = 7273;
constexpr int Biab = 8197;
constexpr int CarbMin = 7223;
constexpr int CarbMax = 7224;
constexpr int OgMin = 7229;
constexpr int OgMax = 7230;
constexpr int IbuMin = 7231;
constexpr int IbuMax = 7232;
constexpr int ColorMin = 7233;
constexpr int ColorMax = 7234;
constexpr int AbvMin = 8040;
constexpr int AbvMax = 8041;
constexpr int PrimaryAge = 7320;
constexpr int SecondaryAge = 7321;
constexpr int TertiaryAge = 7322;
constexpr int BulkAge = 10004;
constexpr int PrimaryTemp = 7323;
constexpr int PrimaryEndTemp = 8488;
constexpr int SecondaryTemp = 7324;
constexpr int SecondaryEndTemp = 8489;
constexpr int TertiaryTemp = 7325;
constexpr int TertiaryEndTemp = 8490;
constexpr int BulkAgeTemp = 10005;
constexpr int BulkAgeEndTemp = 10006;
constexpr int AgeDays = 7326;
constexpr int AgeTemp = 7327;
constexpr int AgeEndTemp = 7328;
constexpr int FermentationType = 7329;  // fermentation stages - 1
constexpr int AgeNotes = 7331;
constexpr int CarbTemp = 7332;
constexpr int CarbonationType = 7333;
constexpr int CarbRate = 7334;
constexpr int CarbNotes = 7335;
constexpr int PrimingSugarName = 7336;

// Aliases: another name or unit of a source field. The lists (HopsList ... FirstWortHops) are
// aliases of the ingredient table whose report writers expand them.
constexpr int MiscIng = 9712;
constexpr int DupMashEfficiency = 8593;
constexpr int XmlBatchSize = 7289;
constexpr int XmlBoilSize = 7290;
constexpr int DisplayBatchSize = 7291;
constexpr int DisplayBoilSize = 7292;
constexpr int DisplayOg = 7293;
constexpr int DisplayFg = 7294;
constexpr int DisplayPrimaryTemp = 7341;
constexpr int DisplaySecondaryTemp = 7342;
constexpr int DisplayTertiaryTemp = 7343;
constexpr int DisplayBulkAgeTemp = 10009;
constexpr int DisplayPrimaryEndTemp = 8491;
constexpr int DisplaySecondaryEndTemp = 8492;
constexpr int DisplayTertiaryEndTemp = 8493;
constexpr int DisplayBulkAgeEndTemp = 10010;
constexpr int DisplayAgeTemp = 7344;
constexpr int DisplayCarbTemp = 7345;
constexpr int DisplayCarb = 7657;
constexpr int ColorSrm = 10172;
constexpr int EstOgPlato = 8035;
constexpr int EstFgPlato = 8036;
constexpr int OgPlato = 8037;
constexpr int FgPlato = 8038;
constexpr int XmlPrimaryTemp = 8637;
constexpr int XmlPrimaryEndTemp = 8641;
constexpr int XmlSecondaryTemp = 8638;
constexpr int XmlSecondaryEndTemp = 8642;
constexpr int XmlTertiaryTemp = 8639;
constexpr int XmlTertiaryEndTemp = 8640;
constexpr int XmlAgeTemp = 8643;
constexpr int XmlAgeEndTemp = 8644;
constexpr int XmlCarbTemp = 8645;
constexpr int HopsList = 7642;
constexpr int MiscsList = 7646;
constexpr int FermentablesList = 7645;
constexpr int WatersList = 7647;
constexpr int YeastsList = 7648;
constexpr int EquipmentList = 7650;
constexpr int StyleList = 7649;
constexpr int MashList = 7651;
constexpr int MashStepsList = 7672;
constexpr int ColorSwatchList = 7674;
constexpr int MashIngredients = 7661;
constexpr int SpargeIngredients = 10138;
constexpr int SteepIngredients = 7662;
constexpr int BoilIngredients = 7663;
constexpr int SteepHops = 7664;
constexpr int PrimaryIngredients = 7665;
constexpr int SecondaryIngredients = 7666;
constexpr int BottlingIngredients = 7667;
constexpr int FermentIngredients = 7669;
constexpr int WaterPrep = 7668;
constexpr int FirstWortHops = 8204;

// Computed fields: getters fill them on every read; until a getter is attached or set, a
// number reads 0 and a text reads empty.
constexpr int MashStepsHtml = 8818;
constexpr int BoilStepsHtml = 8827;
constexpr int DispColor = 9788;
constexpr int DispColorValue = 9787;
constexpr int Glass = 9011;
constexpr int MashAcid = 9381;
constexpr int SpargeAcid = 9382;
constexpr int SpargeAcidText = 9440;
constexpr int MashAcidText = 9441;
constexpr int ColorAdjRange = 8532;
constexpr int HasBoilIng = 9558;
constexpr int HasSteepIng = 9559;
constexpr int TipText = 8543;
constexpr int BottlingVolume = 7304;
constexpr int GristPh = 9367;
constexpr int ResidualAlkalinity = 9368;
constexpr int WaterPh = 9436;
constexpr int EstMashPh = 9369;
constexpr int AdjMashPh = 9717;
constexpr int WaterName = 9376;
constexpr int DiastaticPower = 10169;
constexpr int BaseWaterProfile = 9696;
constexpr int WaterProfile = 9697;
constexpr int SpargeProfile = 9962;
constexpr int BaseCa = 9683;  // the recipe water's ions, 9683 to 9688
constexpr int BaseMg = 9684;
constexpr int BaseNa = 9685;
constexpr int BaseSo4 = 9686;
constexpr int BaseCl = 9687;
constexpr int BaseHco3 = 9688;
constexpr int BestWaterAdds = 9733;
constexpr int BestSpargeAdds = 9963;
constexpr int FitWaterProfile = 9734;
constexpr int Alkalinity = 9701;
constexpr int Hardness = 9702;
constexpr int SulfateChloride = 9703;
constexpr int WaterSulfateBal = 9705;
constexpr int WaterColorRange = 9704;
constexpr int WaterCa = 9689;  // base water plus water agents, 9689 to 9694
constexpr int WaterMg = 9690;
constexpr int WaterNa = 9691;
constexpr int WaterSo4 = 9692;
constexpr int WaterCl = 9693;
constexpr int WaterHco3 = 9694;
constexpr int TunVolNeeded = 8055;
constexpr int FermentationStages = 7330;
constexpr int PrimingSugarEquiv = 7337;
constexpr int KegPrimingFactor = 7338;
constexpr int CarbonationUsed = 7340;
constexpr int CarbonationActual = 9156;
constexpr int ForcedCarbonation = 7339;
constexpr int RgbColor = 7673;
constexpr int SpargeSteps = 8202;
constexpr int IbuMethod = 8498;
constexpr int PrintScale = 9460;
constexpr int PrimaryStep = 8440;
constexpr int SecondaryStep = 8441;
constexpr int TertiaryStep = 8442;
constexpr int BulkAgeStep = 10007;
constexpr int RealExtract = 8209;
constexpr int ApparentAttenuation = 8210;
constexpr int EstApparentAttenuation = 9446;
constexpr int RealAttenuation = 8211;
constexpr int GrainAbsorb = 8195;
constexpr int SpargeAbsorb = 10135;
constexpr int BiabMashVol = 8196;
constexpr int Club = 7952;
constexpr int Address = 7951;
constexpr int Phone = 7954;
constexpr int Email = 7953;
constexpr int Kwmx = 8744;
constexpr int YeastName = 8803;
constexpr int Recalc = 7170;  // reading it runs the recalculation pass
constexpr int EstColor = 7177;
constexpr int EstOg = 7180;
constexpr int OneThirdBreak = 9789;
constexpr int TwoThirdBreak = 9790;
constexpr int HalfBreak = 9791;
constexpr int StarterDme = 9188;
constexpr int StarterDme2 = 9980;
constexpr int BatchAge = 9485;
constexpr int EstFg = 7181;
constexpr int SpargeVolume = 7274;
constexpr int Ibu = 7203;
constexpr int HopLbsBbl = 9353;
constexpr int TotalWater = 8356;
constexpr int WaterIngVol = 9674;
constexpr int MashWaterAvailable = 8357;
constexpr int PostBoilVolume = 8358;
constexpr int IbuTinseth = 8048;
constexpr int IbuRager = 8049;
constexpr int IbuGaretz = 8050;
constexpr int EstAbv = 7212;
constexpr int EstAbw = 7216;
constexpr int EstCalories = 7209;
constexpr int Calories = 7210;
constexpr int BitternessRatio = 7214;
constexpr int Abv = 7213;
constexpr int Abw = 7217;
constexpr int PreBoilOg = 7188;
constexpr int PostMashOg = 9320;
constexpr int Aau = 7215;
constexpr int EstMashEfficiency = 7283;
constexpr int MashEfficiency = 7284;
constexpr int ActualEfficiency = 7288;
constexpr int CarbAmount = 7303;
constexpr int CarbActualAmount = 9157;
constexpr int YeastForm = 9551;
constexpr int CellsNeeded = 8151;
constexpr int CellsNoStarter = 8152;
constexpr int CellsWithStarter = 8153;
constexpr int SecCellsStarter = 9982;
constexpr int PacksNoStarter = 8156;
constexpr int PacksStarter = 8157;
constexpr int DryYeastPacks = 8158;
constexpr int DryYeast5 = 9555;
constexpr int GoFerm = 9554;
constexpr int TotFermO = 9635;
constexpr int TotFermK = 9636;
constexpr int FermO = 9637;
constexpr int FermK = 9638;
constexpr int PctHoney = 9647;
constexpr int Nutrients = 9639;
constexpr int RecommendSo2 = 9662;
constexpr int So2Grams = 9665;
constexpr int Sorbate = 9666;
constexpr int YeastHydrate = 8159;
constexpr int YeastDryGrams = 9435;
constexpr int RecommendedStarterSize = 8160;
constexpr int RecStart1 = 9985;
constexpr int RecStart2 = 9986;
constexpr int YeastStarter = 8161;
constexpr int BeerType = 8162;
constexpr int YeastInnoculation = 8163;
constexpr int SecYeastInnoculation = 9983;
constexpr int SecondaryDate = 7358;
constexpr int TertiaryDate = 7359;
constexpr int BulkAgeDate = 10002;
constexpr int BottlingDate = 7360;
constexpr int EndDate = 7361;
constexpr int GrainWeight = 7200;
constexpr int TotalHops = 7201;
constexpr int TotalCost = 7202;
constexpr int UkAbv = 10243;
constexpr int SteepGrainWt = 9524;
constexpr int BoilFermWt = 9526;
constexpr int SteepGrainVol = 9525;
constexpr int BoilFermVol = 9527;
constexpr int BoilWaterAdd = 9529;
constexpr int SteepVol = 9530;
constexpr int PrimaryFermWt = 9534;
constexpr int PrimaryFermVol = 9535;
constexpr int PrimaryWaterAdd = 9536;
constexpr int SecondaryFermWt = 9537;
constexpr int SecondaryFermVol = 9538;
}  // namespace RecipeField

// Options the recipe fields and figures read beside those of brewing/OptionIds.h.
namespace RecipeOption {
constexpr int GravityUnit = 7515;          // unit code (int)
constexpr int PressureUnit = 7522;         // unit code (int)
constexpr int RefractometerZero = 7532;    // Brix reading of plain water (double)
constexpr int RefractometerFactor = 7533;  // correction factor (double)
constexpr int StarterVolumeUnit = 8599;    // unit code (int)
constexpr int RecipeVersions = 8623;       // the recipe type has a version field (int, boolean)
}  // namespace RecipeOption

namespace RecipeType {
constexpr int Extract = 0, PartialMash = 1, AllGrain = 2, Cider = 3, Mead = 4, Wine = 5;
}

// 7488 "Inventory", 9010 "IngredFields" and 8890 "Search" have no fields of their own: they
// are column sets over generic ids (and the recipe's fields, for the search).
namespace InventoryField {
constexpr int TypeId = 7488;
}
namespace IngredFieldsField {
constexpr int TypeId = 9010;
}
namespace SearchField {
constexpr int TypeId = 8890;
}

// 8031 "CustField": a recipe field chosen as an extra column.
namespace CustFieldField {
constexpr int TypeId = 8031;
constexpr int FieldId = 8032;
}

// 9361 "AgeData": one fermentation reading of a recipe.
namespace AgeDataField {
constexpr int TypeId = 9361;
constexpr int Date = 9354;  // with the time of day
constexpr int Temperature = 9355;
constexpr int Gravity = 9356;
constexpr int Kind = 9467;  // 0 both values, 1 temperature only, 2 gravity only
constexpr int Days = 9533;  // age of the reading, set by the recalculation pass
constexpr int GravityCol = 9472;
constexpr int TempCol = 9471;
constexpr int ColorChooserTemplate = 9748;
}  // namespace AgeDataField

// 8071 "GrainAdj" and 9392 "HopAdj": working records of the grain-percentage and
// hop-bitterness dialogs, 40 rows of three fields each (row i: FirstRow + 3i, +1, +2).
namespace GrainAdjField {
constexpr int TypeId = 8071;
constexpr int RowCount = 40;
constexpr int FirstRow = 3700;
constexpr int Ing(int row) { return 3700 + 3 * row; }  // text
constexpr int Pct(int row) { return 3701 + 3 * row; }
constexpr int Amt(int row) { return 3702 + 3 * row; }  // computed weight, attached by the editor
constexpr int RowsInUse = 8072;
constexpr int TotalPct = 8073;  // computed, attached by the editor
constexpr int TotalWeight = 8074;
}  // namespace GrainAdjField

namespace HopAdjField {
constexpr int TypeId = 9392;
constexpr int RowCount = 40;
constexpr int FirstRow = 3700;
constexpr int Hop(int row) { return 3700 + 3 * row; }  // text
constexpr int Ibu(int row) { return 3701 + 3 * row; }
constexpr int Amt(int row) { return 3702 + 3 * row; }  // computed weight, attached by the editor
constexpr int RowsInUse = 9395;
constexpr int TotalIbu = 9394;  // computed, attached by the editor
constexpr int TotalWeight = 8074;
}  // namespace HopAdjField

// Registers, in this order, Inventory, IngredFields, AgeData, CustField, Search, GrainAdj,
// HopAdj and Recipe. Equipment, Style, Mash, Grain, Carbonation and Age must be registered
// first: the recipe's links find their types in the database. Runs once per database.
void CreateRecipeSchema(BDb& db);

// Hooks of the Recipe type.
bool ReadRecipeXmlTag(BData& recipe, const wxString& tag, const wxString& text, bool topLevel);
void FixRecipeAfterLoad(BData& recipe);
int RecipeIcon(BData& recipe);
