#pragma once
#include <gtest/gtest.h>

#include "corekit/services/Corekit.h"
#include "corekit/services/NumberFormat.h"

// Starts every test from the initial number format, whatever locale the suite runs under,
// and puts the process-wide state back afterwards.
class NumberFormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_saved = Format();
        Format() = NumberFormat{};
    }
    void TearDown() override { Format() = m_saved; }

    static NumberFormat& Format() { return Corekit::Get().m_numberFormat; }

private:
    NumberFormat m_saved;
};
