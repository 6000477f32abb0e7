// The recovery dialog: the backup copies of one library table, opened to look into or restored
// over the running table after the present one is put aside under a name of the user's.
#include <wx/listctrl.h>
#include <wx/sizer.h>

#include "brewing_ui/PageParts.h"
#include "corekit/data/BCommand.h"
#include "corekit/data/BData.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/AtomicFile.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Folders.h"
#include "corekit/services/MessageBox.h"
#include "corekit/ui/CommandButtons.h"
#include "corekit/ui/SFrame.h"
#include "corekit/ui/SGroup.h"
#include "corekit/ui/SListCtrl.h"
#include "corekit/ui/SPanel.h"
#include "documents/DocumentSchemas.h"
#include "documents/KWDocument.h"
#include "documents/TableBackups.h"

using namespace RecoverField;

namespace {
constexpr int kOpenButton = 9432;
constexpr int kRestoreButton = 9433;
constexpr int kCopyName = 9414;
constexpr int kSaveHeadingText = 9424;
constexpr int kRestoreQuestionText = 9428;
constexpr int kSaveNameRefusedText = 10640;
constexpr int kSafetySaveFailedText = 10641;
constexpr int kBackupUnreadableText = 10642;
constexpr int kOpenFileCommand = 7362;
constexpr int kTemporaryTableId = 1020;
constexpr int kGap = 2;
const wxString kCaption = "Recover";

void Tell(int textRid, const wxString& name) {
    MessageBox(wxString::Format(ResourceText(textRid), name), kCaption,
               MessageBoxStyle::Ok | MessageBoxStyle::IconWarning);
}

// Callers append the file name directly, so the folder has to end in a path separator.
wxString BackupFolder() {
    wxString folder;
    GetAppDataDir(folder, false);
    return folder;
}

// The file name of the selected copy; empty when 9429 is outside the list.
wxString SelectedCopy(const BData& record) {
    const BData files(record.GetDb(), record.GetLink(Files));
    const int index = record.GetInt(Count);
    if (!files.IsTable() || index < 0 || index >= files.TableSize()) return {};
    return BData(record.GetDb(), files.TableGetAt(index)).GetStringValue(kCopyName);
}

// A group for which no sizer is created is left out of the layout.
void AddGroup(wxSizer* box, SGroup& group, SPanel* pane, BData* record, int proportion = 0) {
    if (wxSizer* controls = group.CreateSizer(pane, record, 0)) box->Add(controls, proportion, wxEXPAND | wxALL, kGap);
}

wxSizer* RecoverLayout(SPanel* pane, BData* record, int) {
    auto* box = new wxBoxSizer(wxVERTICAL);
    SGroup table(0, ResourceShortName(TypeId).wc_str(), wxVERTICAL, kGap, 0);
    pages::AddFields(table, {TableChoice});
    AddGroup(box, table, pane, record);
    auto* listRow = new wxBoxSizer(wxHORIZONTAL);
    SGroup files(0, L"", wxVERTICAL, kGap, 0);
    pages::AddFields(files, {Files}, pages::kStretch);
    AddGroup(listRow, files, pane, record, 1);
    // The list row is the only part of the column with a proportion above 0, so it takes all the
    // extra height when the dialog grows.
    box->Add(listRow, 1, wxEXPAND | wxALL, kGap);
    SGroup open(0, L"", wxVERTICAL, kGap, 0);
    AddPageButton(&open, kOpenButton, pages::kStretch);
    AddGroup(box, open, pane, record);
    std::unique_ptr<SGroup> restore = pages::List(kSaveHeadingText);
    pages::AddFields(*restore, {Text});
    AddPageButton(restore.get(), kRestoreButton, 0);
    AddGroup(box, *restore, pane, record);
    return box;
}

// The index of the selected copy within the file list, whatever order the list shows.
int SelectedIndex(SPanel* pane, const BData& record) {
    auto* list = dynamic_cast<SListCtrl*>(SPanel::FindControl(pane, Files));
    if (!list) return -1;
    const std::vector<int> selected = list->GetSelectedRecords();
    if (selected.empty()) return -1;
    return BData(record.GetDb(), record.GetLink(Files)).TableIndexOf(selected.front());
}

// A change of table lists that table's backups first, and only then is the selection read, so
// Count refers to the new list. Any other field id, such as the 0 passed after a restore, only
// refreshes Count and the two buttons.
void RecoverUpdate(SPanel* pane, BData* record, int fieldId) {
    if (!pane || !record || !record->IsValid()) return;
    if (fieldId == TableChoice) {
        ListTableBackups(*record, record->GetInt(TableChoice));
        pages::ShowValues(pane);
    }
    if (!SPanel::FindControl(pane, Files)) return;
    record->SetInt(Count, SelectedIndex(pane, *record));
    const bool selected = record->GetInt(Count) >= 0;
    for (int button : {kOpenButton, kRestoreButton})
        if (wxWindow* control = SPanel::FindControl(pane, button)) control->Enable(selected);
}

bool RecoverOpenBackup(int, SPanel*, BData* record) {
    KWDocument* doc = record ? KWDocument::Of(*record) : nullptr;
    const wxString copy = record ? SelectedCopy(*record) : wxString();
    // True is returned on every path, also when there is nothing to open.
    if (!doc || copy.empty()) return true;
    auto* cmd = new BCommand;
    cmd->commandId = kOpenFileCommand;
    cmd->db = &doc->GetDb();
    cmd->document = doc;
    cmd->frame = doc->frame;
    doc->OpenFile(cmd, BackupFolder() + copy, true);
    return true;
}

bool RecoverRestoreBackup(int, SPanel* pane, BData* record) {
    KWDocument* doc = record ? KWDocument::Of(*record) : nullptr;
    if (!doc || !pane) return true;
    // Brings the typed save name from the controls into the record; without it the Text read below
    // could be an older value.
    pane->TransferData(true);
    const wxString copy = SelectedCopy(*record);
    if (!copy.empty()) {
        const wxString saveName = record->GetStringValue(Text);
        const int answer = MessageBox(wxString::Format(ResourceText(kRestoreQuestionText), copy, saveName), kCaption,
                                      MessageBoxStyle::Ok | MessageBoxStyle::Cancel, pane);
        // The restore runs only after OK, because the second half of the condition is not
        // evaluated otherwise.
        if (answer == MessageBoxStyle::Ok &&
            doc->RestoreTableBackup(RecoverableTable(record->GetInt(TableChoice)), copy, saveName)) {
            // The copy put aside may be one of the listed names.
            ListTableBackups(*record, record->GetInt(TableChoice));
            pages::ShowValues(pane);
            // Showing the new list can change the selection, so Count and the buttons are brought
            // into line with it.
            RecoverUpdate(pane, record, 0);
        }
    }
    doc->UpdateAllViews(nullptr);
    return true;
}

void AttachRecoverDialog() {
    pages::AttachPage(TypeId, RecoverLayout, RecoverUpdate);
    pages::AttachHandler(TypeId, kOpenButton, RecoverOpenBackup);
    pages::AttachHandler(TypeId, kRestoreButton, RecoverRestoreBackup);
}
}  // namespace

