// The file dialogs of the document: opening a user file, and exporting a list or its selection
// as a file of the kind the dialog's filter names. Every dialog starts in the last file folder
// and remembers the folder it ended in, whatever the answer.
#include <memory>

#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/ui/Questions.h"
#include "documents/CollectedCloudRecipes.h"
#include "documents/ExportFileName.h"
#include "documents/KWDocument.h"
#include "documents/LastFileFolder.h"
#include "exchange/ExchangeTexts.h"

namespace {
constexpr int kOpenFileCommand = 7362;
constexpr int kExportSelection = 7369;
constexpr int kOpenWildcard = 6729;
constexpr int kExportWildcard = 8499;
constexpr int kExportTitle = 8692;
constexpr const char* kDialogName = "filedlg";
}  // namespace

bool KWDocument::OpenFileDialog(BCommand* cmd) {
    std::unique_ptr<BCommand> command(cmd);
    const FileChoice choice = AskFileChoice(QuestionKind::OpenFile, ResourceMenuName(kOpenFileCommand),
                                            ExchangeMessage(kOpenWildcard), GetLastFileFolder(), cmd->frame,
                                            kDialogName);
    SetLastFileFolder(choice.folder);
    if (choice.ok) {
        command->argument = choice.path;
        OpenFile(command.release(), choice.path, true);
    }
    return true;
}

bool KWDocument::ImportExportDialog(BCommand* cmd) {
    if (!cmd->db || !cmd->rootTable) return false;
    // Without the cloud layer the cloud list's commands stay disabled.
    if (cmd->cloudFlag && !GetCloud()) return false;
    const bool selection = cmd->commandId == kExportSelection;
    if (selection && !cmd->selectionTable && cmd->selectionCount < 1) return false;
    std::unique_ptr<BCommand> command(cmd);
    const bool madeSelection = selection && !cmd->selectionTable;
    if (madeSelection) cmd->GetSelections();
    BData table(cmd->db, selection ? cmd->selectionTable : cmd->rootTable);
    if (table.IsTable()) {
        if (cmd->cloudFlag) {
            // The cloud list's entries are exported as their local recipes.
            CollectedCloudRecipes recipes(*this, table);
            ImportExportFileDialog(cmd, recipes.Table());
        } else {
            ImportExportFileDialog(cmd, table);
        }
    }
    // A selection gathered here ends with the command; one the caller made stays the caller's.
    if (madeSelection) command->FreeSelectionTable();
    return true;
}

bool KWDocument::ImportExportFileDialog(BCommand* cmd, BData& table) {
    const FileChoice choice = AskFileChoice(QuestionKind::SaveFile, ExchangeMessage(kExportTitle),
                                            ExchangeMessage(kExportWildcard), GetLastFileFolder(),
                                            cmd ? cmd->frame : nullptr, kDialogName);
    SetLastFileFolder(choice.folder);
    if (!choice.ok) return false;
    return SaveFile(table, WithExportExtension(choice.path, choice.filterIndex));
}
