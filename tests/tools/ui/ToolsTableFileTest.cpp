#include <gtest/gtest.h>

#include <wx/filefn.h>

#include "ToolViewFixture.h"
#include "support/TestSupport.h"
#include "tools/ToolIds.h"

// The Tools table's file: kept untouched by a build without calculators, read into the kept
// records by one with them, and the previous version's table merged by the import.
namespace tooltest {
namespace tools_table_file_test {
using namespace ConverterField;

// A table file of the program's own: the temperature converter at 152 F, the volume converter at
// five gallons (640 fl oz).
const wxString kFixture = wxString(KW_TEST_SOURCE_DIR) + "/fixtures/Tools.kwmx";

class ToolsTableFile : public ToolViewTest {
protected:
    wxString ToolsFile() const { return DataFolder() + "Tools.kwmx"; }
    void InstallFixture(const wxString& path) { ASSERT_TRUE(wxCopyFile(kFixture, path)); }
    // A build that registers no calculator, loaded on the data folder and saved.
    void RunBuildWithoutTools() {
        CloseViews();
        doc->frame = nullptr;
        recording = new dispatchtest::RecordingDocument(DocumentBuilders{}, DataFolder());
        doc.reset(recording);
        doc->LoadData();
        doc->frame = frame;
        frame->document = doc.get();
        doc->SaveAll();
    }
};

TEST_F(ToolsTableFile, AFileLeftUntouchedByABuildWithoutToolsLoadsIntoTheKeptRecords) {
    InstallFixture(ToolsFile());
    const std::string bytes = testsupport::ReadBytes(kFixture);
    RunBuildWithoutTools();
    EXPECT_EQ(testsupport::ReadBytes(ToolsFile()), bytes) << "a build without tools leaves the file alone";

    Reopen();
    ASSERT_EQ(Tools().TableSize(), 2);
    EXPECT_DOUBLE_EQ(Record(doc->FindToolRecord(ToolId::Temperature)).GetDouble(Fahrenheit), 152);
    EXPECT_DOUBLE_EQ(Record(doc->FindToolRecord(ToolId::Volume)).GetDouble(FluidOunces), 640);
    EXPECT_EQ(Tools().TableSize(), 2) << "the kept records were found, none added";
    SView* view = Open(ToolId::Volume);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Shown(view, Gallons), "5.00");
}

// A first start has no Tools file of its own, nor a backup of one: the shipped empty table is read
// without a message, and the table is saved like any other.
TEST_F(ToolsTableFile, AFirstStartReadsTheShippedEmptyTableQuietly) {
    wxRemoveFile(ToolsFile());
    testsupport::Failures().Clear();
    Reopen();
    EXPECT_TRUE(testsupport::Failures().errors.empty()) << testsupport::JoinedLines(testsupport::Failures().errors);
    EXPECT_FALSE(doc->IsTableHeldBack(kToolsTable));
    EXPECT_EQ(Tools().TableSize(), 0);
}

// The previous version's Tools table goes through the landed import: its records join the
// running table, which still holds one record of each tool; of two records of one tool the
// newer stays.
TEST_F(ToolsTableFile, ThePreviousVersionsTableMergesIntoTheRunningOneRecordPerTool) {
    testsupport::ScratchFolder old("kwoldtools");
    InstallFixture(old.Path() + "Tools.kwmx");  // written 1 May 2024
    doc->FindToolRecord(ToolId::Pressure);
    // Made at the tests' clock, November 2023: older than the old version's.
    BData volume = Record(doc->FindToolRecord(ToolId::Volume));
    volume.SetDouble(FluidOunces, 64);
    volume = BData();
    ASSERT_TRUE(doc->MergeOldTable(old.Path(), Db(), kToolsTable));
    for (int tool : {ToolId::Temperature, ToolId::Volume, ToolId::Pressure})
        EXPECT_EQ(ToolRecordCount(tool), 1) << tool;
    EXPECT_EQ(Tools().TableSize(), 3);
    EXPECT_DOUBLE_EQ(Record(doc->FindToolRecord(ToolId::Volume)).GetDouble(FluidOunces), 640);
    EXPECT_DOUBLE_EQ(Record(doc->FindToolRecord(ToolId::Temperature)).GetDouble(Fahrenheit), 152);
}
}  // namespace
}  // namespace tooltest
