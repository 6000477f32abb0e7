// The test programs' precompiled header: the libraries' one plus GoogleTest and the helpers
// nearly every test includes.
#pragma once

#include "Precompiled.h"

#include <chrono>

#include <gtest/gtest.h>

#include "corekit/services/BOpts.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/NumberFormat.h"
#include "tests/support/TestSupport.h"
