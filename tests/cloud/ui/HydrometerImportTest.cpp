// The brew-day page's hydrometer import: the choice between the web spreadsheet and a log file,
// the spreadsheet read through the real client from the stand-in (https, verification on, the
// test's own authority), its failures, and a log file read with the options its dialog set.
// Files that give no readings, through every import of the page, including the readings file.
#include <gtest/gtest.h>

#include <functional>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "brewing/OptionIds.h"
#include "cloud/CloudClient.h"
#include "cloud/CloudSettings.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/MessageBox.h"
#include "corekit/services/Units.h"
#include "recipe_editor/ReadingImportDialogs.h"
#include "support/ScratchFolder.h"
#include "support/TestSupport.h"
#include "support/gui/ScriptedAnswers.h"
#include "support/gui/WindowActions.h"
#include "tests/cloud/CloudStandIn.h"
#include "tests/cloud/ui/BrewDayReadingsFixture.h"

using namespace std::chrono_literals;

namespace hydrometer_import_test {
using readingstest::BrewDayReadingsTest;
using readingstest::Local;
using testsupport::Answers;
using testsupport::ScriptedRunner;
namespace A = AgeDataField;
namespace R = RecipeField;
using M = wxDateTime::Month;

const char kKey[] = "Kw-test-key-0123456789abcdefghijklmnopq";
const char kSheetId[] = "1aBcDeFgHiJkLmNoPqRsTuVwXyZ_0123456789-abcde";
const std::string kValuesPath = std::string("/v4/spreadsheets/") + kSheetId + "/values/Data!A:D";
// 10 November 2023 at noon and at 15:00 on the sheet's wall clock, beside rows that do not count:
// an integer gravity, five elements, a string for the time.
const char kReply[] = R"({"values": [["Timepoint", "Time", "SG", "Temp"],
    ["beer", 45240.5, 1.050, 68.5], ["beer", 45240.55, 1, 68], ["beer", 45240.6, 1.048, 68, 5],
    ["beer", "45240.6", 1.048, 68], ["beer", 45240.625, 1.046, 67]]})";

class HydrometerImport : public BrewDayReadingsTest {
protected:
    void SetUp() override {
        BrewDayReadingsTest::SetUp();
        standIn = std::make_unique<testsupport::CloudStandIn>(m_files.Path(), testsupport::LoopbackServer::Limits{40, 60s});
        client = std::make_unique<CloudClient>(*m_doc);
        m_doc->SetCloud(client.get());
        Corekit::GetOptions().SetString(CloudOption::SheetsAddress, wxString::FromUTF8(standIn->server.Url("")));
        Corekit::GetOptions().SetString(CloudOption::SheetsKey, kKey);
    }
    void TearDown() override {
        m_doc->SetCloud(nullptr);
        client.reset();
        standIn.reset();
        BrewDayReadingsTest::TearDown();
    }

    // A recipe brewed on 10 November with a reading typed in by hand, on its page.
    SPanel* PageWithTypedReading() {
        BData stored = BrewedOn(Local(2023, M::Nov, 10));
        AddReading(stored, Local(2023, M::Nov, 10, 9), 1.055, 70);
        return OpenBrewDay(stored);
    }
    // The import with the spreadsheet chosen; the options dialog gets the link and OK. The
    // answers to what the import then asks are queued by answersAfter.
    void ImportFromSheet(SPanel* page, const wxString& link, const std::function<void()>& answersAfter = {}) {
        Answers().Queue(QuestionKind::Html, 4);
        if (answersAfter) answersAfter();
        ScriptedRunner runner([&](wxDialog& dialog) {
            SPanel* pane = PaneOf(&dialog);
            if (!pane || pane->GetTemplateId() != reading_import_dialogs::kSheetDialog) return int{SPanel::kCancelId};
            sheetDialogTitle = dialog.GetTitle();
            auto* text = dynamic_cast<wxTextCtrl*>(SPanel::FindControl(pane, R::ReadingsLink));
            if (text) text->SetValue(link);
            pane->TransferData(true);  // OK reads the texts typed
            return int{SPanel::kOkId};
        });
        testsupport::Click(page, readings::kImportLog);
    }
    std::vector<std::pair<int64_t, double>> DatesAndGravities(SPanel* page) {
        std::vector<std::pair<int64_t, double>> found;
        const BData table = Readings(page->GetWorkingCopy());
        for (int i = 0; i < table.TableSize(); ++i) {
            const BData reading(&Db(), table.TableGetAt(i));
            int64_t when = 0;
            reading.GetDate(A::Date, when);
            found.emplace_back(when, reading.GetDouble(A::Gravity));
        }
        std::sort(found.begin(), found.end());
        return found;
    }
    size_t SheetRequests() const { return standIn->RequestsTo(kValuesPath).size(); }
    // Every value of every reading, in the table's order.
    std::vector<wxString> AllValues(SPanel* page) {
        std::vector<wxString> found;
        const BData table = Readings(page->GetWorkingCopy());
        for (int i = 0; i < table.TableSize(); ++i) {
            const BData reading(&Db(), table.TableGetAt(i));
            int64_t when = 0;
            reading.GetDate(A::Date, when);
            found.push_back(wxString::Format("%lld %.2f %.4f %d", static_cast<long long>(when),
                                             reading.GetDouble(A::Temperature), reading.GetDouble(A::Gravity),
                                             reading.GetInt(A::Kind)));
        }
        return found;
    }

