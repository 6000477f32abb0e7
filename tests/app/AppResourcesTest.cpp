#include <gtest/gtest.h>

#include "app/AppResources.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Folders.h"
#include "support/TestSupport.h"

namespace {
TEST(AppResources, EveryUseIsInTheShippedFiles) {
    BResource res;
    ASSERT_TRUE(res.LoadFromFile(GetResourcesFolder() + "Res.xml"));
    EXPECT_EQ(testsupport::JoinedLines(CheckResources(res, AppResourceUses())), "");
}
}  // namespace
