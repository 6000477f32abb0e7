#pragma once

class BData;
class BDb;

// The Carbonation record type: how a beer is carbonated, at what temperature and with which
// primer at what strength.
namespace CarbonationField {
constexpr int Type = 7478;  // record type, root table and icon
constexpr int Name = 7295;
constexpr int Temperature = 7296;  // degrees F
constexpr int DisplayTemperature = 8364;
constexpr int Kind = 7297;  // 0 bottle, 1 keg without primer, 2 keg with half the primer
constexpr int PrimerName = 7300;
constexpr int Rate = 7298;  // priming strength in percent of the priming sugar
constexpr int DisplayRate = 8365;
constexpr int Notes = 7299;
}  // namespace CarbonationField

void CreateCarbonationSchema(BDb* db);
// A keg carbonated by pressure alone takes no primer, so its rate and primer do not apply.
bool CarbonationUsesPrimer(const BData& record);
