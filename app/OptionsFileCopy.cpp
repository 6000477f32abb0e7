// What the page handlers share: a checked file copy and showing one field again.
#include <wx/filefn.h>
#include <wx/log.h>

#include "app/OptionsPages.h"
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/MessageBox.h"
#include "corekit/ui/SDX.h"
#include "corekit/ui/SPanel.h"

namespace optionspages {
namespace {
constexpr int kCopyFailed = 10145;
}

bool CopyTold(const wxString& from, const wxString& to, SPanel* pane) {
    bool copied = false;
    {
        // The message below says it in the user's words; the toolkit's log box would say it again.
        wxLogNull quiet;
        copied = wxCopyFile(from, to, true);
    }
    if (!copied)
        MessageBox(wxString::Format(ResourceText(kCopyFailed), from, to), "Message", MessageBoxStyle::Ok, pane);
    return copied;
}

void ShowField(SPanel* pane, BData& record, int fieldId) {
    SDX sdx(pane);
    record.TransferToWindow(&sdx, fieldId);
}
}  // namespace optionspages
