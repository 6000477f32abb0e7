#pragma once
// What the command steps of the document share: the command ids whose form they change, the
// selection hints for the views, and the items a command names.
#include <algorithm>
#include <vector>

#include "corekit/data/BCommand.h"
#include "corekit/data/BData.h"
#include "corekit/services/Failure.h"
#include "documents/RootTables.h"

namespace CommandId {
constexpr int Delete = 5034;  // the inverse of adds and copies
constexpr int EditRecord = 5030;
constexpr int Rename = 5039;
constexpr int Cut = 7366;
constexpr int Copy = 7367;
constexpr int Paste = 7368;
constexpr int NewRecipe = 7442;
constexpr int ClearInventory = 7489;
constexpr int CopyToBrewLog = 7898;
constexpr int CloudDelete = 8955;
constexpr int OpenArchived = 9960;
}  // namespace CommandId

namespace OpKind {
constexpr int Add = 1;
constexpr int Edit = 3;
constexpr int Delete = 4;
constexpr int Move = 5;
constexpr int CopyTo = 6;
}  // namespace OpKind

// The record hint: the list selects that record.
inline void HintRecord(BCommand& cmd, int record) {
    cmd.selectRecordAfter = record;
    cmd.selectRowAfter = -1;
}
// The previous-row hint: the row before the first selected one (row 0 for the first).
inline void HintPreviousRow(BCommand& cmd) {
    cmd.selectRowAfter = std::max(0, cmd.firstSelectedRow - 1);
    cmd.selectRecordAfter = 0;
}
// The reselect hint: the list selects the command's selection again.
inline void HintReselect(BCommand& cmd) {
    cmd.selectRowAfter = -1;
    cmd.selectRecordAfter = -1;
}

inline void SwapCloudFolders(BCommand& cmd) { std::swap(cmd.cloudFolder, cmd.sourceCloudFolder); }

// One item is the current one; several are the selection table's, in order.
inline std::vector<int> CommandItems(const BCommand& cmd) {
    if (cmd.selectionCount == 1) return {cmd.currentItem};
    return BData(cmd.db, cmd.selectionTable).TableItems();
}

// Folders of the cloud list, whose changes are the cloud layer's.
inline bool IsCloudFolder(const BData& folder) {
    const int type = folder.GetInt(Fid::TableType);
    return folder.IsTable() && (type == kCloudTable || type == kCloudFolderTable);
}

// A command that names an invalid record: the library's assertion, and nothing changes.
inline bool RefuseCommand(const char* file, int line) {
    SAssert(false, file, line, __DATE__);
    return false;
}
