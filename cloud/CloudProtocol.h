#pragma once
// The service's scripts by request type: the path, the form fields after the credentials, how
// the credentials go, and the handler of the reply. A type without a handler yet finishes its
// request silently.
#include <span>
#include <vector>
#include <wx/string.h>

class CloudClient;
class CloudRequest;

enum class CloudCredentials {
    LoginFirst,    // the credentials, after a login when logged out
    NoLoginFirst,  // the stored credentials, without a login first
    InUploadFile,  // the upload file carries them
    Anonymous,     // none
};

using CloudReplyHandler = bool (*)(CloudClient&, CloudRequest&);

struct CloudProtocolRow {
    int type;
    const char* path;  // null: any path the caller gives
    std::span<const char* const> fields;
    CloudCredentials credentials;
    CloudReplyHandler handler;  // null: not built yet
};

std::span<const CloudProtocolRow> CloudProtocolRows();
// The first row of the type, null for an unknown type.
const CloudProtocolRow* FindProtocolRow(int type);
// The form field names of the type's first row, in body order.
std::vector<wxString> ProtocolFieldNames(int type);
// A whole number as a form field's value.
wxString FormNumber(int value);
