/*
 * Runs the options dialog in its different modes and turns the way it ended into an answer. Each
 * function builds the dialog on the stack, so the constructor has loaded the working record before
 * the modal loop starts, and the destructor deletes it on return. The installed hooks lead the
 * menu commands to the same functions.
 */
#include "app/KWOptionsRun.h"

#include "app/FrameHooks.h"
#include "app/KWFrame.h"
#include "app/KWOptions.h"
#include "app/KWOptionsPairs.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Translate.h"
#include "corekit/ui/ModalRunner.h"
#include "corekit/ui/SPanel.h"
#include "documents/KWDocument.h"

namespace {
int RunCentred(KWOptions& dialog) {
    dialog.CenterOnScreen(wxBOTH);
    return RunModal(dialog);
}
}  // namespace

bool RunOptionsDialog(wxWindow* parent, BDb* documentDb, int pageId) {
    KWOptions dialog(parent, Corekit::Get().m_opts, documentDb, Translate("Options"), pageId);
    return RunCentred(dialog) == SPanel::kOkId;
}

void ShowAboutDialog(BDb* documentDb) {
    KWOptions dialog(nullptr, Corekit::Get().m_opts, documentDb, Translate("About"), KWOptions::kAboutMode);
    RunCentred(dialog);
}

void ShowAddOnsDialog(BDb* documentDb, int filterIndex) {
    // The menu's name ends in an ellipsis; the window is titled by the short name.
    KWOptions dialog(KWFrame::GetMainKWFrame(), Corekit::Get().m_opts, documentDb,
                     ResourceShortName(KWOptions::kAddOnsMode), KWOptions::kAddOnsMode);
    // Set after the constructor's load and before the modal run builds the page. A negative index
    // keeps the value the record already has.
    if (filterIndex >= 0) dialog.GetOpts().SetInt(OptsField::AddOnFilter, filterIndex);
    RunCentred(dialog);
}

bool ShowCloudLoginDialog(BDb* documentDb) {
    KWOptions dialog(KWFrame::GetMainKWFrame(), Corekit::Get().m_opts, documentDb, "Cloud Login",
                     KWOptions::kCloudLoginMode);
    const int end = RunCentred(dialog);
    if (end == SPanel::kCancelId) return false;
    // OK has stored them already.
    if (end != SPanel::kOkId) dialog.GetOptionsData().TransferOptions(true);
    return true;
}

void InstallOptionsDialogHooks() {
    GetFrameHooks().showAbout = [](KWDocument& doc) { ShowAboutDialog(&doc.GetDb()); };
    KWDocument::SetAboutHook([] {
        // The main frame is looked up at each call, not at installation. Without a frame or
        // document the dialog runs with a null database.
        KWFrame* main = KWFrame::GetMainKWFrame();
        KWDocument* doc = main ? main->GetDocument() : nullptr;
        ShowAboutDialog(doc ? &doc->GetDb() : nullptr);
    });
    KWDocument::SetAddOnsHook([](int filterIndex) {
        KWFrame* main = KWFrame::GetMainKWFrame();
        KWDocument* doc = main ? main->GetDocument() : nullptr;
        ShowAddOnsDialog(doc ? &doc->GetDb() : nullptr, filterIndex);
    });
}
