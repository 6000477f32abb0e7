#pragma once
#include <vector>
#include <wx/string.h>

#include "brewing/MashStepSchema.h"

class BData;
class BDb;
class BStream;

// Field ids of the Mash record type (a mash profile).
namespace MashField {
constexpr int TypeId = 7434;
constexpr int Name = 7143;
constexpr int GrainWeight = 7145;
constexpr int GrainTemp = 7146;
constexpr int DecoctionTemp = 7147;
constexpr int TunTemp = 7148;
constexpr int Ph = 7150;
constexpr int SpargeTemp = 7151;
constexpr int BatchSparge = 7152;
constexpr int BatchSpargePct = 7153;
constexpr int EvenBatchSparge = 7154;
constexpr int BatchDrainFirst = 7155;
constexpr int FixedUp = 8581;        // written by this program: its step order is the brewer's
constexpr int FirstStepAddition = 8433;
constexpr int BiabWater = 8193;
constexpr int Biab = 8192;
constexpr int Notes = 7156;
constexpr int Steps = 7149;          // table of MashStep records
constexpr int EquipAdjust = 7157;
constexpr int TunVolume = 7144;
constexpr int TunWeight = 7159;
constexpr int TunSpecificHeat = 7160;
constexpr int MashVolume = 7158;
constexpr int TotalWater = 7271;
constexpr int StepCount = 7161;
constexpr int Recalc = 7170;
constexpr int Thickness = 9372;      // litres per kilogram
constexpr int StepsReport = 7641;
}  // namespace MashField

// Registers the Mash record type; the MashStep type must be registered first.
void CreateMashSchema(BDb* db);

bool ReadMashXmlTag(BData& record, const wxString& tag, const wxString& text, bool topLevel);
void FixMashAfterRead(BData& record);
void PrepareMashWrite(BData& record);

// How a step table is written into a report: the documents subsystem attaches the writer that
// picks BeerXML or record XML. Until then the steps write nothing.
using MashStepsTableWriter = void (*)(BStream& stream, int fieldId, BData& table);
void SetMashStepsTableWriter(MashStepsTableWriter writer);
// The report writer of 7641: recalculates the mash, then writes its steps.
void WriteMashStepsField(BStream& stream, BData& record, int fieldId);

// The temperature profile of the steps for the mash graph: parallel series of minutes, display
// temperatures and colours, with the axis labels and grid steps.
struct MashGraphData {
    std::vector<double> minutes;
    std::vector<double> temperatures;
    std::vector<MashRgb> colours;
    wxString xLabel = "min";
    wxString yLabel = "F";
    int xGridStep = 30;
    int yGridStep = 25;
};
MashGraphData FillMashGraph(const BData& mash);
