// The clipboard file: copy and cut write the selection to "Clipboard.kwmx" in the data folder,
// paste reads it back. The file is deleted at every start, so nothing outlives the run.
#include <wx/filefn.h>

#include "corekit/data/BData.h"
#include "documents/CollectedCloudRecipes.h"
#include "documents/CommandForms.h"
#include "documents/KWDocument.h"
#include "recipe/RecipeSchema.h"

namespace {
constexpr const char* kFile = "Documents/KWDocumentClipboard.cpp";
constexpr int kSearchResultsType = 8890;
}  // namespace

bool KWDocument::CopySelectionToClipboard(BCommand& cmd) {
    BData selection(cmd.db, cmd.selectionTable);
    if (!selection.IsTable()) return RefuseCommand(kFile, __LINE__);
    if (IsArchiveList(cmd)) {
        // Archive entries are copied as the recipes they keep; a cut deletes nothing there.
        CopyArchivedToClipboard(&cmd);
        return false;
    }
    // A clipboard that could not be written keeps nothing: a cut then deletes nothing either.
    if (!cmd.cloudFlag) return CopyToClipboardFile(selection);
    if (!GetCloud()) return false;
    // Cloud entries go to the clipboard as their recipes, cloud folders as local copies.
    CollectedCloudRecipes recipes(*this, selection);
    return CopyToClipboardFile(recipes.Table());
}

bool KWDocument::CopyToClipboardFile(BData& table) {
    if (!table.IsTable()) return false;
    // Search results hold recipes and paste as recipes. A list's selection names no item type:
    // its items say what the clipboard holds, or nothing would ever paste.
    const int type = table.GetInt(Fid::TableType);
    if (type == kSearchResultsType)
        table.SetInt(Fid::TableType, RecipeField::TypeId);
    else if (type == 0 && table.TableSize() > 0) {
        const BData first(table.GetDb(), table.TableGetAt(0));
        table.SetInt(Fid::TableType, first.IsTable() ? first.GetInt(Fid::TableType) : first.GetSchemaId());
    }
    DeleteClipboardFile();
    // A plain write: a full save would also clear the pending-change marks of library folders
    // the selection lists, and their changes would then miss the next save.
    if (!table.WriteTableFile(GetClipboardPath())) return false;
    clipboardType = table.GetInt(Fid::TableType);
    return true;
}

bool KWDocument::CanPaste(int clipboardTypeId, int targetType) const {
    if (!wxFileExists(GetClipboardPath())) return false;
    return clipboardTypeId == targetType || (clipboardTypeId == RecipeField::TypeId && targetType == kCloudTable);
}

int KWDocument::ReadClipboardFile(BData& table) {
    if (!table.IsTable() || !wxFileExists(GetClipboardPath())) return 0;
    // The file says whether the table it was written from owned its items; the caller's table
    // keeps its own rule, so pasted records are never freed with it by surprise.
    const int owns = table.GetInt(Fid::OwnData);
    table.LoadAndApply(GetClipboardPath());
    table.SetInt(Fid::OwnData, owns);
    return table.TableSize();
}
