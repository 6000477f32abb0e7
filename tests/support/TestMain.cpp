#include <gtest/gtest.h>
#include <clocale>
#include <wx/init.h>

#include "corekit/services/Clock.h"
#include "corekit/services/Failure.h"
#include "support/TestSupport.h"

namespace testsupport {
Recorded& Failures() {
    static Recorded recorded;
    return recorded;
}

namespace {
int64_t g_now = kTestNowMs;
}

void SetNowMs(int64_t ms) { g_now = ms; }

class ResetSeams : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        Failures().Clear();
        g_now = kTestNowMs;
    }
};
}  // namespace testsupport

int main(int argc, char** argv) {
    std::setlocale(LC_ALL, "");  // the environment's locale, so that a comma-decimal run means something
    wxInitializer wx;
    ::testing::InitGoogleTest(&argc, argv);
    SetFailureSink([](const FailureReport& report) {
        auto& sink = report.isAssertion ? testsupport::Failures().assertions : testsupport::Failures().errors;
        sink.push_back(report.message);
    });
    SetLogSink([](const wxString& line) { testsupport::Failures().log.push_back(line); });
    SetClock([] { return testsupport::g_now; });
    ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::ResetSeams);
    return RUN_ALL_TESTS();
}
