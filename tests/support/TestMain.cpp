/*
 * Replaces the program's clock, sound player, failure sink and log sink with recording or fixed
 * ones, then runs every GoogleTest case. What the code under test reports lands in the objects
 * behind Failures() and Sounds(), where the tests read it. main installs these once; ResetSeams
 * puts the state behind them back before each test.
 */
#include <gtest/gtest.h>
#include <clocale>
#include <wx/init.h>
#include <wx/log.h>

#include "corekit/services/Clock.h"
#include "corekit/services/Failure.h"
#include "corekit/services/Random.h"
#include "corekit/services/Sound.h"
#include "support/TestSupport.h"

namespace testsupport {
Recorded& Failures() {
    static Recorded recorded;
    return recorded;
}

SoundLog& Sounds() {
    static SoundLog sounds;
    return sounds;
}

namespace {
int64_t g_now = kTestNowMs;

class CountingSoundPlayer : public SoundPlayer {
    void Play(const wxString& path) override { Sounds().played.push_back(path); }
    bool IsPlaying() const override { return Sounds().playing; }
};
}  // namespace

void SetNowMs(int64_t ms) { g_now = ms; }

namespace {
struct DrawScript {
    std::vector<int> draws;
    size_t taken = 0;
};
DrawScript& Script() {
    static DrawScript script;
    return script;
}
}  // namespace

// With {3, 5}, two draws give 3 and 5 and leave taken at 2; a third fails the test, returns 0 and
// leaves taken at 2.
void ScriptDraws(std::vector<int> draws) {
    Script() = DrawScript{std::move(draws), 0};
    SetRandomSource([] {
        DrawScript& script = Script();
        if (script.taken >= script.draws.size()) {
            ADD_FAILURE() << "a random draw past the end of the script (" << script.draws.size() << " draws)";
            return 0;
        }
        return script.draws[script.taken++];
    });
}

int ScriptedDrawsTaken() { return static_cast<int>(Script().taken); }

void InstallRecordingSinks() {
    SetFailureSink([](const FailureReport& report) {
        auto& sink = report.isAssertion ? Failures().assertions : Failures().errors;
        sink.push_back(report.message);
    });
    SetLogSink([](const wxString& line) { Failures().log.push_back(line); });
}

// Runs before the fixture's SetUp, so what SetUp sets still holds in the test body.
class ResetSeams : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        Failures().Clear();
        Sounds() = SoundLog();
        g_now = kTestNowMs;
        SetRandomSource(nullptr);
        SeedRandom(20261214);
    }
};
}  // namespace testsupport

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");  // the environment's locale, so that a comma-decimal run means something
    wxInitializer wx;
    ::testing::InitGoogleTest(&argc, argv);
    testsupport::InstallRecordingSinks();
    wxLog::SetLogLevel(wxLOG_Warning);  // assertions also go to the debug log; keep test output readable
    // A toolkit error goes to the test output, never to a message box nobody can answer.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    // Reads g_now at each call, so a later SetNowMs takes effect without installing the clock
    // again.
    SetClock([] { return testsupport::g_now; });
    SetSoundPlayer(std::make_unique<testsupport::CountingSoundPlayer>());
    ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::ResetSeams);
    return RUN_ALL_TESTS();
}
