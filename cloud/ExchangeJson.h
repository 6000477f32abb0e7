#pragma once
// Library records from the exchange's JSON, set by field name. The service's text is hostile:
// only the fields a record's JSON carries (stored user fields, no links or tables), its
// modification date and its exchange id are ever set; other members are ignored.
#include <rapidjson/document.h>
#include <wx/string.h>

class BData;
class BDb;

// At most this many records are read from one list.
constexpr int kMaxExchangeRecords = 50000;

// A new owning table of records of the type, one per object of the array in order (other
// elements are skipped); 0 when the database has no such type. With uid the member "uid" is the
// exchange id, without it "id".
int JsonToRecords(const rapidjson::Value& array, BDb& db, int recordType, bool uid);
// Sets the record's fields from the object's members.
void JsonToRecord(const rapidjson::Value& object, BData& record, bool uid);
// The arrived table's records replace the kept table's, which stays the table its holders know;
// the arrived table goes.
void ReplaceTableRecords(BData& kept, BData& arrived);
// Replaces the mash profile's steps with those of the steps JSON; false, with the steps kept,
// when the text is no JSON object.
bool JsonToMashSteps(BData& mash, const wxString& text);
