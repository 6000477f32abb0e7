// Saving and closing a view: what OK, Save, Save As and Cancel do with the editor's working copy,
// and the questions asked before a view goes. Nothing reaches the stored record until the
// working copy is handed to the document (or, for an edit in place, copied into it).
#include <wx/filename.h>

#include "corekit/data/BSchema.h"
#include "corekit/services/MessageBox.h"
#include "corekit/services/Translate.h"
#include "corekit/ui/Questions.h"
#include "corekit/ui/SDocument.h"
#include "corekit/ui/SFrame.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SView.h"
#include "corekit/ui/SViewList.h"

namespace {
struct CloseQuestion {
    wxString text;
    bool ask = false;
};
CloseQuestion& TheCloseQuestion() {
    // A function static, built on first use, holds the one question shared by all views.
    static CloseQuestion question;
    return question;
}

constexpr int kYesNoCancel = MessageBoxStyle::Yes | MessageBoxStyle::No | MessageBoxStyle::Cancel;
}  // namespace

void SView::SetCloseQuestion(const wxString& text, bool ask) { TheCloseQuestion() = {text, ask}; }
const wxString& SView::GetCloseQuestion() { return TheCloseQuestion().text; }
bool SView::GetCloseQuestionAsked() { return TheCloseQuestion().ask; }

// A view in a stack leaves the asking to CloseView; in a frame it asks here first. CanClose
// remembers a yes, so being asked again on the way out brings no second question.
bool SView::Close() {
    if (SViewList* stack = dynamic_cast<SViewList*>(GetParent())) return stack->CloseView(this);
    if (auto* frame = dynamic_cast<SFrame*>(GetParent())) {
        if (!CanClose()) return false;
        return frame->Close();
    }
    return wxWindow::Close(false);
}

void SView::OnOk(wxCommandEvent&) {
    // With save set, DecideClose commits without the close question, and Commit stores even an
    // unchanged copy.
    save = true;
    Close();
}

void SView::OnCancel(wxCommandEvent&) {
    // With discard set a form is asked nothing: DecideClose just cancels its command.
    discard = true;
    Close();
}

void SView::OnSave(wxCommandEvent&) {
    if (!form || !command) return;
    form->TransferData(true);
    save = true;
    CommitExisting();
    // Cleared because the view stays open: a later close has to ask about changes made since.
    save = false;
}

void SView::OnSaveAs(wxCommandEvent&) {
    if (!form) return;
    form->TransferData(true);
    AskSaveAs(form->GetWorkingCopy().GetName());
    if (save || discard) {
        // The name has just been chosen, so DecideClose must not ask for one again. With both
        // flags false the user cancelled and the view stays.
        versionAsked = true;
        Close();
    }
}

// Only tells the document: the view keeps the command, which AskSaveAs goes on to reuse.
void SView::CancelCommand() {
    if (command && document) document->CancelCommand(command.get());
}

bool SView::CanClose() {
    if (m_closeAgreed) return true;
    m_closeAgreed = DecideClose();
    return m_closeAgreed;
}

// For a form the questions come in a fixed order: a new name for a changed version, then what to
// do about a change of the stored record, then the general close question. An answer sets save or
// discard for the steps after it, or returns false, which leaves the view open.
bool SView::DecideClose() {
    if (GetListCtrl() && !filePath.empty()) return CloseUserFileList();
    if (form && command && !discard) {
        BData& copy = form->GetWorkingCopy();
        if (!versionAsked && copy.ConfirmVersionChange(form->GetRecord())) {
            versionAsked = true;
            form->TransferData(true);
            wxString name = copy.GetName();
            if (const int versionField = copy.GetSchema()->versionField) {
                wxString version;
                copy.ToString(versionField, version, 0);
                name = VersionedName(name, version);
            }
            AskSaveAs(name);
            if (!save && !discard) return false;
        }
        switch (AskAboutStoredChange()) {
            case StoredChange::Cancelled: return false;
            case StoredChange::KeepStored:
                discard = true;
                CancelCommand();
                return true;
            case StoredChange::Overwrite: save = true; break;
            case StoredChange::None: break;
        }
        if (save) {
            Commit();
            return true;
        }
        // Other kinds, such as an edit in place, go on to Commit without the question.
        if (GetCloseQuestionAsked() && (command->opKind == kNewRecord || command->opKind == kEditStored) &&
            !AskCloseQuestion())
            return false;
        if (!discard) Commit();
        return true;
    }
    if (discard && form && command) CancelCommand();
    return true;
}

