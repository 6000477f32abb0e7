#pragma once
// Small helpers of the calculators' headless tests.
#include <initializer_list>
#include <vector>

#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/SDialogTemplate.h"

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
}  // namespace tooltest
