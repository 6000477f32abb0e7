#pragma once

// Options the volume, schedule and contact figures read beside those of brewing/OptionIds.h.
namespace VolumeOption {
constexpr int GrainAbsorption = 7564;      // fl oz of water one oz of grain keeps (double)
constexpr int BiabGrainAbsorption = 8198;  // the same for a brew-in-a-bag mash (double)
constexpr int SteepingWater = 9531;        // quarts of steeping water per pound of grain (double)
constexpr int Address = 7961;              // the brewer's contact details (texts)
constexpr int Club = 7962;
constexpr int Email = 7963;
constexpr int Phone = 7964;
}  // namespace VolumeOption
