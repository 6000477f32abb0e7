// The commands of the archive list: its entries are copied as the recipes they keep, deleted
// for good after a question, and opened as a report of the archived copy.
#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/MessageBox.h"
#include "documents/CommandForms.h"
#include "documents/KWDocument.h"
#include "documents/RecipeArchive.h"
#include "recipe/RecipeSchema.h"

namespace {
constexpr int kDeleteQuestionText = 9078;
constexpr int kUnreadableCopyText = 9063;
}  // namespace

void KWDocument::CopyArchivedToClipboard(BCommand* cmd) {
    BData recipes(&m_db, m_db.NewTable(RecipeField::TypeId, RecipeField::TypeId, L"Recipe", true, 16));
    for (int handle : BData(cmd->db, cmd->selectionTable).TableItems()) {
        BData entry(cmd->db, handle);
        if (entry.GetSchemaId() != ArchiveField::TypeId) continue;
        if (const int recipe = LoadArchivedRecipe(entry)) recipes.TableAppend(recipe);
    }
    CopyToClipboardFile(recipes);
    recipes.Delete();  // with the recipes read for it
}

void KWDocument::DeleteArchiveEntries(BCommand* cmd) {
    if (MessageBox(ResourceText(kDeleteQuestionText), "Kettlewise", MessageBoxStyle::Yes | MessageBoxStyle::No) !=
        MessageBoxStyle::Yes)
        return;
    for (int handle : CommandItems(*cmd)) {
        BData entry(cmd->db, handle);
        if (entry.GetSchemaId() == ArchiveField::TypeId) DeleteArchiveEntry(entry);
    }
    BData archive(&m_db, m_db.GetTable(ArchiveField::TypeId));
    LoadArchive(archive, true);
}

void KWDocument::OpenArchivedRecipe(BCommand* cmd, int entry) {
    std::unique_ptr<BCommand> report = cmd->Clone();
    report->commandId = CommandId::OpenArchived;
    report->value = 0;
    report->currentItem = LoadArchivedRecipe(BData(&m_db, entry));
    if (!report->currentItem) {
        MessageBox(ResourceText(kUnreadableCopyText), "Message", MessageBoxStyle::Ok);
        return;
    }
    if (ProcessCommand(report.get())) {
        report.release();  // the dispatcher owns it now
        return;
    }
    BData(&m_db, report->currentItem).Delete();
}
