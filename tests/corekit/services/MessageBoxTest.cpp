/*
 * Checks how MessageBox turns a pressed button into an answer, which icon it adds to a style, and
 * what it answers when no hook is installed. The fixture's Script installs a hook that records the
 * text and style and returns a fixed number. The hook is shared by the process, so it is taken
 * away after each fixture test. The last test treats the sound player in the same way: it takes
 * the installed one out, tries the calls without it and puts it back.
 */
#include <gtest/gtest.h>

#include "corekit/services/MessageBox.h"
#include "corekit/services/MessageBoxHook.h"
#include "corekit/services/Sound.h"
#include "support/TestSupport.h"

namespace message_box_test {
using namespace MessageBoxStyle;
using testsupport::Failures;
using testsupport::Sounds;

class MessageBoxTest : public ::testing::Test {
protected:
    // The scripted hook captures this, so it must be gone before the fixture is destroyed.
    void TearDown() override { SetMessageBoxHook(nullptr); }

    // Answers `answer` and remembers the style the box was shown with.
    void Script(int answer) {
        SetMessageBoxHook([this, answer](const wxString& message, const wxString& caption, int style) {
            m_shown = caption + ": " + message;
            m_style = style;
            return answer;
        });
    }

    wxString m_shown;
    int m_style = -1;
};

TEST_F(MessageBoxTest, AnswersTheButtonPressedAndCancelForAnythingElse) {
    struct Case {
        int pressed, answer;
    };
    // The hook returns raw numbers: 2, 4 and 8 become Yes, Ok and No. 4 is answered with Ok even
    // though this box offers only Yes, No and Cancel.
    const Case cases[] = {{2, Yes}, {4, Ok}, {8, No}, {16, Cancel}, {0, Cancel}, {5100, Cancel}, {-1, Cancel}};
    for (const Case& c : cases) {
        Script(c.pressed);
        EXPECT_EQ(MessageBox("Delete?", "Hops", Yes | No | Cancel), c.answer) << c.pressed;
    }
    EXPECT_EQ(m_shown, "Hops: Delete?");
}

TEST_F(MessageBoxTest, AQuestionGetsTheQuestionIconANoticeTheInformationIcon) {
    struct Case {
        int style, shownWith;
    };
    // Yes with No makes a question; Ok, with or without Cancel, is a notice. IconNone counts as an
    // icon given, so nothing is added to it.
    const Case cases[] = {
        {Ok, Ok | IconInformation},
        {Yes | No, Yes | No | IconQuestion},
        {Ok | Cancel, Ok | Cancel | IconInformation},
        {Yes | No | IconWarning, Yes | No | IconWarning},  // an icon given is kept
        {Ok | IconNone, Ok | IconNone},
    };
    for (const Case& c : cases) {
        Script(Ok);
        MessageBox("text", "caption", c.style);
        EXPECT_EQ(m_style, c.shownWith) << c.style;
    }
}

// Without a hook nobody can answer: the text is reported and no question goes ahead.
TEST_F(MessageBoxTest, WithoutAHookTheTextIsReportedAndQuestionsDeclined) {
    struct Case {
        int style, answer;
    };
    // Cancel wins when it is offered, otherwise No; a plain notice, or a style of 0, is answered
    // with Ok.
    const Case cases[] = {
        {Ok, Ok}, {0, Ok}, {Yes | No, No}, {Yes | No | Cancel, Cancel}, {Ok | Cancel, Cancel},
    };
    for (const Case& c : cases) EXPECT_EQ(MessageBox("Overwrite the file?", "Save", c.style), c.answer) << c.style;
    // One report per box is expected; stopping here on a mismatch keeps the index below valid.
    ASSERT_EQ(Failures().errors.size(), std::size(cases));
    EXPECT_NE(Failures().errors[0].Find("Overwrite the file?"), wxNOT_FOUND);
}

TEST(SoundSeam, CountedInTestsAndSilentWithoutAPlayer) {
    EXPECT_FALSE(IsSoundPlaying());
    PlaySoundFile("/sounds/alarm.wav");
    PlaySoundFile("/sounds/alarm.wav");
    EXPECT_EQ(Sounds().played.size(), 2u);
    Sounds().playing = true;
    EXPECT_TRUE(IsSoundPlaying());

    // The replaced player is handed back and held here until it is reinstalled below. Without one
    // the count stays at 2, and IsSoundPlaying is false although the counting player's flag is
    // still true.
    std::unique_ptr<SoundPlayer> counting = SetSoundPlayer(nullptr);
    ASSERT_NE(counting, nullptr);
    PlaySoundFile("/sounds/alarm.wav");
    EXPECT_FALSE(IsSoundPlaying());
    EXPECT_EQ(Sounds().played.size(), 2u);
    SetSoundPlayer(std::move(counting));
}
}  // namespace
