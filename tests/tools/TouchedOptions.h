#pragma once
// The shipped options record is one for the whole test program: a fixture that changes options
// puts them back to their defaults before and after each test.
#include <initializer_list>

#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"

namespace tooltest {
inline void ResetOptions(std::initializer_list<int> optionIds) {
    for (int id : optionIds) Corekit::GetOptions().SetDefault(id);
}
}  // namespace tooltest
