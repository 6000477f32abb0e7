/*
 * Splits the pairs into two parallel lists, the shape SCurl::MakeQuery takes, keeping the order of
 * the fields.
 */
#include "documents/CloudForm.h"

#include "corekit/services/SCurl.h"

wxString FormQuery(const FormFields& fields) {
    std::vector<wxString> names;
    std::vector<wxString> values;
    for (const auto& [name, value] : fields) {
        names.push_back(name);
        values.push_back(value);
    }
    wxString body;
    SCurl::MakeQuery(names, values, body);
    return body;
}
