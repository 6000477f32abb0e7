/*
 * Checks the resource uses declared for the documents against the shipped Res.xml; the problems
 * found are joined into one text, which must be empty.
 */
#include <gtest/gtest.h>

#include "corekit/services/BResource.h"
#include "corekit/services/Folders.h"
#include "corekit/services/ResourceChecker.h"
#include "documents/DocumentsResources.h"
#include "support/TestSupport.h"

namespace document_resources_test {
TEST(DocumentsResources, EveryUseIsInTheShippedFiles) {
    BResource res;
    ASSERT_TRUE(res.LoadFromFile(GetResourcesFolder() + "Res.xml"));
    EXPECT_EQ(testsupport::JoinedLines(CheckResources(res, DocumentsResourceUses())), "");
}
}  // namespace
