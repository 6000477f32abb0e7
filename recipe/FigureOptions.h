#pragma once

// Options the gravity and bitterness figures read beside those of brewing/OptionIds.h (the
// volume unit 7518 and the bitterness model 7544).
namespace FigureOption {
constexpr int ReferenceMashTemp = 7537;       // degrees F (double)
constexpr int AttenuationPerDegree = 7538;    // percentage points per degree F (double)
constexpr int FirstWortChange = 7539;         // percent change of utilisation (double)
constexpr int MashHopChange = 7540;           // percent (double)
constexpr int LeafChange = 7541;              // percent (double)
constexpr int PlugChange = 7542;              // percent (double)
constexpr int FormChangesOn = 7543;           // the three changes by hop form apply (int)
constexpr int PelletChange = 7878;            // percent (double)
constexpr int AttenuationForMashTemp = 8235;  // adjust the attenuation by the mash temperature (int)
}  // namespace FigureOption
