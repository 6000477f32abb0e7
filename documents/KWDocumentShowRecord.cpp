// The report view of one record, opened as if its command came from the active view.
#include <memory>

#include "corekit/data/BCommand.h"
#include "corekit/data/BData.h"
#include "corekit/ui/SView.h"
#include "documents/DocumentFrame.h"
#include "documents/KWDocument.h"

namespace {
constexpr int kRecordViewCommand = 8948;
}

bool KWDocument::ShowRecordView(BData& record, int value) {
    auto cmd = std::make_unique<BCommand>();
    if (DocumentFrame* documentFrame = GetDocumentFrame())
        if (SView* active = documentFrame->GetActiveView()) active->FillCommand(cmd.get());
    cmd->commandId = kRecordViewCommand;
    cmd->currentItem = record.GetId();
    cmd->db = record.GetDb();
    cmd->value = value;
    // Answering true, the document owns the command.
    if (!ProcessCommand(cmd.get())) return false;
    cmd.release();
    return true;
}
