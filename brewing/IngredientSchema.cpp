/*
 * Wraps groups of BSchema calls that belong together, so that record types declare origin, choice,
 * percent, notes and money fields with the same widths, units and validators. Each helper changes
 * only the schema it is given. The one that maps generic ids is a plain loop over pairs.
 */
#include "brewing/IngredientSchema.h"

#include <map>
#include <memory>

#include "brewing/Kettlewise.h"
#include "corekit/data/BSchema.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/SDialogTemplate.h"

void AddOriginString(BSchema* schema, int id, const wxString& name) {
    schema->AddString(id, name, 80, "");
    schema->SetDisplayWidth(id, CharsWide(50));
}

void AddChoiceOfTexts(BSchema* schema, int id, const wxString& name, std::initializer_list<int> textIds) {
    // The position of a text id becomes the stored value, so reordering a list changes what saved
    // records mean.
    schema->AddChoice(id, name, ResourceValues(textIds), 0);
}

void AddPercent(BSchema* schema, int id, const wxString& name, double defaultValue, int decimals) {
    schema->AddDouble(id, name, 0, defaultValue);
    schema->SetUnitsText(id, "%", decimals);
    schema->SetValidator(id, Kettlewise::ValidatePercent);
}

void AddNotes(BSchema* schema, int id, const wxString& name, int lines) {
    schema->AddText(id, name, "");
    schema->SetDisplayWidth(id, CharsWide(60), LinesHigh(lines));
}

void AddMoney(BSchema* schema, int id, BFieldDoubleGetter getter) {
    // The value comes from the getter and is shown as money with two decimals.
    schema->AddComputedDoubleRid(id, getter, 0);
    schema->SetUnits(id, kMoneyAmount, 0, 0, 2);
}

void MapGenericIds(BSchema* schema, std::initializer_list<std::pair<int, int>> genericToField) {
    for (auto [generic, field] : genericToField) schema->MapFieldId(generic, field);
}

