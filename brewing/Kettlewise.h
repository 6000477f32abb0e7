#pragma once
#include <wx/string.h>

#include "corekit/data/BObject.h"

class BData;
class BDb;
class BFilter;
class wxWindow;

// The brewing formulas, field validators and small brewing operations. Never instantiated:
// every member is static. Values are in the stored units of the record store (ounces, fluid
// ounces, degrees Fahrenheit, specific gravity, minutes) unless a function says otherwise.
class Kettlewise : public BObject {
public:
    Kettlewise() = delete;

    // Mash heat balance. The tun counts in proportion to how much of 80 % of its volume the
    // mash fills; a tun volume of 0 counts the whole tun.
    static double GrainVolume(double grainOz);
    static double StrikeTemp(double infusionFlOz, double targetF, double grainOz, double grainTempF,
                             double tunOz, double tunSpecificHeat, double tunFlOz, double tunTempF);
    static double InfusionTemp(double infusionFlOz, double targetF, double mashWaterFlOz, double mashTempF,
                               double grainOz, double tunOz, double tunSpecificHeat, double tunFlOz);
    static double DecoctionAmount(double targetF, double mashWaterFlOz, double mashTempF, double grainOz,
                                  double tunOz, double tunSpecificHeat, double tunFlOz, double decoctionTempF);
    static double MashAdjustWater(double waterTempF, double targetF, double mashWaterFlOz, double mashTempF,
                                  double grainOz, double tunOz, double tunSpecificHeat, double tunFlOz);

    // Carbonation (pressure in PSI, sugar in ounces), alcohol and small yeast and boil formulas.
    static double CarbonationPressure(double volumesCo2, double tempF);
    static double PrimingSugar(bool scale, double volumesCo2, double tempF, double gallons);
    static double AlcoholContent(double& alcoholByWeight, double og, double fg);
    static double StarterExtractOz(double starterFlOz, double starterGravity);
    static double BoilingPoint(double altitudeFeet);
    static double PitchRate(double og);

    // Bitterness models: hop ounces, alpha in percent, volumes in US gallons, IBU in mg/l.
    static double TinsethIbu(double ounces, double alpha, double minutes, double gravity, double gallons);
    static double TinsethUtilizationAtTemp(double minutes, double gravity, double tempC);
    static double TinsethIbuAtTemp(double ounces, double alpha, double minutes, double gravity, double gallons,
                                   double tempC);
    static double TinsethHopAmount(double ibu, double alpha, double minutes, double gravity, double gallons);
    static double RagerUtilization(int minutes);
    static double RagerIbu(double ounces, double alpha, double minutes, double gravity, double gallons);
    static double RagerHopAmount(double ibu, double alpha, double minutes, double gravity, double gallons);
    static double GaretzIbu(double ounces, double alpha, double minutes, double gravity, double finalGallons,
                            double boilGallons);
    static double GaretzHopAmount(double ibu, double alpha, double minutes, double gravity, double gallons);
    static double HopUtilization(unsigned int model, bool useTemperature, double gravity, double minutes,
                                 double tempF);
    static double HopStandUtilization(double gravity, double startMinute, double standMinutes);

    // Field validators: answer 7382 error, 7383 valid or 7384 warning and set the message id.
    static int ValidateGravity(BData& record, int fieldId, int& messageId);
    static int ValidateTemperature(BData& record, int fieldId, int& messageId);
    static int ValidateHydrometerTemp(BData& record, int fieldId, int& messageId);
    static int ValidateMashPh(BData& record, int fieldId, int& messageId);
    static int ValidateSpargePh(BData& record, int fieldId, int& messageId);
    static int ValidateWeight(BData& record, int fieldId, int& messageId);
    static int ValidateAmount(BData& record, int fieldId, int& messageId);
    static int ValidateTunVolume(BData& record, int fieldId, int& messageId);
    static int ValidateFraction(BData& record, int fieldId, int& messageId);
    static int ValidateCarbVolumes(BData& record, int fieldId, int& messageId);
    static int ValidatePressure(BData& record, int fieldId, int& messageId);
    static int ValidateWaterIon(BData& record, int fieldId, int& messageId);
    static int ValidateDateRange(BData& record, int fieldId, int& messageId);
    static int ValidatePercent(BData& record, int fieldId, int& messageId);
    static int ValidateNotNegative(BData& record, int fieldId, int& messageId);
    static int ValidateCalories(BData& record, int fieldId, int& messageId);
    static int ValidateBitternessRatio(BData& record, int fieldId, int& messageId);
    static int ValidateBrix(BData& record, int fieldId, int& messageId);
    static int ValidateStyleColor(BData& record, int fieldId, int& messageId);
    static int ValidateStyleFg(BData& record, int fieldId, int& messageId);
    static int ValidateStyleIbu(BData& record, int fieldId, int& messageId);
    static int ValidateStyleAbv(BData& record, int fieldId, int& messageId);
    static int ValidateStyleCarb(BData& record, int fieldId, int& messageId);
    static int ValidateAgainstStyle(BData& record, int fieldId, int minFieldId, int maxFieldId, int& messageId);

    // Mash acidity: acid codes 0 none, 1 lactic, 2 phosphoric, 3 acid malt, 4 citric, 5 acetic,
    // 6 hydrochloric, 7 sulfuric, 8 tartaric.
    static double AcidCharge(int acid, double ph);
    static double MaltAcidity(int model, double litresPerKg);
    static double AcidVolume(int acid, int model, double milliEquivalents, double strengthPercent);
    static double AlkalinityAcid(int acid, double bicarbonatePpm, double phFrom, double phTo);
    static double CarbonateShift(double bicarbonatePpm, double phFrom, double phTo);

    // Small operations.
    static bool ListContainsWord(const wxString& word, const wxString& list);
    static int IngredientTypeCode(int recordTypeId);
    static int GetPrintScale(BData& record);

    // Pickers: modal dialogs, defined in brewing_ui (only programs with windows call them).
    // The record of that handle is filled from the pick and answered on OK; Cancel frees it and
    // answers 0. A Misc record starts with the amount; showFilter offers the inventory filter.
    static int AddIngredientDialog(wxWindow* parent, BData* pickList, int recordType, int templateId,
                                   const wxString& title, int recordHandle, double amount, BFilter* filter,
                                   bool showFilter);
    // A recipe folder (with includeCloud also the cloud folders, when the cloud is attached);
    // 0 after Cancel.
    static int ChooseFolder(wxWindow* parent, BDb* db, bool includeCloud);
};
