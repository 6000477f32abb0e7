// Adding a library ingredient to the inventory or to the shopping list from the small add
// dialog. Additions to the inventory and to an existing shopping item are logged edits that are
// not undone; a new shopping item is an undoable add.
#include <memory>

#include "brewing/GenericFieldIds.h"
#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/Kettlewise.h"
#include "brewing/MiscSchema.h"
#include "brewing/ShopSchema.h"
#include "brewing/WaterSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/services/BResource.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/TypedInput.h"
#include "corekit/services/Units.h"
#include "documents/CommandForms.h"
#include "documents/InventoryMatching.h"
#include "documents/KWDocument.h"

namespace {
// The water volume a misc record of the dialog is dosed into: 5 US gallons in fluid ounces.
constexpr double kDialogWaterVolume = 640;
constexpr int kAddShopItemCommand = 7449;

struct AddCommand {
    int commandId;
    int recordType;
    int templateId;  // the add-to-inventory template of the type
};
constexpr AddCommand kInventoryCommands[] = {
    {7490, HopsField::TypeId, 7490}, {7491, GrainField::TypeId, 7491}, {7492, YeastField::TypeId, 7492},
    {7493, MiscField::Type, 7493},   {9217, WaterField::Type, 9217},
};
constexpr AddCommand kShoppingCommands[] = {
    {7503, GrainField::TypeId, 7491}, {7504, HopsField::TypeId, 7490}, {7505, YeastField::TypeId, 7492},
    {7506, MiscField::Type, 7493},    {9219, WaterField::Type, 9217},
};

template <size_t N>
const AddCommand* Find(const AddCommand (&commands)[N], int commandId) {
    for (const AddCommand& command : commands)
        if (command.commandId == commandId) return &command;
    return nullptr;
}

// The add dialog on a new record of the type over its library; the filled record, or an invalid
// handle after Cancel (the dialog has freed the record then).
BData AskIngredient(BCommand& cmd, const AddCommand& add) {
    BDb* db = cmd.db;
    BData library = RootTableOf(db, add.recordType);
    if (!library.IsTable()) return {};
    wxString title;
    GetResourceText(cmd.commandId, Fid::ResShortName, title);
    const int handle = db->NewRecordById(add.recordType);
    const int picked = Kettlewise::AddIngredientDialog(cmd.frame, &library, add.recordType, add.templateId, title,
                                                       handle, kDialogWaterVolume, nullptr, false);
    return picked ? BData(db, picked) : BData();
}
}  // namespace

bool KWDocument::AddToInventory(BCommand* command) {
    std::unique_ptr<BCommand> cmd(command);
    const AddCommand* add = cmd ? Find(kInventoryCommands, cmd->commandId) : nullptr;
    if (!add || !cmd->db) {
        cmd.release();  // not ours: the caller keeps it
        return false;
    }
    BData record = AskIngredient(*cmd, *add);
    if (!record.IsValid()) return true;
    BData match(cmd->db, FindLibraryMatch(cmd->db, add->recordType, record));
    if (!match.IsValid()) {
        record.Delete();
        return true;
    }
    double amount = record.GetDouble(GenericId::Inventory);
    const double current = match.GetDouble(GenericId::Inventory);
    if (!IsZero(current)) amount += current;
    // Only the stock and the price go into the match: the picked record may be another one of
    // the same name and details.
    BData content(cmd->db, match.Duplicate());
    content.SetDouble(GenericId::Inventory, amount);
    content.SetDouble(GenericId::Price, record.GetDouble(GenericId::Price));
    record.Delete();
    cmd->opKind = OpKind::Edit;
    cmd->commandId = CommandId::EditRecord;
    cmd->selectionCount = 1;
    cmd->currentItem = match.GetId();
    cmd->value = content.GetId();
    ExecuteCommand(cmd.get());
    // Not undoable: the previous content the edit left in the copy goes with it.
    content.Delete();
    return true;
}

bool KWDocument::AddToShoppingList(BCommand* command) {
    std::unique_ptr<BCommand> cmd(command);
    const AddCommand* add = cmd ? Find(kShoppingCommands, cmd->commandId) : nullptr;
    if (!add || !cmd->db) {
        cmd.release();  // not ours: the caller keeps it
        return false;
    }
    BDb* db = cmd->db;
    BData shop = RootTableOf(db, ShopField::Type);
    if (!shop.IsTable()) return true;
    BData record = AskIngredient(*cmd, *add);
    if (!record.IsValid()) return true;
    BData item(db, FindShoppingItem(db, record));
    if (item.IsValid()) {
        const int unit = UnitFromText(item.GetStringValue(ShopField::Units));
        const double added = ConvertUnits(record.GetStoredUnit(GenericId::Inventory), unit,
                                          record.GetDouble(GenericId::Inventory));
        const double amount = item.GetDouble(ShopField::Amount) + added;
        EditLogged(item, [amount](BData& edited) { edited.SetDouble(ShopField::Amount, amount); });
        record.Delete();
        RefreshViews(cmd.get());
        return true;
    }
    BData newItem(db, db->NewRecordById(ShopField::Type));
    FillShoppingItem(newItem, record, wxString());
    newItem.SetDouble(ShopField::Amount, record.GetDisplayValue(GenericId::Inventory));
    record.Delete();
    cmd->currentItem = newItem.GetId();
    cmd->selectionCount = 1;
    cmd->opKind = OpKind::Add;
    cmd->commandId = kAddShopItemCommand;
    // The shopping list the view shows; the root table when the command names none.
    const BData folder(db, cmd->itemTable);
    if (!folder.IsTable() || folder.GetInt(Fid::TableType) != ShopField::Type) cmd->itemTable = shop.GetId();
    if (Submit(cmd.get())) {
        cmd.release();
        return true;
    }
    newItem.Delete();
    return true;
}
