// Records as JSON text for the cloud data exchange: every written field is a string member.
#include <wx/datetime.h>

#include "corekit/data/BData.h"
#include "corekit/data/BStream.h"

namespace {
constexpr int kMashStepsLink = 7149;
constexpr int kMashStepType = 7432;

bool IsJsonField(const BField* f) {
    // Tested first so that neither the virtual nor the link test below can turn this field away.
    if (f->id == kMashStepsLink) return true;
    return !f->IsVirtual() && f->id != Fid::Mod && f->id != Fid::Data && f->type != FieldLink;
}
}  // namespace

// Works together with LinkToJson, which calls back here for a linked record. An invalid record
// gives "{}", which keeps the surrounding text valid.
void BData::RecordToJson(BDb*, wxString& out) const {
    out = "{";
    if (IsValid()) {
        BStream escaper;
        escaper.OpenString(BStream::FormatXml);
        bool first = true;
        wxString name, value, escaped;
        for (int i = 0; i < m_schema->GetFieldCount(); ++i) {
            const BField* f = m_schema->FieldAt(i);
            if (!IsJsonField(f)) continue;
            if (f->id == kMashStepsLink) {
                LinkToJson(f->id, value);
                name = "F_MH_STEPS";
            } else {
                GetXmlTag(f->id, name);
                ToString(f->id, value, TextStored);
                // Text is escaped for XML first and for JSON second. The value from LinkToJson
                // must not pass through here, as it is already escaped and its backslashes would
                // be doubled.
                if (f->type == FieldString || f->type == FieldText) {
                    JsonEscape(escaper.Escape(value), escaped);
                    value = escaped;
                }
            }
            // A flag is used instead of the index because the first fields may be skipped.
            if (!first) out << ',';
            first = false;
            out << '"' << name << "\":\"" << value << '"';
        }
        // Here the items are written as real nested objects in an array, whereas a linked record
        // is carried as a string.
        if (IsTable() && GetInt(Fid::TableType) == kMashStepType) {
            if (!first) out << ',';
            out << "\"Data\":{\"MashStep\":[";
            wxString item;
            for (int i = 0; i < TableSize(); ++i) {
                if (i) out << ',';
                BData(m_db, TableGetAt(i)).RecordToJson(m_db, item);
                out << item;
            }
            out << "]}";
        }
    }
    out << '}';
}

// The linked record becomes JSON text inside a JSON string: {"a":"b"} comes out as {\"a\":\"b\"}.
// Each further level of links escapes the inner text once more.
void BData::LinkToJson(int id, wxString& out) const {
    wxString json;
    BData(m_db, GetInt(id)).RecordToJson(m_db, json);
    JsonEscape(json, out);
}

// The two arguments must be different objects, since the output is cleared before the text is
// read.
void BData::JsonEscape(const wxString& text, wxString& out) {
    out.clear();
    out.reserve(text.length());
    for (wxUniChar c : text) {
        switch (c.GetValue()) {
            case '\b': out << "\\b"; break;
            case '\t': out << "\\t"; break;
            case '\n': out << "\\n"; break;
            case '\f': out << "\\f"; break;
            case '\r': out << "\\r"; break;
            case '"': out << "\\\""; break;
            case '\\': out << "\\\\"; break;
            default:
                // Other control characters would make the text invalid JSON.
                if (c.GetValue() < 0x20)
                    out << wxString::Format("\\u%04x", static_cast<unsigned>(c.GetValue()));
                else
                    out << c;
        }
    }
}

// The argument is a moment counted from the start of 1970 and is shown in local time, so 0 reads
// 00:00:00 only where local time then equalled UTC.
void BData::FormatTime(wxString& out, int64_t milliseconds) {
    out = wxDateTime(wxLongLong(milliseconds)).Format("%H:%M:%S");
}

bool BData::IsBoolean(int id) const {
    return HasField(id) && m_schema->FieldById(id)->type == FieldInt && (m_schema->FieldById(id)->flags & FieldBoolean);
}

bool BData::IsTxLogged() const { return IsTable() && GetInt(Fid::TxLog) != 0; }

wxString BData::TGetXMLName() const { return GetStringValue(Fid::XName); }
