#include "brewing/ProfileTypeSupport.h"

#include "corekit/data/BData.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/TextUtils.h"

wxString ResourceValue(int rid) {
    wxString text;
    GetResourceText(rid, Fid::ResValue, text);
    return text;
}

wxString ResourceFieldName(int rid) {
    wxString name;
    GetResourceText(rid, Fid::ResName, name);
    return name;
}

std::vector<wxString> ResourceValues(std::initializer_list<int> rids) {
    std::vector<wxString> texts;
    for (int rid : rids) texts.push_back(ResourceValue(rid));
    return texts;
}

int CharsWide(int characters) { return characters * Corekit::Get().m_xpix; }
int LinesHigh(int lines) { return lines * Corekit::Get().m_ypix; }

void AddStoredDouble(BSchema* schema, int id, double defaultValue, int storedUnit, int unitOption,
                     BFieldValidator validator) {
    schema->AddDoubleRid(id, 0, defaultValue);
    if (storedUnit) schema->SetUnitOptions(id, 0, storedUnit, unitOption, 0);
    if (validator) schema->SetValidator(id, validator);
}

double BeerXmlNumber(const wxString& text) { return ParseNumber(text, kNumberStoredForm).value; }

bool BeerXmlTrue(const wxString& text) { return text.Strip(wxString::both).Lower() == "true"; }

void AddForeignName(BDb* db, BSchema* schema, const wxString& elementName) {
    if (db && db->FindSchema(schema->GetId()) == schema) db->AddSchemaName(schema, elementName);
}

wxString WrappedText(const BData& record, int fieldId, int width, int maxLines) {
    wxString text;
    record.ToString(fieldId, text, 0);
    HardWrap(text, width, maxLines);
    return text;
}
