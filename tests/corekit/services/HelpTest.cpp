/*
 * Checks the way from a resource id to a help topic, from there to a page file and on to a URL,
 * and which URLs may go to a browser. The page tests share a fixture with a small help folder and
 * three menu resources, reached through the redirected resources folder and the installed
 * BResource. A resource without a help name leads to the index page.
 */
#include <gtest/gtest.h>

#include "ResourceFixture.h"
#include "ScratchHome.h"
#include "corekit/services/Help.h"

namespace help_test {
using resfixture::Add;

class HelpPages : public ScratchHome {
protected:
    void SetUp() override {
        // This comes first because the paths below are built on m_root.
        ScratchHome::SetUp();
        Redirect("KW_RESOURCES_DIR", m_root + "res");
        wxFileName::Mkdir(m_root + "res/help", 0700, wxPATH_MKDIR_FULL);
        WriteFile(m_root + "res/help/index.htm", "<p>Contents</p>");
        WriteFile(m_root + "res/help/mash.html", "<p>Mashing</p>");
        Add(m_res, BResource::kMenus, 7001, {{Fid::ResShortName, L"Mash"}, {Fid::ResHelpName, L"mash"}});
        Add(m_res, BResource::kMenus, 7002, {{Fid::ResShortName, L"Notes"}});
        Add(m_res, BResource::kMenus, 7003, {{Fid::ResHelpName, L"missing page"}});
        resfixture::RemapAll(m_res);
    }

    BResource m_res;
    // Declared after m_res, which it refers to: members are built in this order and destroyed in
    // reverse, so the resources outlive their installation.
    resfixture::Installed m_installed{m_res};
};

TEST_F(HelpPages, TopicAndPageOfAResource) {
    struct Case {
        int rid;
        const char* topic;
        const char* page;  // below the resources folder
    };
    const Case cases[] = {
        {7001, "mash", "help/mash.html"},
        {7002, "index", "help/index.htm"},  // no Help Name
        {4242, "index", "help/index.htm"},  // no such resource
        {7003, "missing page", "help/missing page.html"},
    };
    // The extension depends on the files present: index has only a .htm page and gets that, while
    // a topic with no page at all gets .html.
    for (const Case& c : cases) {
        EXPECT_EQ(GetHelpTopic(c.rid), c.topic);
        EXPECT_EQ(GetHelpPagePath(GetHelpTopic(c.rid)), m_root + "res/" + c.page);
    }
    // Id 0 counts as having a topic though no such resource was added. 7002 does not, even though
    // GetHelpTopic answers "index" for it.
    EXPECT_TRUE(HasHelpTopic(0));
    EXPECT_TRUE(HasHelpTopic(7001));
    EXPECT_FALSE(HasHelpTopic(7002));
    EXPECT_FALSE(HasHelpTopic(4242));
}

TEST_F(HelpPages, UrlOfAnExistingPageIsNotEscaped) {
    WriteFile(m_root + "res/help/brew day.htm", "<p>Brew day</p>");
    wxString url = "stale";
    GetHelpUrl(url, "brew day");
    EXPECT_EQ(url, "file://" + m_root + "res/help/brew day.htm");
    // The URL from the call before must be cleared when no page file exists, not left in place.
    GetHelpUrl(url, "missing page");
    EXPECT_EQ(url, "");
}

TEST(BrowserUrls, OnlyWebPagesAndLocalFiles) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"http://example.org/news.html", true},
        {"HTTPS://example.org/", true},
        {"file:///usr/share/kettlewise/help/index.htm", true},
        {"javascript:alert(1)", false},
        {"mailto:brewer@example.org", false},
        {"ftp://example.org/recipe.xml", false},
        {"/usr/share/kettlewise/help/index.htm", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsBrowserUrl(c.url), c.allowed) << c.url;
}
}  // namespace
