#pragma once
#include "corekit/data/BObject.h"

using BFilterFunc = bool (*)(int record, void* userData);

// One node of a chain of record predicates: a chain accepts a record when every node does,
// stopping at the first refusal. Only the first node sees the caller's user data.
class BFilter : public BObject {
public:
    BFilter(BFilterFunc function, void* userData) : userData(userData), function(function) {}
    bool Test(int record, void* callerData) const;

    void* userData;
    BFilter* next = nullptr;
    BFilterFunc function;
};
