#include "documents/CloudForm.h"

#include "corekit/services/TextUtils.h"

wxString FormQuery(const FormFields& fields) {
    wxString body;
    wxString name;
    wxString value;
    for (const auto& field : fields) {
        UrlEncode(field.first, name);
        UrlEncode(field.second, value);
        if (!body.empty()) body += '&';
        body += name + '=' + value;
    }
    return body;
}
