// The brew-day page's readings export and its readings-file import: the dialogs and questions
// they ask, the file written, and an export read back by the import in the user's units and
// decimal mark.
#include <gtest/gtest.h>

#include <wx/filefn.h>

#include "brewing/OptionIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/Units.h"
#include "documents/LastFileFolder.h"
#include "support/ScratchFolder.h"
#include "support/TestSupport.h"
#include "support/gui/ScriptedAnswers.h"
#include "support/gui/WindowActions.h"
#include "tests/cloud/ReadingsFixture.h"
#include "tests/cloud/ui/BrewDayReadingsFixture.h"

namespace readings_file_test {
using readingstest::BrewDayReadingsTest;
using readingstest::Local;
using testsupport::Answers;
namespace A = AgeDataField;
namespace R = RecipeField;
using M = wxDateTime::Month;
constexpr int kLastFolderOption = 8242;

class ReadingsFile : public BrewDayReadingsTest {
protected:
    // The readings' shown texts, date, temperature and gravity, one line per reading in date order.
    static std::vector<std::string> Shown(const BData& recipe) {
        std::vector<std::pair<int64_t, std::string>> rows;
        const BData table = Readings(recipe);
        for (int i = 0; i < table.TableSize(); ++i) {
            const BData reading(recipe.GetDb(), table.TableGetAt(i));
            int64_t when = 0;
            reading.GetDate(A::Date, when);
            wxString date, temperature, gravity;
            reading.ToString(A::Date, date, 0);
            reading.ToString(A::Temperature, temperature, 0);
            reading.ToString(A::Gravity, gravity, 0);
            rows.emplace_back(when, wxString::Format("%lld %s %s %s kind %d", static_cast<long long>(when / 1000), date,
                                                     temperature, gravity, reading.GetInt(A::Kind))
                                        .ToStdString());
        }
        std::sort(rows.begin(), rows.end());
        std::vector<std::string> lines;
        for (const auto& row : rows) lines.push_back(row.second);
        return lines;
    }
    // The export to that file; OK to the message when it cannot be written.
    void Export(SPanel* page, const wxString& path, bool fails = false) {
        Answers().Choose(QuestionKind::SaveFile, path);
        if (fails) Answers().Press(4);
        testsupport::Click(page, readings::kExport);
    }
    // The readings-file import of the page: OK to its question, then the file, then OK to the
    // date warning when one is expected.
    void ImportFile(SPanel* page, const wxString& path, bool warns = false) {
        Answers().Queue(QuestionKind::Html, 4);
        Answers().Choose(QuestionKind::OpenFile, path);
        if (warns) Answers().Queue(QuestionKind::Html, 4);
        testsupport::Click(page, readings::kImportFile);
    }

