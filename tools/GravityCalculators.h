#pragma once

class BDb;

// The calculators that work on a wort's or beer's gravity: a hydrometer reading corrected for
// temperature, extract or water to reach a target gravity, gravities from refractometer
// readings, dilution with water or another wort, and the volumes and gravity after a boil.
// Their results are computed fields, worked out afresh whenever they are read.
void CreateToolHydrometerSchema(BDb* db);
void CreateToolGravityAdjSchema(BDb* db);
void CreateToolRefractometerSchema(BDb* db);
void CreateToolDilutionSchema(BDb* db);
void CreateToolBoilOffSchema(BDb* db);
