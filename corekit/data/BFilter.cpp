/*
 * Passes a record down a chain of predicates, handing each later node its own user data.
 */
#include "corekit/data/BFilter.h"

bool BFilter::Test(int record, void* callerData) const {
    const bool accepted = function(record, callerData);
    if (accepted && next) return next->Test(record, next->userData);
    return accepted;
}
