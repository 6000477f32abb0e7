// Pictures of the brew-day page after a readings import, with the readings on its graph, and of
// the warning about readings far from the brew date.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/filefn.h>

#include "brewing/OptionIds.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Units.h"
#include "corekit/ui/HtmlDialog.h"
#include "support/ScratchFolder.h"
#include "support/Screenshot.h"
#include "support/TestSupport.h"
#include "support/gui/ScriptedAnswers.h"
#include "support/gui/WindowActions.h"
#include "tests/cloud/ui/BrewDayReadingsFixture.h"

namespace readings_pictures_test {
using readingstest::BrewDayReadingsTest;
using readingstest::Local;
using testsupport::Answers;
using testsupport::ScriptedRunner;
using M = wxDateTime::Month;

wxString PicturePath(const char* file) {
    return wxString::Format("%s/screenshots/cloud_ui/%s.png", wxGetCwd(), file);
}

// Twelve days of readings every twelve hours from the brew date, falling from 1.052.
std::string TwelveDays() {
    // The columns the import reads; Days is filled with 0 on each line.
    std::string text = "Date,Temperature,Gravity,Days\n";
    for (int i = 0; i < 24; ++i) {
        // Two readings a day, at 8:00 and 20:00: i = 0 is 10 November at 8:00, i = 23 is 21
        // November at 20:00.
        const int day = 10 + i / 2, hour = i % 2 ? 20 : 8;
        // Falls fast, then levels out towards 1.012: i = 0 gives 1.052, i = 23 gives 1.012 + 0.040
        // / 27.45, written as 1.013.
        const double gravity = 1.012 + 0.040 / (1 + 0.05 * i * i);
        text += wxString::Format("2023-11-%02d %02d:00:00,%.1f,%.3f,0\n", day, hour, 66 + (i % 5) * 0.4, gravity)
                    .ToStdString();
    }
    return text;
}

class ReadingsPictures : public BrewDayReadingsTest {
protected:
    void ImportFile(SPanel* page, const wxString& path) {
        // Both answers must be ready before the click, which asks for them in this order. None is
        // queued for a date warning.
        Answers().Queue(QuestionKind::Html, 4);
        Answers().Choose(QuestionKind::OpenFile, path);
        testsupport::Click(page, readings::kImportFile);
    }
    void SavePage(const char* file) {
        m_frame->SetSize(1200, 860);
        m_window->SetSize(m_frame->GetClientSize());
        // Lets the new sizes take effect and the page repaint before the picture is taken.
        Idle();
        m_frame->Update();
        EXPECT_TRUE(testsupport::SaveScreenshot(m_frame, PicturePath(file))) << file;
    }
    testsupport::ScratchFolder m_files{"kwreadingspictures"};
};

TEST_F(ReadingsPictures, ThePageAfterAnImportAndTheDateWarning) {
    Corekit::GetOptions().SetInt(OptionId::TemperatureUnit, Unit::F);
    const wxString readingsFile = m_files / "readings.csv";
    testsupport::WriteBytes(readingsFile, TwelveDays());
    SPanel* page = OpenBrewDay(BrewedOn(Local(2023, M::Nov, 10)));
    ImportFile(page, readingsFile);
    EXPECT_EQ(Graph(page)->right.size(), 24u);
    SavePage("brew-day-imported-readings");

    // The same readings on a recipe brewed in the spring: the warning as the user sees it.
    SPanel* late = OpenBrewDay(BrewedOn(Local(2023, M::Mar, 1)));
    bool shot = false;
    ScriptedRunner runner([&](wxDialog& dialog) {
        dialog.Show();
        Idle();
        dialog.Update();
        shot = testsupport::SaveScreenshot(&dialog, PicturePath("readings-date-warning"));
        dialog.Hide();
        return int{wxID_OK};
    });
    // Only the date warning, with OK as its one button, opens as a real dialog, which the runner
    // above pictures. The other questions, such as the import's first one, go on to the scripted
    // answers. The lambda refers to scripted while it is being initialised, which works because it
    // is read only when a question is asked.
    const QuestionHook scripted = SetQuestionHook([&](const Question& question) {
        if (question.kind == QuestionKind::Html && question.caption == "Kettlewise" && question.style == 4)
            return Reply{RunHtmlDialog(question.parent, question.caption, question.message, "Ok", ""), {}, 0};
        return scripted(question);
    });
    ImportFile(late, readingsFile);
    // Put back before the locals that the hook refers to go out of scope.
    SetQuestionHook(scripted);
    EXPECT_TRUE(shot);
}
}  // namespace
