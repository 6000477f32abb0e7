#pragma once
// Small helpers of the calculators' headless tests.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <vector>

#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/SDialogTemplate.h"
#include "support/SchemaTable.h"
#include "support/TestSupport.h"

namespace tooltest {
// The shipped options record is one for the whole test program: a fixture that changes options
// puts them back to their defaults before and after each test.
inline void ResetOptions(std::initializer_list<int> optionIds) {
    for (int id : optionIds) Corekit::GetOptions().SetDefault(id);
}

// The fields a type's template lists, in order.
inline std::vector<int> TemplateFields(const BSchema& schema, int templateId) {
    std::vector<int> ids;
    const SDialogTemplate* page = schema.GetDialogTemplate(templateId);
    if (!page || !page->fieldList) return ids;
    for (const int* id = page->fieldList; *id; ++id) ids.push_back(*id);
    return ids;
}

// A field's validator as a type's description gives it.
struct Checked {
    int fieldId;
    BFieldValidator validator;
};

// A registered type against its description written out by hand: its name, its fields in
// registration order, the fields its template lists and, when given, the validators (every field
// not listed has none).
inline void ExpectTypeAsDescribed(const BDb& db, int toolId, const char* typeName,
                                  const std::vector<testsupport::FieldRow>& fields,
                                  const std::vector<int>& templateFields,
                                  const std::optional<std::vector<Checked>>& validators = std::nullopt) {
    SCOPED_TRACE(typeName);
    const BSchema* schema = db.FindSchema(toolId);
    ASSERT_NE(schema, nullptr);
    EXPECT_EQ(schema->GetName(), typeName);
    EXPECT_EQ(testsupport::JoinedLines(testsupport::CompareWithTable(*schema, fields)), "");
    EXPECT_EQ(TemplateFields(*schema, toolId), templateFields);
    if (!validators) return;
    for (const testsupport::FieldRow& row : fields) {
        BFieldValidator expected = nullptr;
        for (const Checked& c : *validators)
            if (c.fieldId == row.id) expected = c.validator;
        EXPECT_EQ(schema->FieldById(row.id)->validator, expected) << row.id;
    }
}
}  // namespace tooltest
