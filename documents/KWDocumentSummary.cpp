/*
 * Turns one shop record into two parallel string arrays, keys and values. A fixed table pairs each
 * output key with a field id and sets the order of the output. Every value is made from the stored
 * data according to its field's type, so display units play no part.
 */
#include "corekit/data/BData.h"
#include "corekit/data/BField.h"
#include "corekit/services/IsoDate.h"
#include "documents/KWDocument.h"

namespace {
constexpr int kShopType = 7448;

struct SummaryKey {
    const char* key;
    int fieldId;
};
constexpr SummaryKey kShopSummary[] = {{"id", 3509},          {"mtime", 3511},       {"short_name", 8632},
                                       {"name", 7243},        {"notes", 7246},       {"amount", 7244},
                                       {"unit_price", 7252},  {"type", 7248},        {"units", 7249},
                                       {"price_units", 8633}, {"second", 8302}};

// The raw text: no unit conversion, doubles with 7 decimals and '.', dates as "%Y-%m-%d".
wxString RawText(const BData& record, int fieldId) {
    wxString text;
    if (!record.HasField(fieldId)) return text;
    switch (record.GetFieldType(fieldId)) {
        case FieldDouble: return wxString::FromCDouble(record.GetDouble(fieldId), 7);
        case FieldDate: {
            int64_t ms = 0;
            record.GetDate(fieldId, ms);
            FormatIsoDate(text, ms);
            return text;
        }
        default: record.ToString(fieldId, text, TextStored); return text;
    }
}
}  // namespace

bool KWDocument::GetRecordSummary(BData& record, wxArrayString& keys, wxArrayString& values) {
    // A record of another type is refused before either array is touched.
    if (record.GetSchemaId() != kShopType) return false;
    for (const auto& [key, fieldId] : kShopSummary) {
        keys.Add(key);
        // A field the record lacks still adds an empty string, so keys[i] and values[i] stay a
        // pair.
        values.Add(RawText(record, fieldId));
    }
    return true;
}
