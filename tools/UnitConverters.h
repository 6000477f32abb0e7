#pragma once

class BDb;

// The record types of the five unit converters. Each stores one value in its internal unit and
// shows it in further units through alias fields, which convert on every read and write back
// through the stored field; nothing else is kept. A type already registered stays as it was.
void CreateToolTemperatureSchema(BDb* db);
void CreateToolSpecificGravitySchema(BDb* db);
void CreateToolPressureSchema(BDb* db);
void CreateToolWeightSchema(BDb* db);
void CreateToolVolumeSchema(BDb* db);
