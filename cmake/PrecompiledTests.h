// The test programs' precompiled header: the libraries' one plus GoogleTest.
#pragma once

#include "Precompiled.h"

#include <gtest/gtest.h>
