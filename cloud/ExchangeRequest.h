#pragma once
// A request of the library data exchange: the record type it is about, whether a success is
// announced, the dialog that asked, which may be gone by the time the reply arrives, and for an
// upload from the dialog the library record sent.
#include <wx/weakref.h>
#include <wx/window.h>

#include "cloud/CloudRequest.h"
#include "corekit/data/BDb.h"

class ExchangeRequest : public CloudRequest {
public:
    using CloudRequest::CloudRequest;

    void SetUploaded(int handle) {
        uploaded = handle;
        uploadedLosses = db ? db->RecordsLost(handle) : 0;
    }
    // Whether the library record sent is still the one it was when the upload was queued.
    bool UploadedStillThere() const {
        return db && uploaded && db->Exists(uploaded) && db->RecordsLost(uploaded) == uploadedLosses;
    }

    int tableType = 0;
    bool announce = false;
    wxWeakRef<wxWindow> dialog;
    int uploaded = 0;

private:
    unsigned uploadedLosses = 0;
};
