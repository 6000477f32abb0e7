// The shared countdown over sequences of finished results: which are sent again, which are
// handled and when the client gives up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cloud/CloudCountdown.h"

namespace countdown_test {
// One finished result: 'a' anonymous, 'n' not; '+' succeeded, '-' failed. The steps are
// 'S' sent again, 'D' handled, 'G' given up (logged out).
struct Case {
    const char* name;
    std::vector<std::string> results;
    std::string steps;
    int retriesAfter;
};

const Case kCases[] = {
    {"a success is handled", {"n+"}, "D", 5},
    {"six failures are sent again", {"n-", "n-", "n-", "n-", "n-", "n-"}, "SSSSSS", -1},
    {"the seventh failure gives up", {"n-", "n-", "n-", "n-", "n-", "n-", "n-"}, "SSSSSSG", 4},
    {"after giving up six more are sent again",
     {"n-", "n-", "n-", "n-", "n-", "n-", "n-", "n-", "n-", "n-", "n-", "n-"},
     "SSSSSSGSSSSS",
     -1},
    {"an anonymous request is handled with its failure", {"a-", "a-", "a-", "a-", "a-", "a-", "a-"}, "SSSSSSD", -2},
    {"a success in between starts afresh", {"n-", "n-", "n-", "n+", "n-", "n-", "n-", "n-", "n-", "n-", "n-"},
     "SSSDSSSSSSG", 4},
    // After an anonymous give-up a success is still handled and restarts the count.
    {"a success after an anonymous give-up is handled",
     {"a-", "a-", "a-", "a-", "a-", "a-", "a-", "n+"},
     "SSSSSSDD",
     5},
    {"a failure after an anonymous give-up gives up at once",
     {"a-", "a-", "a-", "a-", "a-", "a-", "a-", "n-"},
     "SSSSSSDG",
     4},
    {"anonymous failures go on being handled", {"a-", "a-", "a-", "a-", "a-", "a-", "a-", "a-", "a+"}, "SSSSSSDDD",
     5},
};

TEST(CloudCountdown, StepsOverSequencesOfResults) {
    for (const Case& c : kCases) {
        int retries = kCloudRetries;
        std::string steps;
        for (const std::string& result : c.results) {
            switch (CountdownStep(retries, result[0] == 'a', result[1] == '-')) {
                case CloudStep::SendAgain: steps += 'S'; break;
                case CloudStep::Dispatch: steps += 'D'; break;
                case CloudStep::GiveUp: steps += 'G'; break;
            }
        }
        EXPECT_EQ(steps, c.steps) << c.name;
        EXPECT_EQ(retries, c.retriesAfter) << c.name;
    }
}
}  // namespace
