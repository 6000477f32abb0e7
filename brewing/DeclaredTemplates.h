#pragma once
#include <initializer_list>

class BSchema;
class SDialogTemplate;

// Record types declare their dialog templates here with the field list the templates share;
// layouts and handlers are attached later by the layers that own them.

// The process-wide template of that id, created empty on first use and never destroyed.
SDialogTemplate& StaticTemplate(int templateId);
// Gives each template the shared field list and adds it to the type.
void AddTemplates(BSchema* schema, const int* templateIds, const int* fieldList, int count);
void AddTemplates(BSchema* schema, std::initializer_list<int> templateIds, const int* fieldList);
template <int N>
void AddTemplates(BSchema* schema, const int (&templateIds)[N], const int* fieldList) {
    AddTemplates(schema, templateIds, fieldList, N);
}
