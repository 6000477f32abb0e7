// The readings list written as comma-separated text, and read back by the readings-file import.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "cloud/ReadingsText.h"
#include "corekit/data/BStream.h"
#include "corekit/data/SListColumns.h"
#include "corekit/services/NumberFormat.h"
#include "tests/cloud/ReadingsFixture.h"

namespace readings_export_test {
namespace A = AgeDataField;
constexpr int64_t k12h00 = 1709290800;  // 2024-03-01 12:00:00 in Berlin

class ReadingsExportTest : public ReadingsTest {
protected:
    std::string Export(const SListColumns& columns) {
        const wxString path = m_files / "export.csv";
        BStream out;
        // An ASSERT needs a function returning void, so a failed opening is only noted here.
        EXPECT_TRUE(out.Open(path, BStream::ModeWrite, BStream::FormatText));
        WriteReadingsText(columns, Readings(), out);
        // Closed before the file is read back, so that no text is still waiting in the stream.
        out.Close();
        return testsupport::ReadBytes(path);
    }
    // The list's own columns under titles of the test's, a plain value column last.
    static SListColumns Columns() {
        SListColumns columns;
        columns.AddColumn(A::Date, 20, 0, L"When");
        columns.AddColumn(A::TempCol, 10, 0, L"T \u00b0");
        columns.AddColumn(A::GravityCol, 8, 0, L"G");
        // This column shows the stored temperature whatever the reading's kind, in contrast to
        // TempCol, which puts a dash for a reading without one.
        columns.AddColumn(A::Temperature, 8, 0, L"Plain T");
        return columns;
    }
};

TEST_F(ReadingsExportTest, EveryValueQuotedAndFollowedByACommaADashForTheMissingKind) {
    // With no readings the export is the title line alone.
    EXPECT_EQ(Export(Columns()), "\"When\",\"T \xc2\xb0\",\"G\",\"Plain T\",\n");
    // The last argument is the kind: 0 has both values, 1 only a temperature, 2 only a gravity.
    // The third reading thus shows a dash under TempCol but 67.0 in the plain column.
    AddReading(k12h00, 68, 1.05, 0);
    AddReading(k12h00 + 3600, 67.5, 1.048, 1);
    AddReading(k12h00 + 7200, 67, 1.046, 2);
    EXPECT_EQ(Export(Columns()),
              "\"When\",\"T \xc2\xb0\",\"G\",\"Plain T\",\n"
              "\"01 Mar 2024 12:00:00\",\"68.0\",\"1.050\",\"68.0\",\n"
              "\"01 Mar 2024 13:00:00\",\"67.5\",\"-\",\"67.5\",\n"
              "\"01 Mar 2024 14:00:00\",\"-\",\"1.046\",\"67.0\",\n");
}

TEST_F(ReadingsExportTest, DisplayUnitsWithThePointUnderTheUsersDecimalComma) {
    Corekit::GetOptions().SetInt(7516, 1);  // Celsius
    Corekit::GetOptions().SetInt(7515, 4);  // Plato
    // 68 F is (68 - 32) * 5 / 9 = 20.0 C, and a gravity of 1.0484 shows as 12.007 Plato.
    AddReading(k12h00, 68, 1.0484, 0);
    SListColumns values;
    values.AddColumn(A::TempCol, 10, 0, L"T");
    values.AddColumn(A::GravityCol, 8, 0, L"G");
    DecimalCommaScope comma;
    EXPECT_EQ(Export(values), "\"T\",\"G\",\n\"20.0\",\"12.007\",\n");
    // The export writes points yet must leave the user's comma in force.
    EXPECT_EQ(GetDecimalPoint(), ',');
}

// What the program's list shows, on the column set the document builds from the shipped files,
// comes back through the readings-file import: dates to the second, values as shown.
TEST_F(ReadingsExportTest, AnExportOfTheShippedColumnsImportsAgain) {
    SListColumns* shipped = doc->GetColumnSet(A::TypeId);
    ASSERT_NE(shipped, nullptr);
    for (bool comma : {false, true}) {
        SCOPED_TRACE(comma ? "decimal comma" : "decimal point");
        // Held by pointer so that only the second round sets the comma; it ends with the round,
        // which restores the point.
        std::unique_ptr<DecimalCommaScope> scope;
        if (comma) scope = std::make_unique<DecimalCommaScope>();
        Readings().Reset();
        // Steps of an hour and seven seconds vary the seconds and stay above the one minute that a
        // readings file must keep between lines, so none of the 50 is dropped. The last reading
        // has 74.7 F and 1.0257.
        for (int i = 0; i < 50; ++i) AddReading(k12h00 + i * 3607, 60 + i * 0.3, 1.060 - i * 0.0007, 0);
        const Lines before = Taken();
        const std::string exported = Export(*shipped);
        // One title line and 50 readings.
        EXPECT_EQ(std::count(exported.begin(), exported.end(), '\n'), 51);
        ASSERT_EQ(ParseReadingsText(m_files / "export.csv", &recipe, ReadingsMode::File), ReadingsRead::Taken);
        EXPECT_EQ(Taken().size(), 50u);
        // The import holds values rounded to what the export showed; exporting them again must
        // give the same text.
        EXPECT_EQ(Export(*shipped), exported);
        EXPECT_EQ(GetDecimalPoint(), comma ? ',' : '.');
        // The first ten characters are the seconds since 1970. The values behind them may differ
        // by the rounding, so they are left out. Both sizes bound the loop because the size check
        // above does not stop the test.
        for (size_t i = 0; i < before.size() && i < Taken().size(); ++i)
            EXPECT_EQ(Taken()[i].substr(0, 10), before[i].substr(0, 10)) << "the date of reading " << i;
    }
}
}  // namespace
