/*
 * Shows a zip failure by formatting its reason into a resource text, which needs a string
 * placeholder for it.
 */
#include "documents/ZipBackupTexts.h"

#include "corekit/services/BResource.h"
#include "corekit/services/MessageBox.h"

namespace {
constexpr int kZipFailedText = 10029;
}

void TellZipFailure(const wxString& reason) {
    MessageBox(wxString::Format(ResourceText(kZipFailedText), reason), "Message", wxOK, nullptr);
}
