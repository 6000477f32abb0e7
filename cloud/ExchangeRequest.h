#pragma once
// A request of the library data exchange: the record type it is about, whether a success is
// announced, and the dialog that asked, which may be gone by the time the reply arrives.
#include <wx/weakref.h>
#include <wx/window.h>

#include "cloud/CloudRequest.h"

class ExchangeRequest : public CloudRequest {
public:
    using CloudRequest::CloudRequest;

    int tableType = 0;
    bool announce = false;
    wxWeakRef<wxWindow> dialog;
};
