/*
 * Checks the resource uses that the cloud's windows declare against the shipped Res.xml; the
 * joined findings must be empty, so a failure prints them.
 */
#include <gtest/gtest.h>

#include "cloud/ui/CloudUiResources.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Folders.h"
#include "support/TestSupport.h"

namespace cloud_ui_resources_test {
TEST(CloudUiResources, EveryUseIsInTheShippedFiles) {
    BResource res;
    ASSERT_TRUE(res.LoadFromFile(GetResourcesFolder() + "Res.xml"));
    EXPECT_EQ(testsupport::JoinedLines(CheckResources(res, CloudUiResourceUses())), "");
}
}  // namespace
