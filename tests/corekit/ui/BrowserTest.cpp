/*
 * Checks which addresses are passed to the browser and what the user is told when a help page is
 * missing. The fixture replaces the browser launcher and the message box with lambdas that record
 * their arguments, so nothing is opened or shown while the tests run.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "corekit/services/MessageBoxHook.h"
#include "corekit/ui/Browser.h"

namespace browser_test {
class HelpInBrowser : public ScratchResources {
protected:
    void SetUp() override {
        ScratchResources::SetUp();
        wxFileName::Mkdir(m_root + "help", 0700, wxPATH_MKDIR_FULL);
        Add(BResource::kMenus, 7001, {{Fid::ResHelpName, L"brew day"}});
        Add(BResource::kMenus, 7002, {});
        Add(BResource::kMenus, 7003, {{Fid::ResHelpName, L"missing"}});
        Remap();
        SetBrowserLauncher([this](const wxString& url) {
            m_opened.push_back(url);
            return true;
        });
        SetMessageBoxHook([this](const wxString& message, const wxString& caption, int) {
            m_messages.push_back(caption + ": " + message);
            return 4;
        });
    }
    void TearDown() override {
        // Both hooks capture this, so they must be gone before the fixture object is destroyed.
        SetBrowserLauncher(nullptr);
        SetMessageBoxHook(nullptr);
        ScratchResources::TearDown();
    }
    void WritePage(const wxString& name) {
        wxFile page(m_root + "help/" + name, wxFile::write);
        page.Write("<p>help</p>");
    }

    std::vector<wxString> m_opened;
    std::vector<wxString> m_messages;
};

TEST_F(HelpInBrowser, OpensTheEscapedPageOrSaysWhichFileIsMissing) {
    // One page ends in .htm and the other in .html, so both endings have to be found. In the
    // address the space becomes %20. When neither file exists, the message names the .html one.
    WritePage("brew day.htm");
    WritePage("index.html");
    ShowHelp(7001);
    ShowHelp(7002);  // no Help Name: the index
    ShowHelp(7003);
    ASSERT_EQ(m_opened.size(), 2u);
    EXPECT_EQ(m_opened[0], "file://" + m_root + "help/brew%20day.htm");
    EXPECT_EQ(m_opened[1], "file://" + m_root + "help/index.html");
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0], "Message: Could not locate help topic file: '" + m_root + "help/missing.html'");
}

TEST_F(HelpInBrowser, OnlyWebPagesAndFilesReachTheBrowser) {
    EXPECT_TRUE(OpenInBrowser("https://example.org/recipes"));
    EXPECT_FALSE(OpenInBrowser("javascript:alert(1)"));
    EXPECT_FALSE(OpenInBrowser("smb://server/share"));
    // The refused addresses must not reach the launcher at all, so the list holds just the https
    // one.
    EXPECT_EQ(m_opened, std::vector<wxString>{"https://example.org/recipes"});
}
}  // namespace
