#include "exchange/CsvWriter.h"

#include "corekit/data/BData.h"
#include "corekit/data/BStream.h"
#include "corekit/data/SListColumns.h"
#include "corekit/services/Corekit.h"

namespace {
void WriteCell(BStream& out, wxString text) {
    text.Replace("\"", "\"\"");
    out.WriteText("\"" + text + "\",");
}

// Holds '.' as the program's decimal point while it lives.
class PointDecimals {
public:
    PointDecimals() : m_saved(Corekit::Get().m_numberFormat.decimalPoint) { Corekit::Get().m_numberFormat.decimalPoint = '.'; }
    ~PointDecimals() { Corekit::Get().m_numberFormat.decimalPoint = m_saved; }
    PointDecimals(const PointDecimals&) = delete;
    PointDecimals& operator=(const PointDecimals&) = delete;

private:
    wxChar m_saved;
};
}  // namespace

void WriteCsv(BStream& out, const BData& rows, const SListColumns& columns) {
    PointDecimals point;
    const int count = columns.GetCount();
    wxString text;
    for (int i = 0; i < count; ++i) {
        columns.GetColumnTitle(i, text);
        WriteCell(out, text);
    }
    out.WriteText("\n");
    for (int handle : rows.TableItems()) {
        BData record(rows.GetDb(), handle);
        if (record.IsTable()) continue;  // a folder row is no record
        for (int i = 0; i < count; ++i) {
            text.clear();
            record.ToString(columns.GetFieldId(i), text, 0);
            WriteCell(out, text);
        }
        out.WriteText("\n");
    }
}
