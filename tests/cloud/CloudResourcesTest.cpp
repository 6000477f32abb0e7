#include <gtest/gtest.h>

#include "cloud/CloudResources.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Folders.h"
#include "corekit/services/ResourceChecker.h"
#include "support/TestSupport.h"

namespace {
TEST(CloudResources, EveryUseIsInTheShippedFiles) {
    BResource res;
    ASSERT_TRUE(res.LoadFromFile(GetResourcesFolder() + "Res.xml"));
    EXPECT_EQ(testsupport::JoinedLines(CheckResources(res, CloudResourceUses())), "");
}
}  // namespace
