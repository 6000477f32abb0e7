#pragma once

class BData;
class BDb;

// The brewing-water calculators: the water a brew day needs, and a water profile that mixes a
// source and a dilution water, adds six salts and compares the result with a target.
void CreateToolWaterNeededSchema(BDb* db);
void CreateToolWaterProfileSchema(BDb* db);

// Sets the profile's salts to the non-negative fit that brings the mixed water closest to the
// target, sized for the mixed volume. Without any water the salts become 0.
void CalcWaterAdditions(BData& profile);

// Which of the profile's three waters a library Water record stands for.
enum class ProfileWater { Source, Dilution, Target };
// Copies a Water record's ions and name (and, but for the target, its amount as the volume)
// into the profile.
void TakeWaterIntoProfile(BData& profile, ProfileWater which, BData& water);
// The amount a new Water record gets when the profile picks that water.
double ProfileWaterVolume(BData& profile, ProfileWater which);
// Writes the profile's salts, and the source volume they are for, into a Water record.
void PutSaltsIntoWater(BData& water, BData& profile);
// Writes the profile's resulting ions and its salts into a Water record.
void PutResultIntoWater(BData& water, BData& profile);
