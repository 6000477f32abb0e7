#include "brewing/IngredientSchema.h"

#include <map>
#include <memory>

#include "brewing/Kettlewise.h"
#include "corekit/data/BSchema.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/SDialogTemplate.h"

wxString ResourceValue(int rid) {
    wxString text;
    GetResourceText(rid, Fid::ResValue, text);
    return text;
}

wxString ResourceName(int rid) {
    wxString text;
    GetResourceText(rid, Fid::ResName, text);
    return text;
}

int Chars(int count) { return count * Corekit::Get().m_xpix; }
int Lines(int count) { return count * Corekit::Get().m_ypix; }

void AddOriginString(BSchema* schema, int id, const wxString& name) {
    schema->AddString(id, name, 80, "");
    schema->SetDisplayWidth(id, Chars(50));
}

void AddChoiceOfTexts(BSchema* schema, int id, const wxString& name, std::initializer_list<int> textIds) {
    std::vector<wxString> texts;
    for (int rid : textIds) texts.push_back(ResourceValue(rid));
    schema->AddChoice(id, name, texts, 0);
}

void AddPercent(BSchema* schema, int id, const wxString& name, double defaultValue, int decimals) {
    schema->AddDouble(id, name, 0, defaultValue);
    schema->SetUnitsText(id, "%", decimals);
    schema->SetValidator(id, Kettlewise::ValidatePercent);
}

void AddNotes(BSchema* schema, int id, const wxString& name, int lines) {
    schema->AddText(id, name, "");
    schema->SetDisplayWidth(id, Chars(60), Lines(lines));
}

void AddMoney(BSchema* schema, int id, BFieldDoubleGetter getter) {
    schema->AddComputedDoubleRid(id, getter, 0);
    schema->SetUnits(id, UnitKind::MoneyAmount, 0, 0, 2);
}

void MapGenericIds(BSchema* schema, std::initializer_list<std::pair<int, int>> genericToField) {
    for (auto [generic, field] : genericToField) schema->MapFieldId(generic, field);
}

SDialogTemplate& StaticTemplate(int templateId) {
    // Never destroyed: record types refer to templates until their databases go.
    static auto* templates = new std::map<int, std::unique_ptr<SDialogTemplate>>;
    auto& slot = (*templates)[templateId];
    if (!slot) slot = std::make_unique<SDialogTemplate>(templateId);
    return *slot;
}

void AddTemplates(BSchema* schema, const int* templateIds, const int* fieldList, int count) {
    for (int i = 0; i < count; ++i) {
        SDialogTemplate& dialogTemplate = StaticTemplate(templateIds[i]);
        dialogTemplate.fieldList = fieldList;
        schema->AddDialogTemplate(&dialogTemplate);
    }
}
