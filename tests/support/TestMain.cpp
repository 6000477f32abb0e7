#include <gtest/gtest.h>
#include <clocale>
#include <wx/init.h>
#include <wx/log.h>

#include "corekit/services/Clock.h"
#include "corekit/services/Failure.h"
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

void InstallRecordingSinks() {
    SetFailureSink([](const FailureReport& report) {
        auto& sink = report.isAssertion ? Failures().assertions : Failures().errors;
        sink.push_back(report.message);
    });
    SetLogSink([](const wxString& line) { Failures().log.push_back(line); });
}

class ResetSeams : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        Failures().Clear();
        Sounds() = SoundLog();
        g_now = kTestNowMs;
    }
};
}  // namespace testsupport

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");  // the environment's locale, so that a comma-decimal run means something
    wxInitializer wx;
    ::testing::InitGoogleTest(&argc, argv);
    testsupport::InstallRecordingSinks();
    wxLog::SetLogLevel(wxLOG_Warning);  // assertions also go to the debug log; keep test output readable
    SetClock([] { return testsupport::g_now; });
    SetSoundPlayer(std::make_unique<testsupport::CountingSoundPlayer>());
    ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::ResetSeams);
    return RUN_ALL_TESTS();
}
