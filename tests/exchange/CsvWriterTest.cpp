#include "ExchangeFixture.h"
#include "brewing/HopsSchema.h"
#include "corekit/data/SListColumns.h"
#include "corekit/services/Corekit.h"
#include "exchange/CsvWriter.h"

namespace csv_writer_test {
using CsvTest = ExchangeTest;

// Header and rows, each cell quoted with a comma after it; quotes inside values doubled; '.'
// as decimal point whatever the user's, which is put back.
TEST_F(CsvTest, ListAsCommaSeparatedText) {
    BData rows(&db, db.NewTable(1, HopsField::TypeId, L"Rows", true, 16));
    BData hop(&db, db.NewRecordById(HopsField::TypeId));
    hop.SetName(L"Saaz \"Special\", 2024");
    hop.SetDouble(HopsField::Alpha, 1.5);
    rows.TableAppend(hop.GetId());
    rows.TableAppend(BData(&db, db.NewTable(1, HopsField::TypeId, L"A folder", true, 16)).GetId());
    SListColumns columns;
    columns.AddColumn(HopsField::Name, 20, 0, L"Name");
    columns.AddColumn(HopsField::Alpha, 8, 0, L"Alpha \"%\"");

    Corekit::Get().m_numberFormat.decimalPoint = ',';
    BStream out;
    out.OpenString(BStream::FormatText);
    WriteCsv(out, rows, columns);
    EXPECT_EQ(out.GetString(), "\"Name\",\"Alpha \"\"%\"\"\",\n\"Saaz \"\"Special\"\", 2024\",\"1.50\",\n");
    EXPECT_EQ(Corekit::Get().m_numberFormat.decimalPoint, ',');
    Corekit::Get().m_numberFormat.decimalPoint = '.';
}
}  // namespace
