#pragma once
// The calculators' record types registered in a fresh database, on the options and resources the
// program starts with: field names and labels come from the shipped Res.xml.

#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/services/Corekit.h"
#include "support/ShippedOptions.h"
#include "tools/ToolBuilders.h"

class ConverterTest : public testsupport::ShippedOptionsTest {
protected:
    void SetUp() override {
        ShippedOptionsTest::SetUp();
        m_format = Corekit::Get().m_numberFormat;
        for (const ToolSlot& slot : ToolBuilders())
            if (slot.build) slot.build(&m_db);
    }
    void TearDown() override {
        Corekit::Get().m_numberFormat = m_format;
        ShippedOptionsTest::TearDown();
    }
    BData New(int toolId) { return BData(&m_db, m_db.NewRecordById(toolId)); }

    BDb m_db;

private:
    NumberFormat m_format;
};
