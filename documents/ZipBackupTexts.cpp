#include "documents/ZipBackupTexts.h"

#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/MessageBox.h"

namespace {
constexpr int kZipFailedText = 10029;
}

wxString ZipText(int rid) { return GetResourceString(Corekit::GetResource(), rid); }

void TellZipFailure(const wxString& reason) {
    MessageBox(wxString::Format(ZipText(kZipFailedText), reason), "Message", wxOK, nullptr);
}