// False when the user cancelled; otherwise save or discard says what happens next.
bool SView::AskCloseQuestion() {
    form->TransferData(true);
    // Nothing visible has changed, so the view closes without a question.
    if (form->GetWorkingCopy().IsUnchangedWhenShown(form->GetRecord())) {
        discard = true;
        CancelCommand();
        return true;
    }
    switch (MessageBox(GetCloseQuestion(), Translate("Closing file"), kYesNoCancel, this)) {
        case MessageBoxStyle::Yes:
            save = true;
            return true;
        case MessageBoxStyle::No:
            discard = true;
            CancelCommand();
            return true;
        default:
            return false;
    }
}

bool SView::CloseUserFileList() {
    BData table(db, GetListTable());
    // Written back unchanged, the file would only lose what this program does not read.
    if (!table.HasUnsavedChanges()) return true;
    const wxString file = wxFileName(filePath).GetFullName();
    switch (MessageBox(wxString::Format(Translate("Save file '%s' before closing?"), file), Translate("Closing file"),
                       kYesNoCancel, this)) {
        case MessageBoxStyle::No:
            discard = true;
            return true;
        case MessageBoxStyle::Yes:
            break;
        default:
            return false;
    }
    SDocument* owner = GetDocument();
    if (owner && owner->SaveFile(table, filePath)) return true;
    // The records exist only in this list: it stays open rather than lose them.
    MessageBox(wxString::Format(Translate("The file '%s' could not be saved."), file), Translate("Closing file"),
               MessageBoxStyle::Ok, this);
    return false;
}

// Replaces a trailing version in brackets or adds one: "Bread (1.0)" with version "1.1" is cut at
// the bracket to "Bread", losing one space, and becomes "Bread (1.1)". A bracket at position 0 is
// kept so that the base is not empty: "(Bread)" with "2" gives "(Bread) (2)".
wxString SView::VersionedName(const wxString& name, const wxString& version) {
    wxString base = name;
    const size_t open = name.rfind('(');
    if (open != wxString::npos && open > 0 && name.find(')', open) != wxString::npos) {
        base = name.Left(open);
        if (base.EndsWith(" ")) base.RemoveLast();
    }
    return base + " (" + version + ")";
}

// A submit that fails leaves the command the view's: it is released here and the record that
// was to be stored goes with it, unless the form still owns it.
static void DropRefused(SDocument* document, BCommand* cmd, BDb* db, int orphanRecord) {
    if (document) document->CancelCommand(cmd);
    delete cmd;
    // A handle of 0 means there is nothing to delete, and db is then not used.
    if (orphanRecord) BData(db, orphanRecord).Delete();
}

// Used when the view goes, so the form's working copy itself is handed over; CommitExisting, for
// an editor that stays open, hands over duplicates.
void SView::Commit() {
    if (discard || !form) return;
    form->TransferData(true);
    BData& copy = form->GetWorkingCopy();
    if (command && command->opKind == kNewRecord) {
        BCommand* cmd = TakeCommand();
        cmd->currentItem = copy.GetId();
        if (!Store(cmd)) {
            DropRefused(document, cmd, nullptr, 0);  // the form keeps and frees its copy
            return;
        }
        form->DetachWorkingCopy();  // the document's record now
        return;
    }
    if (!save && copy.IsUnchangedWhenShown(form->GetRecord())) {
        CancelCommand();
        return;
    }
    if (!command) return;
    switch (command->opKind) {
        case kEditInPlace:
            form->GetRecord().CopyFromRecord(copy);
            form->GetRecord().Touch();
            break;
        case kEditStored: {
            BCommand* cmd = TakeCommand();
            // Noted before the copy is detached. From then on the form no longer frees the record,
            // so a refused store has to delete it through this database.
            BDb* copyDb = copy.GetDb();
            cmd->value = copy.GetId();
            const int handle = form->DetachWorkingCopy();
            if (!Store(cmd)) DropRefused(document, cmd, copyDb, handle);
            break;
        }
        default:
            CancelCommand();
    }
}

