// Linked into every GUI test program (kw_test GUI): before each test the questions answer from
// the scripted queue, never from a window; after it, answers nobody asked for fail the test.
#include <gtest/gtest.h>

#include "support/gui/ScriptedAnswers.h"

namespace {
class ScriptedAnswersListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        testsupport::Answers().Reset();
        InstallMessageBoxWindows();
        SetQuestionHook([](const Question& question) { return testsupport::Answers().Answer(question); });
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        if (testsupport::Answers().Pending() > 0)
            ADD_FAILURE() << testsupport::Answers().Pending() << " scripted answer(s) left unasked";
        testsupport::Answers().Reset();
    }
};

const bool registered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new ScriptedAnswersListener);
    return true;
}();
}  // namespace
