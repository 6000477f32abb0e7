#pragma once
// Compares a registered record type with a table of its fields written out by hand, so that a
// renamed element name, a changed default or a lost flag fails a test.
#include <vector>
#include <wx/string.h>

#include "corekit/data/BField.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/NumberFormat.h"

namespace testsupport {

struct FieldRow {
    int id;
    BFieldType type;
    const char* name;           // the element name ("" for none)
    const char* defaultValue;   // as stored text: "12.5", "Pale Ale", "" for none or computed
    int storedUnit;             // 0 when the field has no units
    int unitOption;             // the display unit's option, or 0
    BFieldFlags flags;
};

inline wxString DefaultText(const BField& f) {
    switch (f.type) {
        case FieldInt: return wxString::Format("%d", f.defaultInt);
        case FieldDouble: {
            wxString text;
            FormatNumber(text, 6, kNumberStoredForm, f.defaultDouble);
            while (text.Contains(".") && (text.EndsWith("0") || text.EndsWith("."))) text.RemoveLast();
            return text;
        }
        case FieldString:
        case FieldText: return f.defaultText;
        default: return wxString();
    }
}

// One line per difference; fields are compared in declaration order after the reserved ones,
// and computed fields are compared without a default.
inline std::vector<wxString> CompareWithTable(const BSchema& schema, const std::vector<FieldRow>& rows) {
    std::vector<wxString> problems;
    const int registered = schema.GetFieldCount() - BSchema::kReservedFieldCount;
    if (registered != static_cast<int>(rows.size()))
        problems.push_back(wxString::Format("%d fields registered, %zu in the table", registered, rows.size()));
    for (size_t i = 0; i < rows.size() && static_cast<int>(i) < registered; ++i) {
        const FieldRow& row = rows[i];
        const BField& f = *schema.FieldAt(BSchema::kReservedFieldCount + static_cast<int>(i));
        const wxString where = wxString::Format("row %zu, field %d: ", i, row.id);
        if (f.id != row.id) {
            problems.push_back(where + wxString::Format("registered field here is %d", f.id));
            continue;
        }
        if (f.type != row.type) problems.push_back(where + wxString::Format("type %d, expected %d", f.type, row.type));
        if (f.name != wxString::FromUTF8(row.name))
            problems.push_back(where + "name \"" + f.name + "\", expected \"" + wxString::FromUTF8(row.name) + "\"");
        const bool computed = (f.flags & FieldComputed) != 0;
        if (!computed && DefaultText(f) != wxString::FromUTF8(row.defaultValue))
            problems.push_back(where + "default \"" + DefaultText(f) + "\", expected \"" +
                               wxString::FromUTF8(row.defaultValue) + "\"");
        if (f.storedUnit != row.storedUnit || f.unitOption != row.unitOption)
            problems.push_back(where + wxString::Format("units %d/option %d, expected %d/option %d", f.storedUnit,
                                                        f.unitOption, row.storedUnit, row.unitOption));
        if (f.flags != row.flags) problems.push_back(where + wxString::Format("flags 0x%x, expected 0x%x", f.flags, row.flags));
    }
    return problems;
}

}  // namespace testsupport