    testsupport::ScratchFolder m_files{"kwhydrometer"};
    std::unique_ptr<testsupport::CloudStandIn> standIn;
    std::unique_ptr<CloudClient> client;
    wxString sheetDialogTitle;
};

// The choice box offers the spreadsheet first and the log file second.
TEST_F(HydrometerImport, TheSpreadsheetsRowsReplaceTheReadings) {
    standIn->server.Handle(kValuesPath, testsupport::Reply{.body = kReply});
    SPanel* page = PageWithTypedReading();
    ImportFromSheet(page, wxString("https://docs.google.com/spreadsheets/d/") + kSheetId + "/edit#gid=0");
    ASSERT_EQ(Answers().Asked().size(), 1u) << "no failure and no date warning";
    const Question& asked = Answers().Asked()[0];
    EXPECT_EQ(asked.message, ResourceText(10073));
    EXPECT_EQ(asked.style, 4 | 16) << "two buttons";
    EXPECT_EQ(sheetDialogTitle, ResourceShortName(10053));
    EXPECT_EQ(page->GetWorkingCopy().GetStringValue(R::ReadingsLink).Left(8), "https://") << "the link is kept in the recipe";

    ASSERT_EQ(SheetRequests(), 1u);
    const auto request = standIn->RequestsTo(kValuesPath)[0];
    EXPECT_EQ(request.query, std::string("key=") + kKey + "&valueRenderOption=UNFORMATTED_VALUE");
    // The sheet's wall clock is the zone's: noon and three o'clock, the typed reading gone.
    const std::vector<std::pair<int64_t, double>> expected = {{Local(2023, M::Nov, 10, 12), 1.050},
                                                              {Local(2023, M::Nov, 10, 15), 1.046}};
    EXPECT_EQ(DatesAndGravities(page), expected);
    EXPECT_EQ(List(page)->GetItemCount(), 2);
    EXPECT_EQ(Graph(page)->right.size(), 2u) << "the readings are drawn";
    const std::string log = testsupport::JoinedLines(testsupport::Failures().log);
    EXPECT_NE(log.find("Sheet values"), std::string::npos) << "the request is logged";
    EXPECT_EQ(log.find(kKey), std::string::npos) << "without its key";
}

