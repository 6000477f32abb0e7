// An editor and the stored record it edits a copy of. The record may change while the editor is
// open (a tool run from the list, a paste, an import, an undo): an editor without edits of its own
// takes the stored record again, so that closing it never stores its stale copy; one with edits
// asks before it stores them over that change.
#include "corekit/services/BResource.h"
#include "corekit/services/MessageBox.h"
#include "corekit/ui/DeleteLater.h"
#include "corekit/ui/SPanel.h"
#include "corekit/ui/SView.h"

BData SView::StoredRecord() const {
    if (!form || !command) return {};
    if (command->opKind == kEditInPlace) return form->GetRecord();
    if (command->opKind == kEditStored) return BData(form->GetRecord().GetDb(), command->currentItem);
    return {};
}

void SView::TakeSnapshotOf(const BData& stored) {
    if (m_taken.IsValid()) m_taken.Delete();
    if (stored.IsValid()) m_taken.Attach(stored.GetDb(), stored.Duplicate());
}

bool SView::StoredRecordChanged() {
    if (!form || !form->HasData() || !m_taken.IsValid()) return false;
    const BData stored = StoredRecord();
    if (!stored.IsValid() || stored.GetSchemaId() != m_taken.GetSchemaId()) return false;
    if (stored.IsEqual(m_taken)) return false;
    // Showing the stored record elsewhere may have settled its figures: that is no change.
    if (m_taken.IsUnchangedWhenShown(stored)) {
        TakeSnapshotOf(stored);
        return false;
    }
    return true;
}

bool SView::HasOwnEdits() {
    form->TransferData(true);
    return !form->GetWorkingCopy().IsUnchangedWhenShown(m_taken);
}

void SView::FollowStoredRecord() {
    if (m_storing || !StoredRecordChanged()) return;
    if (!HasOwnEdits())
        RetakeStoredRecord();
    else if (form->GetWorkingCopy().IsUnchangedWhenShown(StoredRecord()))
        TakeSnapshotOf(StoredRecord());  // the change stored what this editor holds
}

void SView::RetakeStoredRecord() {
    const BData stored = StoredRecord();
    const int templateId = form->GetTemplateId();
    // The update may come from one of the old form's own handlers.
    DeleteLater(form);
    CreateForm(stored.GetDb(), stored.GetId(), templateId);
    // An editor titled by its record's name follows a new name; a tool keeps its type's title.
    if (const wxString name = stored.GetName(); !fullTitle.empty() && name != fullTitle) SetTitlePath(name, true);
    LayoutPanes();
    if (active) form->FocusDefault();
}

SView::StoredChange SView::AskAboutStoredChange() {
    if (!StoredRecordChanged()) return StoredChange::None;
    if (!HasOwnEdits()) return StoredChange::KeepStored;
    if (form->GetWorkingCopy().IsUnchangedWhenShown(StoredRecord())) return StoredChange::None;
    const int buttons = MessageBoxStyle::Yes | MessageBoxStyle::No | MessageBoxStyle::Cancel;
    switch (MessageBox(ResourceText(kStoredChangedQuestion), "Kettlewise", buttons, this)) {
        case MessageBoxStyle::Yes: return StoredChange::Overwrite;
        case MessageBoxStyle::No: return StoredChange::KeepStored;
        default: return StoredChange::Cancelled;
    }
}
