#pragma once
#include <vector>

// The options dialog's working record (record type Opts) mirrors options of the options record;
// each pair says which field is copied with which option, how, and in which step of the transfer.
namespace OptsField {
constexpr int TypeId = 7875;
constexpr int Brewer = 7955;
constexpr int BrewType = 7956;
constexpr int StyleGuides = 7957;
constexpr int Equipment = 7965;      // link to an Equipment record
constexpr int EquipmentName = 7958;  // indirect: the name of that record
constexpr int CloudUser = 8654;
constexpr int CloudPassword = 8655;
constexpr int ProxyPassword = 8970;
constexpr int LbsOz = 7922;
constexpr int Gravity = 7919;
constexpr int GravityDecimals = 7933;
constexpr int RefractWater = 7969;
constexpr int RefractSample = 7971;
constexpr int RefractGravity = 7970;
constexpr int RefractFactor = 7972;
constexpr int ColorScheme = 8006;
constexpr int AskClose = 8026;
constexpr int Reports = 8325;
constexpr int AddOns = 8345;
constexpr int AvailableAddOns = 8352;
constexpr int AddOnFilter = 9858;
}  // namespace OptsField

namespace ReportsField {
constexpr int TypeId = 8324;
constexpr int Name = 8315;
constexpr int SchemaName = 8316;
constexpr int Type = 8317;
constexpr int File = 8318;
constexpr int System = 8319;
}  // namespace ReportsField

// The options database's Plugins type has the fields of the library's Plugin type (PluginField)
// and the Short Name of the record type it adds to.
constexpr int kPluginTypeNameField = 8348;

// S text, I int, D double, U unit choice (the option holds a unit code), A step amount (the
// option holds ounces; the field shows the unit its unit option holds).
enum class TransferKind { S, I, D, U, A };

struct OptionPair {
    int step;
    int field;
    int option;
    TransferKind kind;
    int unitOption = 0;  // A only
};

// Every pair in transfer order. Steps 17 and 18 (the number formats) share their pairs: load
// runs them as step 17, save as step 18.
const std::vector<OptionPair>& OptionPairs();
// The pair of that field; null when the field has no option behind it.
const OptionPair* FindOptionPair(int fieldId);

// A step amount as the dialog shows it: the ounces an option holds in the unit, rounded to the
// field's decimals. The conversions through ounces are not exact both ways, so an amount typed
// as 0.5 comes back as 0.5, not 0.4999997.
double StepAmountShown(double ounces, int unit, int decimals);
