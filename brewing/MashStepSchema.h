#pragma once
#include <wx/string.h>

class BData;
class BDb;

// Field ids of the MashStep record type. Besides the brewer's values a step carries a copy of
// its context in the mash, which the mash calculation fills in, so that the step alone can
// compute its infusion temperature, ratio and description.
namespace MashStepField {
constexpr int TypeId = 7432;
constexpr int Name = 7123;
constexpr int StepType = 7124;  // 0 infusion, 1 decoction, 2 temperature
constexpr int InfuseAmount = 7125;
constexpr int StepTemp = 7128;
constexpr int StepTime = 7129;
constexpr int RampTime = 7130;
constexpr int Addition = 8432;       // context: water added with the first step besides its infusion
constexpr int TotalWater = 8434;     // 7125 + 8432
constexpr int TunSpecificHeat = 8584;  // context
constexpr int TunVolume = 8585;      // context
constexpr int TunTemp = 8589;        // context
constexpr int TunWeight = 8583;      // context: 0 when the mash leaves the tun out
constexpr int PreviousTemp = 8588;   // context: 0 for the first step
constexpr int GrainTemp = 8590;      // context
constexpr int MashWater = 7142;      // context: water in the mash before this step
constexpr int GrainWeight = 7141;    // context
constexpr int InfuseTemp = 7131;
constexpr int DecoctionAmount = 7132;
constexpr int ErrorText = 8582;
constexpr int WaterGrainRatio = 7126;
constexpr int Description = 7127;
}  // namespace MashStepField

namespace MashStepType {
constexpr int Infusion = 0;
constexpr int Decoction = 1;
constexpr int Temperature = 2;
}  // namespace MashStepType

struct MashRgb {
    unsigned char red, green, blue;
    bool operator==(const MashRgb&) const = default;
};

// Registers the MashStep record type; before the Mash type, whose step table names it.
void CreateMashStepSchema(BDb* db);

bool ReadMashStepXmlTag(BData& record, const wxString& tag, const wxString& text, bool topLevel);
int GetMashStepIcon(BData& record);
// The colour of the step's segment in the mash graph.
MashRgb GetMashStepColour(const BData& record);
// Computes 7131 from the step's own fields, as the mash calculation does.
void CalcStepInfusionTemp(BData& record);
