#include "corekit/data/BCommand.h"

#include "corekit/data/BData.h"

std::unique_ptr<BCommand> BCommand::Clone() const {
    auto copy = std::make_unique<BCommand>(*this);
    copy->selectionTable = 0;
    return copy;
}

void BCommand::FreeSelectionTable() {
    BData table(db, selectionTable);
    // Only a list of the selected records goes: never a folder that owns what it holds.
    if (table.IsTable() && table.GetInt(Fid::OwnData) == 0) table.Delete();
    selectionTable = 0;
}
