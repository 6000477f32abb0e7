/*
 * Checks the shipped resource, option and help files against what the cloud code asks of them. The
 * first test loads Res.xml itself and passes it with the cloud code's list of uses to the checker,
 * whose joined findings must be empty. The others run on the shipped options: they build web
 * addresses from the option values, look up help pages and fill in the count texts.
 */
#include <gtest/gtest.h>

#include "cloud/CloudResources.h"
#include "cloud/CloudSearch.h"
#include "cloud/CloudSettings.h"
#include "cloud/CloudWebFetches.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Folders.h"
#include "corekit/services/Help.h"
#include "corekit/services/ResourceChecker.h"
#include "support/ShippedOptions.h"
#include "support/TestSupport.h"

namespace cloud_resources_test {
TEST(CloudResources, EveryUseIsInTheShippedFiles) {
    BResource res;
    ASSERT_TRUE(res.LoadFromFile(GetResourcesFolder() + "Res.xml"));
    EXPECT_EQ(testsupport::JoinedLines(CheckResources(res, CloudResourceUses())), "");
}

// The web fetches read their addresses from the options the shipped files give: every kind of
// source resolves to an https address there.
class ShippedWebAddresses : public testsupport::ShippedOptionsTest {};

TEST_F(ShippedWebAddresses, EverySourceResolvesToHttps) {
    const BData& options = Corekit::GetOptions();
    const wxString service = options.GetStringValue(CloudOption::ServiceAddress);
    const wxString folder = options.GetStringValue(CloudOption::DownloadFolder);
    // A name with a leading slash goes onto the service address, a bare file name onto the
    // download folder.
    EXPECT_EQ(WebFetch::Address("/News/news.txt", service, folder), service + "/News/news.txt");
    EXPECT_EQ(WebFetch::Address("hops.kwmx", service, folder), folder + "hops.kwmx");
    // Folder and name are joined with nothing between them, so the option itself must end with the
    // slash.
    EXPECT_TRUE(folder.StartsWith("https://") && folder.EndsWith("/")) << folder;
}

class ShippedCloudList : public testsupport::ShippedOptionsTest {};

TEST_F(ShippedCloudList, TheCloudListAndTheSearchListHaveHelpPages) {
    for (int list : {8717, 8903}) {
        EXPECT_TRUE(HasHelpTopic(list)) << list;
        EXPECT_TRUE(wxFileExists(GetHelpPagePath(GetHelpTopic(list)))) << GetHelpTopic(list);
    }
}

TEST_F(ShippedCloudList, TheSearchCountsShowTheNumberPassed) {
    for (int text : {CloudSearchText::MorePages, CloudSearchText::AllShown}) {
        // A text without a placeholder would lose the 24, and a percent sign left over would show
        // up in the list.
        const wxString shown = wxString::Format(ResourceText(text), 24);
        EXPECT_TRUE(shown.Contains("24")) << text << ": " << shown;
        EXPECT_FALSE(shown.Contains("%")) << text << ": " << shown;
    }
}
}  // namespace
