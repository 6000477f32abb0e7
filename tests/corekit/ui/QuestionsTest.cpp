// Every question answers from the scripted queue; none shows a window or waits.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <wx/cmndata.h>

#include "corekit/services/MessageBox.h"
#include "corekit/ui/Questions.h"
#include "support/gui/ScriptedAnswers.h"

namespace questions_test {
using namespace MessageBoxStyle;
using testsupport::Answers;

// Answers are queued first and used up in the order of the calls, so the two lists must match line
// by line. A cancelled prompt gives nullopt, which a caller can tell from an empty text.
TEST(ScriptedAnswers, EveryKindOfQuestionTakesTheNextAnswerInOrder) {
    Answers().Press(Yes);
    Answers().Type("Pale Ale 2");
    Answers().Choose(QuestionKind::OpenFile, "/brew/in.xml");
    Answers().Choose(QuestionKind::SaveFile, "/brew/out.xml");
    Answers().Choose(QuestionKind::Folder, "/brew");
    // Print has no value to return, so the queue holds a plain button answer: Ok becomes true.
    Answers().Queue(QuestionKind::Print, Ok);
    Answers().Cancel(QuestionKind::Text);

    EXPECT_EQ(MessageBox("Delete the hop?", "Hops", Yes | No), Yes);
    EXPECT_EQ(AskText("Save As:", "Recipe", "Pale Ale", nullptr), wxString("Pale Ale 2"));
    EXPECT_EQ(AskOpenFile("Open", "*.xml", "", nullptr), wxString("/brew/in.xml"));
    EXPECT_EQ(AskSaveFile("Save", "*.xml", "/brew/x.xml", nullptr), wxString("/brew/out.xml"));
    EXPECT_EQ(AskFolder("Where?", "/home", nullptr), wxString("/brew"));
    wxPrintDialogData print;
    EXPECT_TRUE(AskPrint(print, nullptr));
    EXPECT_EQ(AskText("Save As:", "Recipe", "Pale Ale", nullptr), std::nullopt);

    // The log is indexed by call order: 0 is the message box, 1 the first text prompt, 3 the save
    // dialog and 4 the folder dialog, whose value is the starting folder.
    const auto& asked = Answers().Asked();
    ASSERT_EQ(asked.size(), 7u);
    EXPECT_EQ(asked[0].message, "Delete the hop?");
    EXPECT_EQ(asked[0].style, Yes | No | IconQuestion);  // asked with the icon MessageBox chose
    EXPECT_EQ(asked[1].value, "Pale Ale");                // the text proposed
    EXPECT_EQ(asked[3].value, "/brew/x.xml");
    EXPECT_EQ(asked[4].value, "/home");
}

TEST(ScriptedAnswers, AnUnscriptedQuestionFailsAtOnceWithItsTextAndIsDeclined) {
    // Starts at a value other than Cancel, so the check below proves that the call returned an
    // answer even though it also reported a failure.
    int answer = 0;
    // The macro passes only if the statement raises exactly one non-fatal failure containing this
    // text, so the expected failure does not fail the test itself.
    EXPECT_NONFATAL_FAILURE(answer = MessageBox("Overwrite brew.xml?", "Save", Yes | No | Cancel),
                            "unscripted message box: Save: Overwrite brew.xml?");
    EXPECT_EQ(answer, Cancel);
    // Starts filled for the same reason: nullopt afterwards must have come from the call.
    std::optional<wxString> typed = wxString("x");
    EXPECT_NONFATAL_FAILURE(typed = AskText("Save As:", "Recipe", "Pale", nullptr), "unscripted text prompt");
    EXPECT_EQ(typed, std::nullopt);
}

// The failure names both the kind that was scripted and the kind that asked, and the caller sees a
// cancel rather than the folder's path.
TEST(ScriptedAnswers, AnAnswerOfAnotherKindFailsAndCancels) {
    Answers().Choose(QuestionKind::Folder, "/brew");
    std::optional<wxString> chosen;
    EXPECT_NONFATAL_FAILURE(chosen = AskOpenFile("Open recipe", "*.xml", "", nullptr),
                            "a folder dialog was scripted, but a open-file dialog asked: Open recipe");
    EXPECT_EQ(chosen, std::nullopt);
    // The mismatched answer is used up, so it does not wait in the queue for a later question.
    EXPECT_EQ(Answers().Pending(), 0u);
}
}  // namespace
