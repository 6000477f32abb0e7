// The message dialog behind MessageBox, built for real and ended by a scripted button.
#include <gtest/gtest.h>

#include <wx/msgdlg.h>

#include "corekit/services/MessageBox.h"
#include "corekit/services/Translate.h"
#include "corekit/ui/MessageDialog.h"
#include "corekit/ui/ModalRunner.h"

namespace message_dialog_test {
using namespace MessageBoxStyle;

// Ends every dialog with `pressed` and keeps what the dialog showed.
class MessageDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetModalRunner([this](wxDialog& dialog) {
            auto* box = dynamic_cast<wxMessageDialog*>(&dialog);
            // The runner accepts any dialog, so the cast checks that a wxMessageDialog was really
            // built; the style and labels are readable only through that type.
            EXPECT_NE(box, nullptr);
            if (box) {
                m_style = box->GetMessageDialogStyle();
                // The tests index this list by position: 0 OK, 1 Cancel, 2 Yes, 3 No.
                m_labels = {box->GetOKLabel(), box->GetCancelLabel(), box->GetYesLabel(), box->GetNoLabel()};
            }
            return m_pressed;
        });
    }
    void TearDown() override {
        SetModalRunner(nullptr);
        // Translations are global. Mapping the word to itself undoes "Abbrechen" for the tests
        // that follow.
        AddTranslation("Cancel", "Cancel");
    }

    int m_pressed = wxID_OK;
    long m_style = 0;
    std::vector<wxString> m_labels;
};

TEST_F(MessageDialogTest, TheIconFollowsTheStyle) {
    struct Case {
        int style;
        long icon, buttons;
    };
    // With no icon in the style, the buttons decide: Ok alone gets the information icon, Yes and
    // No the question icon. An icon that is given, as in the last two rows, is kept.
    const Case cases[] = {
        {Ok, IconInformation, Ok},
        {Ok | Yes | No, IconQuestion, Yes | No},  // the toolkit takes OK or Yes and No, never both
        {Ok | IconError, IconError, Ok},
        {Yes | No | Cancel | IconWarning, IconWarning, Yes | No | Cancel},
    };
    for (const Case& c : cases) {
        ShowMessageDialog("text", "caption", c.style, nullptr);
        // The style holds icon and buttons in one number, so each part is masked out and compared
        // separately.
        EXPECT_EQ(m_style & IconMask, c.icon) << c.style;
        EXPECT_EQ(m_style & (Yes | Ok | No | Cancel), c.buttons) << c.style;
    }
}

TEST_F(MessageDialogTest, ButtonIdsMapToAnswers) {
    struct Case {
        int pressed, answer;
    };
    // Ids 5100, 5103 and 5104 have answers of their own; the others listed, 0 and -1 among them,
    // become Cancel, so an unexpected ending is never taken as consent.
    const Case cases[] = {{5100, Ok},     {5101, Cancel}, {5102, Cancel}, {5103, Yes},
                          {5104, No},     {5001, Cancel}, {0, Cancel},    {-1, Cancel}};
    for (const Case& c : cases) {
        m_pressed = c.pressed;
        EXPECT_EQ(ShowMessageDialog("Delete?", "Hops", Yes | No | Cancel, nullptr), c.answer) << c.pressed;
        // The same id goes straight through the mapping function, so the dialog and
        // AnswerForButton cannot drift apart. The id alone decides: 5100 gives Ok although this
        // dialog offers no Ok.
        EXPECT_EQ(AnswerForButton(c.pressed), c.answer) << c.pressed;
    }
}

TEST_F(MessageDialogTest, BothButtonSetsShowTheTranslatedCancel) {
    AddTranslation("Cancel", "Abbrechen");
    for (int style : {Ok | Cancel, Yes | No | Cancel}) {
        ShowMessageDialog("Save?", "Recipe", style, nullptr);
        // Stops the test before the indexing below if the runner never filled the labels.
        ASSERT_EQ(m_labels.size(), 4u);
        EXPECT_EQ(m_labels[1], "Abbrechen") << style;
    }
    // These labels come from the last dialog of the loop, the one with Yes, No and Cancel. They
    // have no translation set here and keep their English text.
    EXPECT_EQ(m_labels[0], "Ok");
    EXPECT_EQ(m_labels[2], "Yes");
    EXPECT_EQ(m_labels[3], "No");
}
}  // namespace
