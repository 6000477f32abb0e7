/*
 * Checks the texts that assertions, errors and log calls hand to their sinks. The recording sinks
 * collect them in testsupport::Failures(), where the tests count and compare them. The counts hold
 * only if the record is empty when a test or table case begins.
 */
#include <gtest/gtest.h>

#include "corekit/services/Failure.h"
#include "support/TestSupport.h"

namespace failure_test {

TEST(SAssert, ReportsFileLineAndCompileDateOnlyWhenTheConditionFails) {
    SAssert(true, "a.cpp", 12, "Jan  1 2026");
    EXPECT_TRUE(testsupport::Failures().assertions.empty());
    SAssert(false, "a.cpp", 12, "Jan  1 2026");
    ASSERT_EQ(testsupport::Failures().assertions.size(), 1u);
    EXPECT_EQ(testsupport::Failures().assertions[0], "Assertion Failed! - [File a.cpp:12 compiled Jan  1 2026]");
}

TEST(CorekitError, DetailFollowsTwoLineBreaksWhenGiven) {
    struct Case {
        const wchar_t* text;
        const wchar_t* detail;
        const char* shown;
    };
    // An empty detail still brings the two line breaks, while a null one brings none; a null text
    // counts as empty.
    const Case cases[] = {
        {L"Disk full", L"", "Disk full\n\n"},
        {L"Disk full", nullptr, "Disk full"},
        {L"Disk full", L"while saving", "Disk full\n\nwhile saving"},
        {nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        // Without this the second case would find two errors and stop at the size check.
        testsupport::Failures().Clear();
        CorekitError(c.text, c.detail);
        ASSERT_EQ(testsupport::Failures().errors.size(), 1u);
        EXPECT_EQ(testsupport::Failures().errors[0], c.shown);
    }
}

TEST(CorekitError, HidesTheSplashWindowFirst) {
    // Both callbacks append to one list, so its order is the order of the calls.
    std::vector<std::string> order;
    SetSplashHider([&] { order.push_back("splash hidden"); });
    SetFailureSink([&](const FailureReport&) { order.push_back("box shown"); });
    CorekitError(L"x", nullptr);
    // Both callbacks hold a reference to the local list and must be replaced before it goes away;
    // the recording sinks are needed again by later tests.
    SetSplashHider(nullptr);
    testsupport::InstallRecordingSinks();
    EXPECT_EQ(order, (std::vector<std::string>{"splash hidden", "box shown"}));
}

TEST(SLog, GoesToTheInstalledSinkOnly) {
    SLog(L"loaded %d tables from %ls", 3, L"Hops");
    ASSERT_EQ(testsupport::Failures().log.size(), 1u);
    EXPECT_EQ(testsupport::Failures().log[0], "loaded 3 tables from Hops");
}

}  // namespace
