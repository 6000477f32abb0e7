// The user's change of data folder (command 8477): switch to a library already in the chosen
// folder, or copy this one there; either way the next start uses it, and this run ends.
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "corekit/services/BResource.h"
#include "corekit/services/MessageBox.h"
#include "corekit/ui/HtmlDialog.h"
#include "corekit/ui/SFrame.h"
#include "documents/DataFolderMove.h"
#include "documents/DocumentFrame.h"
#include "documents/KWDocument.h"
#include "recipe/HtmlText.h"

namespace {
constexpr int kPromptText = 8478;
constexpr int kNotCreatedText = 8479;
constexpr int kLibraryThereText = 9895;
constexpr int kUseLibraryThereText = 9896;
constexpr int kCopyOverText = 9897;
constexpr int kNextStartText = 9898;
constexpr int kConfirmCopyText = 9899;
constexpr int kBackupOfferText = 10158;
constexpr int kPromptCaptionText = 10161;
constexpr int kOkText = 8690;
constexpr int kCancelText = 8259;
constexpr int kKettlewiseText = 8246;
constexpr int kBackupCommand = 10033;

// Takes off one separator at most: "/beer//" becomes "/beer/".
wxString WithoutOneTrailingSeparator(wxString path) {
    if (path.EndsWith("/") || path.EndsWith("\\")) path.RemoveLast();
    return path;
}

// Absolute, "~" expanded, "." and ".." resolved; with its trailing '/'.
wxString Normalised(const wxString& folder) {
    // DirName takes the whole text as a folder, so the last part is not mistaken for a file name.
    // "/home/a/../beer" comes out as "/home/beer/", and file names can be appended directly.
    wxFileName name = wxFileName::DirName(folder);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_TILDE);
    return name.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR);
}
}  // namespace

int AskHtmlWithLabels(const wxString& html, int okText, int cancelText) {
    // The labels stay in named strings so that the pointers passed on remain valid while the box
    // is open.
    const wxString ok = ResourceText(okText), cancel = ResourceText(cancelText);
    return HtmlMessageBox(html, ok.wc_str(), cancel.wc_str());
}

void OfferBackupBeforeMove(KWDocument& doc) {
    if (AskHtmlWithLabels(ResourceText(kBackupOfferText), kOkText, kCancelText) != 4 || !doc.backupBeforeMove) return;
    // This command lives on the stack and goes straight to the hook, which must not keep its
    // address or delete it. ProcessCommand would be the wrong way in, since it deletes commands it
    // has finished with.
    BCommand cmd;
    cmd.commandId = kBackupCommand;
    cmd.frame = doc.frame;
    cmd.document = &doc;
    cmd.db = &doc.GetDb();
    doc.backupBeforeMove(cmd);
}

void EndRunForNewDataFolder(KWDocument& doc) {
    MessageBox(ResourceText(kNextStartText), ResourceText(kKettlewiseText), wxOK, doc.frame);
    if (doc.frame) doc.frame->Close(true);
}

void KWDocument::ChangeDataDirectory() {
    const wxString current = m_dataFolder;
    wxString chosen = current;
    DocumentFrame* host = GetDocumentFrame();
    if (!host || !host->AskForFolder(ResourceText(kPromptText), ResourceText(kPromptCaptionText), chosen)) return;
    if (chosen.empty() || chosen == current) return;
    OfferBackupBeforeMove(*this);

    const wxString target = Normalised(WithoutOneTrailingSeparator(chosen));
    // The earlier test compares the text only; this one also catches the same folder spelt
    // differently, such as with a ".." in it.
    if (Normalised(WithoutOneTrailingSeparator(current)) == target) return;
    if (!wxDirExists(target)) {
        wxLogNull quiet;  // told below
        wxFileName::Mkdir(target, 0755, wxPATH_MKDIR_FULL);
    }
    // The folder itself is looked for again, so success does not depend on what Mkdir answered.
    if (!wxDirExists(target)) {
        MessageBox(ResourceText(kNotCreatedText), "Message", wxOK, frame);
        return;
    }
    // Answer 4 is the first button, using the library already there. Any other answer falls
    // through to the copy, which asks for its own confirmation.
    if (wxFileExists(target + "Recipe.kwmx") &&
        AskHtmlWithLabels(wxString::Format(ResourceText(kLibraryThereText), EscapeHtml(target)), kUseLibraryThereText,
                          kCopyOverText) == 4) {
        // The run ends with a close that asks no view: an editor stores or drops its changes now.
        if (!CloseEveryView()) return;
        if (!SwitchDataFolder(target)) {
            TellDataFolderNotMoved(target, {SettingsFilePath()}, frame);
            return;
        }
        EndRunForNewDataFolder(*this);
        return;
    }
    // The folder name is escaped because a "&" or "<" in it would otherwise be read as HTML.
    const wxString confirm = wxString::Format(ResourceText(kConfirmCopyText), EscapeHtml(target));
    if (ShowHtmlDialog(confirm, "Kettlewise", frame) != 4) return;
    wxString copyTarget = target;
    // The run ends only when the copy succeeded; otherwise the program carries on.
    if (CopyDataFolder(current, copyTarget)) EndRunForNewDataFolder(*this);
}
