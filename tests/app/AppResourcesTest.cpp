#include <gtest/gtest.h>

#include "app/AppResources.h"
#include "corekit/services/BResource.h"
#include "support/ShippedOptions.h"
#include "support/TestSupport.h"

namespace app_resources_test {
// On the resources the program starts with: Corekit::Init's, from the shipped Res.xml.
using AppResources = testsupport::ShippedOptionsTest;

TEST_F(AppResources, EveryUseIsInTheShippedFiles) {
    ASSERT_NE(Corekit::GetResource(), nullptr);
    EXPECT_EQ(testsupport::JoinedLines(CheckResources(*Corekit::GetResource(), AppResourceUses())), "");
}
}  // namespace
