/*
 * Checks the calculators' resource uses against the shipped Res.xml, then walks the tool slots to
 * see that the fields of each built type have a name and a label.
 */
#include <gtest/gtest.h>

#include "ConverterFixture.h"
#include "corekit/data/BSchema.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Folders.h"
#include "support/TestSupport.h"
#include "tools/ToolsResources.h"

namespace tools_resources_test {
using testsupport::JoinedLines;

TEST(ToolsResources, EveryUseIsInTheShippedFiles) {
    BResource res;
    // Fatal on failure, since the check below needs the loaded resources.
    ASSERT_TRUE(res.LoadFromFile(GetResourcesFolder() + "Res.xml"));
    EXPECT_EQ(JoinedLines(CheckResources(res, ToolsResourceUses())), "");
}

// On the shipped resources every field carries its element name and label, and the names read
// back from the record types' XML.
TEST_F(ConverterTest, EveryFieldIsNamedAndLabelledFromTheShippedResources) {
    EXPECT_EQ(JoinedLines(CheckSchemaNames(m_db)), "");
    for (const ToolSlot& slot : ToolBuilders()) {
        // A slot without a builder has no type to look up, so it is passed over.
        if (!slot.build) continue;
        const int tool = slot.toolId;
        const BSchema* schema = m_db.FindSchema(tool);
        ASSERT_NE(schema, nullptr) << tool;
        // Starts after the reserved fields, so only the type's own fields are checked.
        for (int i = BSchema::kReservedFieldCount; i < schema->GetFieldCount(); ++i) {
            const int id = schema->FieldAt(i)->id;
            EXPECT_FALSE(schema->FieldAt(i)->name.empty()) << id;
            EXPECT_FALSE(ResourceText(id, Fid::ResLabel).empty()) << id;
        }
    }
}
}  // namespace
