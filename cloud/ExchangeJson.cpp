#include "cloud/ExchangeJson.h"

#include <string>

#include "brewing/EquipmentSchema.h"
#include "brewing/MashSchema.h"
#include "cloud/BoundedJson.h"
#include "corekit/data/BData.h"
#include "corekit/data/BField.h"
#include "corekit/data/BStream.h"
#include "corekit/data/XmlNames.h"
#include "corekit/services/Failure.h"

namespace {
constexpr size_t kDateLength = 10;  // "YYYY-MM-DD"
constexpr int kTableGrowth = 16;
constexpr int kDecimals = 7;

wxString Utf8(const rapidjson::Value& text) { return wxString::FromUTF8(text.GetString(), text.GetStringLength()); }

// The fields a record's JSON carries, and the two the exchange adds: never a reserved field,
// a computed one, a link or a table, whose raw text would name arbitrary records.
bool IsSettable(const BField* f) {
    if (!f) return false;
    if (f->id == Fid::Mod || f->id == Fid::CloudId) return true;
    return !f->IsVirtual() && f->type != FieldLink && f->type != FieldNone && f->id != Fid::Data;
}

// The field a member names: the name as the JSON writes it, blanks as '-'.
const BField* NamedField(const BData& record, const wxString& name) {
    if (const BField* f = record.FieldByName(name)) return f;
    return record.FieldByName(NameFromXmlElement(name));
}

wxString MemberName(const wxString& name, bool uid) {
    if (name == "mtime") return "_MOD_";
    if (name == (uid ? "uid" : "id")) return "_CLOUDID_";
    return name;
}

// Strings as they are, integers of 32 bits as digits, floating-point numbers with seven
// decimals and '.'; false for anything else (booleans, null, objects, arrays, larger integers).
bool ValueText(const rapidjson::Value& value, wxString& out) {
    if (value.IsString()) {
        out = Utf8(value);
    } else if (value.IsInt()) {
        out = wxString::Format("%d", value.GetInt());
    } else if (value.IsDouble()) {
        out = wxString::FromCDouble(value.GetDouble(), kDecimals);
    } else {
        return false;
    }
    return true;
}
}  // namespace

int JsonToRecords(const rapidjson::Value& array, BDb& db, int recordType, bool uid) {
    const BSchema* schema = db.FindSchema(recordType);
    if (!schema || !array.IsArray()) return 0;
    BData table(&db, db.NewTable(recordType, recordType, schema->GetName().wc_str(), true, kTableGrowth));
    for (const rapidjson::Value& element : array.GetArray()) {
        if (!element.IsObject()) continue;
        if (table.TableSize() >= kMaxExchangeRecords) break;
        BData record(&db, db.NewRecordById(recordType));
        JsonToRecord(element, record, uid);
        table.TableAppend(record.GetId());
    }
    return table.GetId();
}

void JsonToRecord(const rapidjson::Value& object, BData& record, bool uid) {
    if (!object.IsObject() || !record.IsValid()) return;
    const bool mash = record.GetSchemaId() == MashField::TypeId;
    for (const auto& member : object.GetObject()) {
        const wxString name = MemberName(Utf8(member.name), uid);
        if (mash && name == "F_MH_STEPS") {
            if (member.value.IsString()) JsonToMashSteps(record, Utf8(member.value));
            continue;
        }
        const BField* f = NamedField(record, name);
        wxString text;
        if (!IsSettable(f) || !ValueText(member.value, text)) continue;
        if (f->id == Fid::Mod) text.Truncate(kDateLength);
        if (record.IsTextField(f->id)) text = BStream::DecodeEntities(text);
        record.FromString(f->id, text, TextStored);
    }
    // The JSON's boil-off is per hour, as the program's own files keep it.
    if (record.GetSchemaId() == EquipmentField::TypeId) PrepareEquipmentWrite(record);
}

bool JsonToMashSteps(BData& mash, const wxString& text) {
    rapidjson::Document json;
    const std::string utf8 = text.utf8_string();
    if (!ParseBoundedJson(utf8, json) || !json.IsObject()) {
        SLog(L"Parse of mash steps failed");
        return false;
    }
    if (!json.HasMember("Data") || !json["Data"].IsObject()) return true;
    const rapidjson::Value& data = json["Data"];
    if (!data.HasMember("MashStep") || !data["MashStep"].IsArray()) return true;
    BData read(mash.GetDb(), JsonToRecords(data["MashStep"], *mash.GetDb(), MashStepField::TypeId, false));
    // The profile keeps its own steps table; the read steps move into it.
    BData own(mash.GetDb(), mash.GetLink(MashField::Steps));
    ReplaceTableRecords(own, read);
    return true;
}

void ReplaceTableRecords(BData& kept, BData& arrived) {
    if (kept.IsTable() && arrived.IsTable()) {
        kept.ClearTable(false);
        for (int handle : arrived.TableItems()) kept.TableAppend(handle);
        arrived.ClearTable(true);
    }
    arrived.Delete();
}
