#pragma once
// The calculators' record types registered in a fresh database, on the options and resources the
// program starts with: field names and labels come from the shipped Res.xml.
#include <vector>

#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/SDialogTemplate.h"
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

// The fields a record type's template lists, in order.
inline std::vector<int> TemplateFields(const BSchema& schema, int templateId) {
    std::vector<int> ids;
    const SDialogTemplate* page = schema.GetDialogTemplate(templateId);
    if (!page || !page->fieldList) return ids;
    for (const int* id = page->fieldList; *id; ++id) ids.push_back(*id);
    return ids;
}
