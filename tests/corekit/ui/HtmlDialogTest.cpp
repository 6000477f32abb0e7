// The HTML dialogs, built for real and ended by a scripted button; links go to a recording browser.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/html/htmlwin.h>

#include "corekit/services/MessageBox.h"
#include "corekit/ui/Browser.h"
#include "corekit/ui/HtmlDialog.h"
#include "corekit/ui/ModalRunner.h"
#include "support/gui/ScriptedAnswers.h"

namespace html_dialog_test {
using namespace MessageBoxStyle;

// Copied out of the dialog while the runner has it, so that a test can check the values after the
// call has returned.
struct Shown {
    wxString caption, text, okLabel, cancelLabel;
    wxSize size;
    bool defaultIsOk = false;
};

// Three global hooks are swapped for each test: the browser launcher records addresses in
// m_opened, the modal runner follows m_links, fills m_shown and answers with m_pressed, and the
// question hook is taken out so that a real dialog is built. All three are process-wide, so
// TearDown has to undo each of them.
class HtmlDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetBrowserLauncher([this](const wxString& url) {
            m_opened.push_back(url);
            return true;
        });
        SetModalRunner([this](wxDialog& dialog) {
            m_shown.caption = dialog.GetTitle();
            m_shown.size = dialog.GetSize();
            auto* page = dynamic_cast<wxHtmlWindow*>(dialog.FindWindowByName("htmlWindow"));
            EXPECT_NE(page, nullptr);
            if (page) {
                // wxHtmlWindow's own link handler would load the address into the window. Equal
                // text before and after the clicks shows that the dialog handles links
                // differently.
                const wxString before = page->ToText();
                for (const wxString& link : m_links) page->OnLinkClicked(wxHtmlLinkInfo(link));
                EXPECT_EQ(page->ToText(), before) << "the dialog keeps its page";
                m_shown.text = page->ToText();
            }
            // A button that was not built gives a null pointer here and leaves its label empty,
            // which is how the tests recognise a dialog without Cancel.
            if (auto* ok = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK))) m_shown.okLabel = ok->GetLabel();
            if (auto* cancel = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_CANCEL)))
                m_shown.cancelLabel = cancel->GetLabel();
            m_shown.defaultIsOk = dialog.GetDefaultItem() == dialog.FindWindow(wxID_OK);
            return m_pressed;
        });
        // The window is what these tests look at: nothing answers in its place.
        m_savedHook = SetQuestionHook(nullptr);
    }
    void TearDown() override {
        // Puts the scripted answers back; HtmlQuestions below depends on a hook that answers
        // without a window.
        SetQuestionHook(m_savedHook);
        SetModalRunner(nullptr);
        SetBrowserLauncher(nullptr);
    }

    int m_pressed = wxID_OK;
    std::vector<wxString> m_links;
    std::vector<wxString> m_opened;
    Shown m_shown;
    QuestionHook m_savedHook;
};

TEST_F(HtmlDialogTest, TheButtonsOfferedAndTheAnswers) {
    struct Case {
        const wchar_t *ok, *cancel;
        int pressed, answer;
        const char *okShown, *cancelShown;
    };
    // Null labels give a lone "Ok" button. The last row ends with wxID_ANY, which is no button's
    // id, and still counts as Cancel although no Cancel button was offered.
    const Case cases[] = {
        {nullptr, nullptr, wxID_OK, Ok, "Ok", ""},
        {L"Upgrade", L"Not now", wxID_CANCEL, Cancel, "Upgrade", "Not now"},
        {L"Upgrade", L"Not now", wxID_OK, Ok, "Upgrade", "Not now"},
        {nullptr, nullptr, wxID_ANY, Cancel, "Ok", ""},  // closed by the window's close box
    };
    for (const Case& c : cases) {
        m_pressed = c.pressed;
        // The runner sets a label only if it finds the button. Without this reset, "Not now" from
        // the third row would still be there in the fourth, which expects "".
        m_shown = {};
        EXPECT_EQ(HtmlMessageBox("<p>New <b>version</b></p>", c.ok, c.cancel), c.answer) << c.pressed;
        EXPECT_EQ(m_shown.caption, "Kettlewise");
        EXPECT_EQ(m_shown.okLabel, c.okShown);
        EXPECT_EQ(m_shown.cancelLabel, c.cancelShown);
        EXPECT_TRUE(m_shown.defaultIsOk);
        EXPECT_EQ(m_shown.size, wxSize(640, 380));
        // The first Trim strips the right end, the second the left; the page's text may have white
        // space around it.
        EXPECT_EQ(m_shown.text.Trim().Trim(false), "New version");
    }
}

TEST_F(HtmlDialogTest, LinksOpenInTheBrowserOnlyForWebAndFileAddresses) {
    // Every link is clicked in this order; the https and file ones reach the launcher, while
    // javascript and ftp are dropped.
    m_links = {"https://brew.example/hops", "javascript:alert(1)", "file:///tmp/notes.html", "ftp://x/y"};
    EXPECT_EQ(ShowHtmlDialog("<a href='https://brew.example/hops'>hops</a>", "Hops", nullptr), Ok);
    EXPECT_EQ(m_shown.caption, "Hops");
    EXPECT_EQ(m_shown.cancelLabel, "");
    EXPECT_EQ(m_opened, (std::vector<wxString>{"https://brew.example/hops", "file:///tmp/notes.html"}));
}

// A plain TEST, not the fixture, so the question hook stays in place and the queue answers.
TEST(HtmlQuestions, AnswerFromTheScriptWithoutAWindow) {
    testsupport::Answers().Queue(QuestionKind::Html, Cancel);
    EXPECT_EQ(HtmlMessageBox("<p>Update?</p>", L"Yes", L"Later"), Cancel);
    ASSERT_EQ(testsupport::Answers().Asked().size(), 1u);
    // The style recorded follows from the labels: a cancel label was given, so Cancel is offered
    // beside Ok.
    EXPECT_EQ(testsupport::Answers().Asked()[0].style, Ok | Cancel);
    EXPECT_EQ(testsupport::Answers().Asked()[0].caption, "Kettlewise");
}
}  // namespace
