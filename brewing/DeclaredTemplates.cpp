/*
 * Keeps one dialog template per id for the whole process and hands the same object to each schema
 * that declares it.
 */
#include "brewing/DeclaredTemplates.h"

#include <map>
#include <memory>

#include "corekit/data/BSchema.h"
#include "corekit/ui/SDialogTemplate.h"

SDialogTemplate& StaticTemplate(int templateId) {
    // Never destroyed: record types refer to templates until their databases go.
    static auto* templates = new std::map<int, std::unique_ptr<SDialogTemplate>>;
    // Indexing inserts an empty pointer for a new id, which the next line fills.
    auto& slot = (*templates)[templateId];
    if (!slot) slot = std::make_unique<SDialogTemplate>(templateId);
    return *slot;
}

void AddTemplates(BSchema* schema, const int* templateIds, const int* fieldList, int count) {
    for (int i = 0; i < count; ++i) {
        SDialogTemplate& dialogTemplate = StaticTemplate(templateIds[i]);
        // Only the pointer is kept, so the list must outlive the template; a later declaration of
        // the same id replaces it.
        dialogTemplate.fieldList = fieldList;
        schema->AddDialogTemplate(&dialogTemplate);
    }
}

void AddTemplates(BSchema* schema, std::initializer_list<int> templateIds, const int* fieldList) {
    AddTemplates(schema, templateIds.begin(), fieldList, static_cast<int>(templateIds.size()));
}
