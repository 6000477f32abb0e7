#pragma once
// The shared countdown of failed transfers: six failed results in a row are sent again, the
// seventh gives up; a successful result is always handled and starts the count afresh.
enum class CloudStep {
    SendAgain,  // the failed transfer goes back to the pending list
    Dispatch,   // the result goes to its reply handler
    GiveUp,     // the user is logged out; the result stays to be discarded while offline
};

inline constexpr int kCloudRetries = 5;

// One finished result; retriesLeft is the client's countdown.
CloudStep CountdownStep(int& retriesLeft, bool anonymous, bool failed);
