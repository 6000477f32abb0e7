#pragma once

// Ions and salts always come in this order.
enum WaterIon { IonCalcium, IonMagnesium, IonSodium, IonSulfate, IonChloride, IonBicarbonate };
enum BrewingSalt { SaltGypsum, SaltTableSalt, SaltEpsom, SaltCalciumChloride, SaltBakingSoda, SaltChalk };
constexpr int kIonCount = 6;
constexpr int kSaltCount = 6;

// The salt additions (grams per US gallon, none negative) that come closest to closing ionGap
// (target minus current ppm per ion). Without useChalk the chalk amount is 0. ionGap is
// used as working storage and changed.
void MatchWaterSalts(double ionGap[kIonCount], double saltsOut[kSaltCount], bool useChalk);

// Adds to ions (ppm) what the salt additions (grams per US gallon) bring.
void AddSaltIons(const double salts[kSaltCount], double ions[kIonCount]);