void SView::CommitExisting() {
    if (discard || !form) return;
    form->TransferData(true);
    if (!command) return;
    BData& copy = form->GetWorkingCopy();
    BDb* copyDb = copy.GetDb();
    if (command->opKind == kNewRecord) {
        // Cloned before TakeCommand, which takes the command away from the view.
        std::unique_ptr<BCommand> clone = command->Clone();
        const int stored = copy.Duplicate();
        BCommand* submitted = TakeCommand();
        submitted->currentItem = clone->currentItem = stored;
        submitted->view = nullptr;
        // On refusal the duplicate is deleted and the view takes its command back, so it still has
        // one for the next save.
        if (!Store(submitted)) {
            BData(copyDb, stored).Delete();
            command.reset(submitted);
            return;
        }
        // Read back after Store so that an id changed while storing reaches the editor's command.
        if (submitted->cloudFlag) clone->currentItem = submitted->currentItem;
        // From now on the editor edits the record it stored.
        clone->commandId = kOpen;
        clone->opKind = kEditStored;
        command = std::move(clone);
        TakeSnapshotOf(StoredRecord());
        return;
    }
    switch (AskAboutStoredChange()) {
        case StoredChange::Cancelled: return;
        case StoredChange::KeepStored: RetakeStoredRecord(); return;
        case StoredChange::Overwrite:
        case StoredChange::None: break;
    }
    BData stored(form->GetRecord().GetDb(), command->currentItem);
    if (!save && copy.IsUnchangedWhenShown(stored)) return;
    if (command->opKind == kEditInPlace) {
        form->GetRecord().CopyFromRecord(copy);
        form->GetRecord().Touch();
    } else if (command->opKind == kEditStored) {
        std::unique_ptr<BCommand> clone = command->Clone();
        BCommand* submitted = TakeCommand();
        // value carries the handle of the changed copy while currentItem goes on naming the edited
        // record; the form keeps its own copy to work on.
        submitted->value = copy.Duplicate();
        if (!Store(submitted)) {
            BData(copyDb, submitted->value).Delete();
            command.reset(submitted);
            return;
        }
        command = std::move(clone);
    }
    TakeSnapshotOf(StoredRecord());
}

// False also without a document, so callers clean up in one way. m_storing is set just while
// Submit runs.
bool SView::Store(BCommand* cmd) {
    m_storing = true;
    const bool stored = document && document->Submit(cmd);
    m_storing = false;
    return stored;
}

void SView::AskSaveAs(const wxString& name) {
    if (!form) return;
    form->TransferData(true);
    const std::optional<wxString> answer = AskText(Translate("Save As:"), "Kettlewise", name, nullptr);
    // An empty name counts as cancelling; with both flags cleared the callers keep the view open.
    if (!answer || answer->empty()) {
        discard = save = false;
        return;
    }
    form->GetWorkingCopy().SetName(*answer);
    // The new name goes into the controls as well, or the next TransferData(true) would bring the
    // old one back into the copy.
    form->TransferData(false);
    if (command) {
        // The order matters: the document is told about the command while it still describes the
        // original edit, and only then does it turn into one for a new record.
        CancelCommand();
        command->opKind = kNewRecord;
        command->commandId = kSaveAsNew;
    }
    save = true;
}