// Whatever goes wrong on the way, the readings stay and the failure text says so; without a
// key nothing is sent, and a link that names no sheet ends the import without a word.
TEST_F(HydrometerImport, FailuresKeepTheReadings) {
    struct Case {
        const char* what;
        const char* key;
        wxString link;
        testsupport::Reply reply;
        bool told;
        size_t requests;
    };
    const wxString link = wxString("https://docs.google.com/spreadsheets/d/") + kSheetId + "/edit";
    const Case cases[] = {
        {"no key", "", link, {.body = kReply}, true, 0},
        {"a reply that is no object", kKey, link, {.body = "[[\"beer\", 45240.5, 1.050, 68.5]]"}, true, 1},
        {"an object without values", kKey, link, {.body = R"({"error": {"code": 403}})"}, true, 1},
        {"an error status", kKey, link, {.status = 403, .body = kReply}, true, 1},
        {"a link naming no sheet", kKey, "https://docs.google.com/short", {.body = kReply}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Answers().Reset();
        Corekit::GetOptions().SetString(CloudOption::SheetsKey, c.key);
        standIn->server.Handle(kValuesPath, c.reply);
        SPanel* page = PageWithTypedReading();
        const size_t before = SheetRequests();
        if (c.told) Answers().Queue(QuestionKind::Html, 4);
        ImportFromSheet(page, c.link);
        EXPECT_EQ(SheetRequests() - before, c.requests);
        ASSERT_EQ(Answers().Asked().size(), c.told ? 2u : 1u);
        if (c.told) {
            EXPECT_EQ(Answers().Asked()[1].message, ResourceText(10095));
            EXPECT_EQ(Answers().Asked()[1].caption, "Kettlewise");
            EXPECT_EQ(Answers().Asked()[1].style, 4);
        }
        const std::vector<std::pair<int64_t, double>> typed = {{Local(2023, M::Nov, 10, 9), 1.055}};
        EXPECT_EQ(DatesAndGravities(page), typed);
        m_window->Destroy();
        Idle();
    }
}

// Cancel in the spreadsheet's options dialog asks nothing of the service.
TEST_F(HydrometerImport, CancelInTheOptionsEndsTheImport) {
    SPanel* page = PageWithTypedReading();
    Answers().Queue(QuestionKind::Html, 4);
    ScriptedRunner runner([](wxDialog&) { return int{SPanel::kCancelId}; });
    testsupport::Click(page, readings::kImportLog);
    EXPECT_EQ(SheetRequests(), 0u);
    EXPECT_EQ(Answers().Asked().size(), 1u);
    EXPECT_EQ(Readings(page->GetWorkingCopy()).TableSize(), 1);
}

// The log-file road: its options dialog (colour, Celsius), then the open dialog in the remembered
// folder; the log's lines of the chosen colour become the readings.
TEST_F(HydrometerImport, ALogFileIsReadWithTheOptionsOfItsDialog) {
    const wxString path = m_files / "log.csv";
    testsupport::WriteBytes(path, "Hydrometer log\n"
                                  "Time,Temp,SG,Color,Beer\n"
                                  "2023-11-10 12:00:00,20,1.050,Red,ale\n"
                                  "2023-11-10 14:30:00,30,1.040,Black,stout\n"
                                  "2023-11-10 17:00:00,19.5,1.045,Red,ale\n");
    SPanel* page = PageWithTypedReading();
    Answers().Queue(QuestionKind::Html, 16);  // the second button: a log file
    Answers().Choose(QuestionKind::OpenFile, path);
    wxString title;
    ScriptedRunner runner([&](wxDialog& dialog) {
        SPanel* pane = PaneOf(&dialog);
        if (!pane || pane->GetTemplateId() != reading_import_dialogs::kFileDialog) return int{SPanel::kCancelId};
        title = dialog.GetTitle();
        testsupport::Choose(pane, R::TiltColor, 1);  // Red
        testsupport::Check(pane, R::ReadingsCelsius, true);
        return int{SPanel::kOkId};
    });
    testsupport::Click(page, readings::kImportLog);
    EXPECT_EQ(title, ResourceShortName(10053));
    ASSERT_EQ(Answers().Asked().size(), 2u);
    EXPECT_EQ(Answers().Asked()[1].kind, QuestionKind::OpenFile);
    EXPECT_EQ(Answers().Asked()[1].message, ResourceMenuName(7362));
    EXPECT_EQ(Answers().Asked()[1].wildcard, ResourceText(8837));
    const std::vector<std::pair<int64_t, double>> expected = {{Local(2023, M::Nov, 10, 12), 1.050},
                                                              {Local(2023, M::Nov, 10, 17), 1.045}};
    EXPECT_EQ(DatesAndGravities(page), expected);
    const BData first(&Db(), Readings(page->GetWorkingCopy()).TableGetAt(0));
    EXPECT_NEAR(first.GetDouble(A::Temperature), 68, 1e-9) << "20 degrees Celsius";
    EXPECT_EQ(SheetRequests(), 0u);
}
// The hops list exported as CSV, an empty file and a spreadsheet reply of no usable row, through
// each import of the page: the four readings stay as they were, and the brewer is told that the
// file held none, named; a reply that is no JSON is the spreadsheet's failure as before. A
// readings file still replaces them all.
TEST_F(HydrometerImport, AFileOfNoReadingsKeepsTheReadingsAndSaysSo) {
    const std::string hopsExport = "\"Name\",\"Alpha\",\"Use\",\"Time\",\"Form\",\n"
                                   "\"Cascade\",\"5.5\",\"Boil\",\"60\",\"Pellet\",\n"
                                   "\"Saaz\",\"3.5\",\"Aroma\",\"5\",\"Leaf\",\n";
    const std::string noRows = R"({"values": [["Timepoint", "Time", "SG", "Temp"], ["beer", 45240.5, 1, 68]]})";
    enum class Road { ReadingsFile, LogFile, Sheet };
    const struct {
        const char* what;
        std::string bytes;
        Road road;
        bool sheetFailed;  // told the spreadsheet's failure text instead
    } cases[] = {
        {"hops CSV as a readings file", hopsExport, Road::ReadingsFile, false},
        {"hops CSV as a log", hopsExport, Road::LogFile, false},
        {"hops CSV from the sheet", hopsExport, Road::Sheet, true},
        {"an empty readings file", "", Road::ReadingsFile, false},
        {"an empty log", "", Road::LogFile, false},
        {"an empty sheet reply", "", Road::Sheet, true},
        {"JSON of no usable row as a readings file", noRows, Road::ReadingsFile, false},
        {"JSON of no usable row as a log", noRows, Road::LogFile, false},
        {"JSON of no usable row from the sheet", noRows, Road::Sheet, false},
    };
    const wxString link = wxString("https://docs.google.com/spreadsheets/d/") + kSheetId + "/edit";
    const wxString path = m_files / "readings.csv";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Answers().Reset();
        testsupport::WriteBytes(path, c.bytes);
        standIn->server.Handle(kValuesPath, testsupport::Reply{.body = c.bytes});
        BData stored = BrewedOn(Local(2023, M::Nov, 10));
        for (int i = 0; i < 4; ++i) AddReading(stored, Local(2023, M::Nov, 10 + i, 9), 1.050 - i * 0.005, 68 - i, i % 3);
        SPanel* page = OpenBrewDay(stored);
        const std::vector<wxString> before = AllValues(page);
        ASSERT_EQ(before.size(), 4u);
        const auto told = [&] {
            if (c.sheetFailed)
                Answers().Queue(QuestionKind::Html, 4);
            else
                Answers().Press(MessageBoxStyle::Ok);
        };
        if (c.road == Road::Sheet) {
            ImportFromSheet(page, link, told);
        } else {
            Answers().Queue(QuestionKind::Html, c.road == Road::ReadingsFile ? 4 : 16);
            Answers().Choose(QuestionKind::OpenFile, path);
            told();
            ScriptedRunner runner([](wxDialog&) { return int{SPanel::kOkId}; });
            testsupport::Click(page, c.road == Road::ReadingsFile ? readings::kImportFile : readings::kImportLog);
        }
        EXPECT_EQ(AllValues(page), before);
        EXPECT_EQ(List(page)->GetItemCount(), 4);
        const Question& last = Answers().Asked().back();
        if (c.sheetFailed) {
            EXPECT_EQ(last.message, ResourceText(10095));
        } else {
            const wxString file = c.road == Road::Sheet ? DataFolder() + "Updates/tilt.json" : path;
            EXPECT_EQ(last.kind, QuestionKind::Message);
            EXPECT_EQ(last.message, wxString::Format(ResourceText(10125), file));
            EXPECT_EQ(last.caption, "Message");
        }
        m_window->Destroy();
        Idle();
    }

    // A readings file replaces the four.
    testsupport::WriteBytes(path, "Date,Temperature,Gravity,Days\n2023-11-11 10:00:00,66,1.020,0\n");
    Answers().Reset();
    Corekit::GetOptions().SetInt(OptionId::TemperatureUnit, Unit::F);
    BData stored = BrewedOn(Local(2023, M::Nov, 10));
    for (int i = 0; i < 4; ++i) AddReading(stored, Local(2023, M::Nov, 10 + i, 9), 1.050, 68);
    SPanel* page = OpenBrewDay(stored);
    Answers().Queue(QuestionKind::Html, 4);
    Answers().Choose(QuestionKind::OpenFile, path);
    testsupport::Click(page, readings::kImportFile);
    EXPECT_EQ(AllValues(page), std::vector<wxString>{wxString::Format("%lld 66.00 1.0200 0",
                                                                      static_cast<long long>(Local(2023, M::Nov, 11, 10)))});
    EXPECT_EQ(Answers().Asked().size(), 2u) << "no message";
}
}  // namespace
