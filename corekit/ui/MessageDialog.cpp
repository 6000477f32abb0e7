#include "corekit/ui/MessageDialog.h"

#include <wx/msgdlg.h>

#include "corekit/services/MessageBox.h"
#include "corekit/services/Translate.h"
#include "corekit/ui/ModalRunner.h"

int AnswerForButton(int buttonId) {
    using namespace MessageBoxStyle;
    switch (buttonId) {
        case wxID_OK: return Ok;
        case wxID_YES: return Yes;
        case wxID_NO: return No;
        default: return Cancel;
    }
}

int ShowMessageDialog(const wxString& message, const wxString& caption, int style, wxWindow* parent) {
    // The style bits are the toolkit's own message-dialog flags. It refuses OK beside Yes and No,
    // and shows Yes and No alone then anyway.
    int shown = EffectiveMessageStyle(style);
    if (shown & (MessageBoxStyle::Yes | MessageBoxStyle::No)) shown &= ~MessageBoxStyle::Ok;
    wxMessageDialog dialog(parent, message, caption, shown);
    dialog.SetOKCancelLabels(Translate("Ok"), Translate("Cancel"));
    dialog.SetYesNoCancelLabels(Translate("Yes"), Translate("No"), Translate("Cancel"));
    return AnswerForButton(RunModal(dialog));
}
