// Committing an edited record and renaming: the stored record takes the new content and the
// command keeps the previous one, so running it again swaps them back.
#include "corekit/data/BData.h"
#include "documents/CommandForms.h"
#include "documents/KWDocument.h"

namespace {
constexpr const char* kFile = "Documents/KWDocumentExecuteEdit.cpp";
constexpr int kArchiveOnEditOption = 9083;
constexpr int kEditReasonText = 9064;
}  // namespace

bool KWDocument::CommitEdit(BCommand& cmd) {
    if (cmd.currentItem <= 0) return RefuseCommand(kFile, __LINE__);
    if (cmd.cloudFlag) return CommitCloudEdit(cmd);
    BData stored(cmd.db, cmd.currentItem);
    BData content(cmd.db, cmd.value);
    if (!stored.IsValid() || content.GetSchemaId() != stored.GetSchemaId()) return RefuseCommand(kFile, __LINE__);
    // A command that names no folder (or one of another type) stores into the root table of
    // the record's type; without one nothing is stored and nothing is kept.
    BData folder(cmd.db, cmd.itemTable);
    if (!folder.IsTable() || folder.GetInt(Fid::TableType) != stored.GetSchemaId())
        folder = BData(cmd.db, cmd.db->GetTable(stored.GetSchemaId()));
    if (!folder.IsTable()) return RefuseCommand(kFile, __LINE__);

    BData before(cmd.db, stored.Duplicate());
    // The logged edit carries the new version's modification time.
    content.Touch();
    folder.EditItem(stored.GetId(), content.GetId());
    ArchiveOnOption(stored, kArchiveOnEditOption, kEditReasonText, GetFolderPath(cmd.view, folder.GetId()));
    content.CopyFrom(before.GetId());
    before.Delete();
    HintRecord(cmd, stored.GetId());
    RefreshViews(&cmd);
    return true;
}

bool KWDocument::RenameItem(BCommand& cmd) {
    BData item(cmd.db, cmd.currentItem);
    if (!item.IsValid()) return RefuseCommand(kFile, __LINE__);
    if (!item.IsTable() && item.GetSchemaId() == kCloudTable) return RenameCloudEntry(cmd);
    if (IsCloudFolder(item)) {
        // The service renames its folder; the local rename follows.
        if (!m_cloud) return false;
        m_cloud->RenameFolder(&cmd, cmd.newName, item.GetId());
    }
    BData folder(cmd.db, cmd.itemTable);
    const bool logged = folder.IsTable() && folder.TLogRename(item.GetId(), cmd.newName, 0);
    const wxString oldName = item.GetName();
    item.SetName(cmd.newName);
    item.Touch();
    // A rename that reached no log must reach the next full write of its table.
    if (!logged) (folder.IsTable() ? folder : BData(cmd.db, cmd.db->GetTable(item.GetSchemaId()))).SetDirty(true);
    cmd.newName = oldName;
    RefreshViews(&cmd);
    return true;
}
