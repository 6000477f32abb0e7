#include "cloud/CloudCountdown.h"

CloudStep CountdownStep(int& retriesLeft, bool anonymous, bool failed) {
    const int left = retriesLeft--;
    // A success is handled even after an anonymous request gave up: its reply may carry a
    // new recipe's cloud id, which would be lost with it.
    if (!failed) {
        retriesLeft = kCloudRetries;
        return CloudStep::Dispatch;
    }
    if (left >= 0) return CloudStep::SendAgain;
    // An anonymous request is handled with its failure; the countdown stays used up.
    if (anonymous) return CloudStep::Dispatch;
    retriesLeft = kCloudRetries - 1;
    return CloudStep::GiveUp;
}
