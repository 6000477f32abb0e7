/*
 * Checks that the shipped resource file has what the exchange code uses, and that each exchange
 * message has a text and reaches the failure list when reported.
 */
#include <gtest/gtest.h>

#include "ExchangeFixture.h"
#include "corekit/services/BResource.h"
#include "exchange/ExchangeResources.h"
#include "exchange/ExchangeTexts.h"

namespace exchange_resources_test {
using testsupport::JoinedLines;

TEST(ExchangeResources, EveryUseIsInTheShippedFiles) {
    BResource res;
    ASSERT_TRUE(res.LoadFromFile(GetResourcesFolder() + "Res.xml"));
    // The check returns its findings as lines, so on a mismatch the test output shows them.
    EXPECT_EQ(JoinedLines(CheckResources(res, ExchangeResourceUses())), "");
}

// The messages come from the resources start-up loads, and each names what went wrong.
using ExchangeMessages = ExchangeTest;
TEST_F(ExchangeMessages, EveryMessageHasAText) {
    for (int rid : {ExchangeText::NoTemplate, ExchangeText::CannotWrite, ExchangeText::NothingToWrite,
                    ExchangeText::NoBeerXmlGroup, ExchangeText::ReadFailed}) {
        SCOPED_TRACE(rid);
        EXPECT_FALSE(ExchangeMessage(rid).empty());
        // The list is not cleared between rounds, so the entry just added is the last one.
        ReportExchangeError(rid);
        ASSERT_FALSE(testsupport::Failures().errors.empty());
        EXPECT_TRUE(testsupport::Failures().errors.back().Contains(ExchangeMessage(rid)));
    }
}
}  // namespace
