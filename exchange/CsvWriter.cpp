/*
 * Writes the column titles and then each record's fields in the same column order, so that header
 * and rows line up.
 */
#include "exchange/CsvWriter.h"

#include "corekit/data/BData.h"
#include "corekit/data/BStream.h"
#include "corekit/data/SListColumns.h"
#include "corekit/services/NumberFormat.h"

namespace {
void WriteCell(BStream& out, wxString text) {
    // The value 5" pipe becomes "5"" pipe", in the file.
    text.Replace("\"", "\"\"");
    out.WriteText("\"" + text + "\",");
}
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
            // Cleared so that no text of the previous cell can carry over.
            text.clear();
            record.ToString(columns.GetFieldId(i), text, 0);
            WriteCell(out, text);
        }
        out.WriteText("\n");
    }
}
