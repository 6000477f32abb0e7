/*
 * Helpers for schema builders that add a stored number, register an XML element name or wrap a
 * field's text.
 */
#include "brewing/ProfileTypeSupport.h"

#include "corekit/data/BData.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/TextUtils.h"

void AddStoredDouble(BSchema* schema, int id, double defaultValue, int storedUnit, int unitOption,
                     BFieldValidator validator) {
    schema->AddDoubleRid(id, 0, defaultValue);
    // The field is added before its unit and validator are attached to it.
    if (storedUnit) schema->SetUnitOptions(id, 0, storedUnit, unitOption, 0);
    if (validator) schema->SetValidator(id, validator);
}

void AddForeignName(BDb* db, BSchema* schema, const wxString& elementName) {
    // Comparing pointers tells the registered schema from a second one built with the same id.
    if (db && db->FindSchema(schema->GetId()) == schema) db->AddSchemaName(schema, elementName);
}

wxString WrappedText(const BData& record, int fieldId, int width, int maxLines) {
    wxString text;
    record.ToString(fieldId, text, 0);
    HardWrap(text, width, maxLines);
    return text;
}
