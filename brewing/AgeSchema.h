#pragma once
#include <vector>
#include <wx/string.h>

class BData;
class BDb;

// The Age record type: a fermentation and aging profile of one to four stages and an aging
// period, each with its days and its start and end temperatures.
namespace AgeField {
constexpr int Type = 7482;  // record type, root table and icon
constexpr int Name = 7306;
constexpr int StageCount = 7307;  // index: 0 primary only ... 3 four stages
constexpr int PrimaryDays = 7308;
constexpr int PrimaryTemp = 7309;
constexpr int PrimaryEndTemp = 8485;
constexpr int SecondaryDays = 7310;
constexpr int SecondaryTemp = 7311;
constexpr int SecondaryEndTemp = 8486;
constexpr int TertiaryDays = 7312;
constexpr int TertiaryTemp = 7313;
constexpr int TertiaryEndTemp = 8487;
constexpr int FourthDays = 9565;
constexpr int FourthTemp = 9566;
constexpr int FourthEndTemp = 9567;
constexpr int AgeDays = 7314;
constexpr int AgeStartTemp = 7315;
constexpr int AgeEndTemp = 7316;
constexpr int Notes = 7317;
constexpr int EndTempsSet = 8494;  // the end temperatures hold what the user gave
}  // namespace AgeField

void CreateAgeSchema(BDb* db);
// The stage-count choice texts.
std::vector<wxString> AgeStageChoices();
// After a read: a profile that never had end temperatures gets end = start for stages 1-3, once.
void AgeAfterRead(BData& record);
// Before a write: the end temperatures are the user's from now on.
void AgeBeforeWrite(BData& record);
void AgeTipText(BData& record, wxString& out);

// What a temperature-over-days graph of a profile shows; a window's graph takes it as it is.
struct AgeGraphPoint {
    double days;
    double temperature;  // in the temperature unit shown
    unsigned char red, green, blue;
};
struct AgeGraph {
    wxString title;
    wxString xLabel;
    wxString yLabel;
    std::vector<AgeGraphPoint> points;
    double xGridStep = 0;
    double yGridStep = 0;
};
// Every stage shown is a segment from its start to its end temperature; stages meet on a day.
void FillAgeGraph(BData& age, AgeGraph& graph);