    testsupport::ScratchFolder m_files{"kwreadingsui"};
};

// The save dialog: its title, filter and the remembered folder, which afterwards is the chosen
// file's; the file holds the list's columns as shown, every value quoted and followed by a comma.
TEST_F(ReadingsFile, ExportWritesTheListAsShown) {
    const int64_t brewDate = Local(2023, M::Nov, 10);
    BData stored = BrewedOn(brewDate);
    AddReading(stored, Local(2023, M::Nov, 11, 9, 30, 15), 1.0506, 66.27);
    AddReading(stored, Local(2023, M::Nov, 12, 21, 0, 0), 1.031, 64, 1);
    Corekit::GetOptions().SetInt(OptionId::TemperatureUnit, Unit::F);
    Corekit::GetOptions().SetInt(RecipeOption::GravityUnit, Unit::SG);
    SPanel* page = OpenBrewDay(stored);
    const wxString startFolder = GetLastFileFolder();
    Export(page, m_files / "readings.csv");

    const Question& asked = Answers().Asked().at(0);
    EXPECT_EQ(asked.kind, QuestionKind::SaveFile);
    EXPECT_EQ(asked.message, ResourceMenuName(7364));
    EXPECT_EQ(asked.wildcard, ResourceText(8837));
    EXPECT_EQ(asked.value, startFolder);
    EXPECT_EQ(GetLastFileFolder() + "/", m_files.Path());
    EXPECT_EQ(Corekit::GetOptions().GetStringValue(kLastFolderOption) + "/", m_files.Path());
    EXPECT_EQ(testsupport::ReadBytes(m_files / "readings.csv"),
              "\"Date\",\"Temp\",\"Gravity\",\"Days\",\n"
              "\"11 Nov 2023 09:30:15\",\"66.3\",\"1.051\",\"1.4\",\n"
              "\"12 Nov 2023 21:00:00\",\"64.0\",\"-\",\"2.9\",\n");
}

// Cancel writes nothing and keeps the remembered folder; a file that cannot be written is said so.
TEST_F(ReadingsFile, CancelWritesNothingAndAFailedWriteIsReported) {
    BData stored = BrewedOn(Local(2023, M::Nov, 10));
    AddReading(stored, Local(2023, M::Nov, 11), 1.050, 66);
    SPanel* page = OpenBrewDay(stored);
    SetLastFileFolder(m_files.Path());
    const wxString remembered = GetLastFileFolder();
    Answers().Cancel(QuestionKind::SaveFile);
    testsupport::Click(page, readings::kExport);
    EXPECT_EQ(GetLastFileFolder(), remembered);
    EXPECT_FALSE(wxFileExists(m_files / "readings.csv"));

    Export(page, m_files / "missing/readings.csv", true);
    ASSERT_EQ(Answers().Asked().size(), 3u);
    const Question& told = Answers().Asked()[2];
    EXPECT_EQ(told.kind, QuestionKind::Message);
    EXPECT_EQ(told.message, "Could not open file for writing to save report");
    EXPECT_EQ(told.caption, "Message");
    EXPECT_FALSE(wxFileExists(m_files / "missing/readings.csv"));
}

// The import asks first (OK and Cancel labelled by their texts); anything but OK opens no dialog
// and keeps the readings, typed ones included.
TEST_F(ReadingsFile, ImportAsksBeforeTheFileDialog) {
    BData stored = BrewedOn(Local(2023, M::Nov, 10));
    AddReading(stored, Local(2023, M::Nov, 11), 1.050, 66);
    SPanel* page = OpenBrewDay(stored);
    Answers().Queue(QuestionKind::Html, 16);
    testsupport::Click(page, readings::kImportFile);
    ASSERT_EQ(Answers().Asked().size(), 1u);
    EXPECT_EQ(Answers().Asked()[0].message, ResourceText(10099));
    EXPECT_EQ(Answers().Asked()[0].style, 4 | 16);
    EXPECT_EQ(Readings(page->GetWorkingCopy()).TableSize(), 1);

    // A file that does not open: no refresh, no warning, the readings as they were.
    ImportFile(page, m_files / "none.csv");
    EXPECT_EQ(Answers().Asked().size(), 3u);
    EXPECT_EQ(Answers().Asked()[2].kind, QuestionKind::OpenFile);
    EXPECT_EQ(Answers().Asked()[2].message, ResourceMenuName(7362));
    EXPECT_EQ(Answers().Asked()[2].wildcard, ResourceText(8837));
    EXPECT_EQ(Readings(page->GetWorkingCopy()).TableSize(), 1);
}

// Fifty readings exported and imported again are the same readings, to the second and to the
// decimals shown, in the user's units and with the user's decimal mark, which stays in force;
// the list, the graph and the date check follow the import.
TEST_F(ReadingsFile, AnExportImportsAgainAsTheSameReadings) {
    struct Case {
        const char* what;
        bool decimalComma;
        int temperatureUnit, gravityUnit;
    };
    // Plato and Brix are left out: their conversions to and from specific gravity are separate
    // fits, which move the third decimal on the way back.
    const Case cases[] = {
        {"Fahrenheit, decimal point", false, Unit::F, Unit::SG},
        {"Celsius, decimal comma", true, Unit::C, Unit::SG},
    };
    ASSERT_EQ(Corekit::GetOptions().GetInt(9109), 0) << "the default date format";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::optional<DecimalCommaScope> comma;
        if (c.decimalComma) comma.emplace();
        Corekit::GetOptions().SetInt(OptionId::TemperatureUnit, c.temperatureUnit);
        Corekit::GetOptions().SetInt(RecipeOption::GravityUnit, c.gravityUnit);
        const int64_t brewDate = Local(2023, M::Nov, 10);
        BData stored = BrewedOn(brewDate);
        for (int i = 0; i < 50; ++i)
            AddReading(stored, brewDate + i * 7261000LL + 17000, 1.060 - i * 0.0007, 62 + i * 0.13);
        SPanel* page = OpenBrewDay(stored);
        BData& recipe = page->GetWorkingCopy();
        const std::vector<std::string> before = Shown(recipe);
        const wxString path = m_files / "round.csv";
        Export(page, path);
        AddReading(recipe, brewDate, 1.1, 70);  // typed in by hand: the import replaces it too
        ImportFile(page, path);
        EXPECT_EQ(Shown(recipe), before);
        EXPECT_EQ(List(page)->GetItemCount(), 50);
        EXPECT_EQ(Graph(page)->right.size(), 50u) << "the readings are drawn";
        EXPECT_EQ(GetDecimalPoint(), c.decimalComma ? ',' : '.');

        ImportFile(page, m_files / "none.csv");  // fails: the readings and the decimal mark stay
        EXPECT_EQ(Shown(recipe), before);
        EXPECT_EQ(GetDecimalPoint(), c.decimalComma ? ',' : '.');
        m_window->Destroy();
        Idle();
    }
}

// An import whose readings start long after the brew date warns once it has taken them.
TEST_F(ReadingsFile, AnImportFarFromTheBrewDateWarnsAfterTakingTheReadings) {
    const wxString path = m_files / "late.csv";
    testsupport::WriteBytes(path, "Date,Temperature,Gravity,Days\n"
                                  "2024-03-01 10:00:00,66,1.050,0\n"
                                  "2024-03-02 10:00:00,66,1.020,0\n");
    Corekit::GetOptions().SetInt(OptionId::TemperatureUnit, Unit::F);
    SPanel* page = OpenBrewDay(BrewedOn(Local(2023, M::Nov, 10)));
    ImportFile(page, path, true);
    ASSERT_EQ(Answers().Asked().size(), 3u);
    EXPECT_EQ(Answers().Asked()[2].message, ResourceText(10124));
    EXPECT_EQ(Readings(page->GetWorkingCopy()).TableSize(), 2);
    EXPECT_EQ(List(page)->GetItemCount(), 2);
}
}  // namespace
