#pragma once

class BDb;

// The calculators for beer past the boil and for its ingredients: a liquid's volume from its
// weight, the alpha acid hops keep in storage, alcohol, attenuation, extracts and calories from
// two gravities, and keg pressure and priming amounts for a carbonation level. Their results are
// computed fields, worked out afresh whenever they are read.
void CreateToolWeightVolSchema(BDb* db);
void CreateToolHopAgeSchema(BDb* db);
void CreateToolAttenuationSchema(BDb* db);
void CreateToolCarbonationSchema(BDb* db);