// The layout and handlers are attached before the dialog is built from them. The record exists
// only to hold the dialog's values and is deleted afterwards, whatever the user did; the restore
// itself happens in the button handler while the dialog is open.
void KWDocument::RecoverDialog(BCommand& cmd) {
    AttachRecoverDialog();
    BData recover(&m_db, m_db.NewRecordById(TypeId));
    ListTableBackups(recover, 0);
    wxWindow* parent = cmd.frame ? cmd.frame : frame;
    if (parent) recover.EditInDialog(parent, TypeId, ResourceShortName(TypeId), true);
    recover.Delete();
    if (parent) parent->Refresh();
}

// The steps run from harmless to final: check the name, close the views, write the present table
// to a file, load the backup, and only then exchange the items. A false return at any step leaves
// the running table's items as they were.
bool KWDocument::RestoreTableBackup(int tableType, const wxString& backupName, const wxString& saveName) {
    BData running(&m_db, m_db.GetTable(tableType));
    if (!running.IsTable()) return false;
    if (!IsAllowedSaveName(m_db, saveName, backupName)) {
        Tell(kSaveNameRefusedText, saveName);
        return false;
    }
    if (!CloseViewsOfTable(tableType)) return false;
    // Lives until the method returns, so the safety copy, the load and the exchange all happen
    // inside it.
    LibraryReplaceScope replacing(*this);
    // A copy of the table only: its own file and log stay as they are.
    if (!WriteFileAtomically(m_dataFolder + saveName,
                             [&](const wxString& temporary) { return running.WriteTableFile(temporary); })) {
        Tell(kSafetySaveFailedText, saveName);
        return false;
    }
    // The backup is loaded into a table of its own under a temporary id, so an unreadable file
    // cannot damage the running one.
    BData restored(&m_db, m_db.NewTable(kTemporaryTableId, tableType, running.TGetName().wc_str(), true, 16));
    // The result is tested only after logging is switched off, so the Delete on the failure path
    // runs without logging as well.
    const bool read = restored.LoadAndApply(BackupFolder() + backupName);
    // Moving the items out must not be logged into the backup copy.
    restored.SetTxLogged(false);
    restored.SetString(Fid::TxPath, wxString());
    // The type is read again after loading, so a file that turns out to hold another kind of table
    // is refused even though it could be read.
    if (!read || restored.GetInt(Fid::TableType) != tableType) {
        restored.Delete();
        Tell(kBackupUnreadableText, backupName);
        return false;
    }
    ReplaceRootItems(running, restored);
    // The restored items are only in memory at this point; the mark tells a later save that the
    // table has to be written.
    running.SetDirty(true);
    // Must follow the exchange, which takes the items out of this table.
    restored.Delete();
    return true;
}
