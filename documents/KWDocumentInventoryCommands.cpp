// The undoable inventory and shopping commands. Each routine serves perform, undo and redo:
// without saved values it performs and keeps what undo restores; with them it undoes and drops
// them, so that the next run performs again from the data as it then is.
#include <algorithm>
#include <cmath>

#include "brewing/GenericFieldIds.h"
#include "brewing/ShopSchema.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Clock.h"
#include "corekit/services/MessageBox.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/ui/SView.h"
#include "documents/CommandForms.h"
#include "documents/InventoryMatching.h"
#include "documents/KWDocument.h"
#include "recipe/RecipeSchema.h"

namespace {
constexpr const char* kFile = "Documents/KWDocumentInventoryCommands.cpp";
constexpr int kShortageQuestion = 6810;
constexpr int kShortageQuestionEnd = 6811;
constexpr int kInventoryCaption = 6812;
constexpr int kTakenRecentlyQuestion = 6813;
constexpr int kNotInLibraryText = 6815;
constexpr int kNotInLibraryCaption = 6816;
constexpr int kNotInLibraryQuestion = 6817;
constexpr int kBoughtCountText = 8527;
// Under 30 days since the ingredients were last taken: the brewer is asked again.
constexpr int64_t kRecentMinutes = 43199;

std::vector<int> IngredientLines(const BData& recipe) {
    return BData(recipe.GetDb(), recipe.GetLink(RecipeField::Ingredients)).TableItems();
}

// The library record of an ingredient line in the root table of its own type; 0 when the type
// has no root table or nothing matches. Each search scans the whole library table, so a command
// searches once per line.
int LibraryRecordOf(const BData& line) {
    return KWDocument::FindLibraryMatch(line.GetDb(), line.GetSchemaId(), line);
}

// What taking a recipe from the inventory keeps for its undo: for each library record it took
// from, in the order taken, the record's handle and the stock it had before. Undo gives the stock
// back to that very record without searching again: once its stock has changed, a record that was
// identical to its line no longer is, and a new search could answer another record of the name.
struct TakenStock {
    int record = 0;
    double before = 0;
};

std::vector<double> ToSavedValues(const std::vector<TakenStock>& taken) {
    std::vector<double> saved;
    for (const TakenStock& t : taken) {
        saved.push_back(t.record);
        saved.push_back(t.before);
    }
    return saved;
}

std::vector<TakenStock> FromSavedValues(const std::vector<double>& saved) {
    std::vector<TakenStock> taken;
    for (size_t i = 0; i + 1 < saved.size(); i += 2) taken.push_back({static_cast<int>(saved[i]), saved[i + 1]});
    return taken;
}

// A record taken from is given its stock back only while it is still in its library: one that
// has left it was not the record the undo would find there.
bool IsInItsLibrary(const BData& record) {
    const BData library = RootTableOf(record.GetDb(), record.GetSchemaId());
    return record.IsValid() && library.IsTable() && library.TableIndexOf(record.GetId()) >= 0;
}

// Short: the stock is below the line's amount by more than 1 % of it.
bool IsShort(double stock, double needed) {
    const double shortBy = stock - needed;
    return shortBy < 0 && !IsZero(shortBy) && !IsZero(needed) && std::fabs(shortBy) / needed > 0.01;
}

// The folder a recipe is stored in: the command's own, else the one that holds it among the
// recipes; 0 for a recipe that is stored nowhere (an editor's working copy).
int RecipeFolder(const BCommand& cmd, const BData& recipe) {
    const BData folder(cmd.db, cmd.itemTable);
    if (folder.IsTable() && folder.TableIndexOf(recipe.GetId()) >= 0) return folder.GetId();
    return BData::FindParentTable(cmd.db, cmd.db->GetTable(RecipeField::TypeId), recipe.GetId());
}

bool TakenRecently(const BData& recipe) {
    int64_t taken = kInvalidDateMs;
    recipe.GetDate(RecipeField::InventoryUsedDate, taken);
    if (taken == kInvalidDateMs) return false;
    return (NowMs() - taken) / 60000 <= kRecentMinutes;
}

bool IsShopList(KWDocument& doc, const BCommand& cmd) {
    if (!cmd.view || !doc.IsWindowOpen(cmd.view)) return false;
    const BData table(cmd.db, cmd.view->GetListTable());
    return table.IsTable() && table.GetInt(Fid::TableType) == ShopField::Type;
}

std::vector<int> SelectedItems(const BCommand& cmd) {
    std::vector<int> items = BData(cmd.db, cmd.selectionTable).TableItems();
    if (items.size() > static_cast<size_t>(cmd.selectionCount)) items.resize(cmd.selectionCount);
    return items;
}

// Perform or undo of a command that changes one field of each of its items (none when the
// selection is empty): perform keeps each item's value and changes it, undo puts the kept
// values back exactly.
template <typename Change>
void ChangeEachItem(BCommand& cmd, int field, Change change) {
    if (cmd.selectionCount <= 0) return;
    const std::vector<int> items = CommandItems(cmd);
    if (cmd.savedValues) {
        const std::vector<double> saved = *cmd.savedValues;
        cmd.savedValues.reset();
        for (size_t i = 0; i < items.size() && i < saved.size(); ++i) {
            BData item(cmd.db, items[i]);
            if (item.IsValid()) EditLogged(item, [&](BData& edited) { edited.SetDouble(field, saved[i]); });
        }
        return;
    }
    std::vector<double> saved;
    for (int handle : items) {
        BData item(cmd.db, handle);
        saved.push_back(item.GetDouble(field));
        if (item.IsValid()) change(item);
    }
    cmd.savedValues = std::move(saved);
}
}  // namespace

bool KWDocument::SubtractRecipeFromInventory(BCommand& cmd) {
    BData recipe(cmd.db, cmd.currentItem);
    if (!cmd.db || cmd.selectionCount != 1 || !recipe.IsValid()) return RefuseCommand(kFile, __LINE__);
    if (cmd.savedValues) {
        const std::vector<TakenStock> taken = FromSavedValues(*cmd.savedValues);
        // Last taken first: a record several lines took from gets what it had before the first.
        for (auto t = taken.rbegin(); t != taken.rend(); ++t) {
            BData library(cmd.db, t->record);
            if (!IsInItsLibrary(library)) continue;
            const double before = t->before;
            EditLogged(library, [before](BData& edited) { edited.SetDouble(GenericId::Inventory, before); });
        }
        cmd.savedValues.reset();
        RefreshViews(&cmd);
        return true;
    }
    const std::vector<int> lines = IngredientLines(recipe);
    if (lines.empty()) return true;
    if (TakenRecently(recipe) &&
        MessageBox(ResourceText(kTakenRecentlyQuestion), ResourceText(kInventoryCaption),
                   MessageBoxStyle::Ok | MessageBoxStyle::Cancel, cmd.frame) != MessageBoxStyle::Ok)
        return false;

    // The library record each line takes from, 0 for the lines left alone; found once per line.
    std::vector<int> takeFrom(lines.size(), 0);
    wxString missing;
    for (size_t i = 0; i < lines.size(); ++i) {
        const BData line(cmd.db, lines[i]);
        if (!line.IsValid() || !cmd.db->GetTable(line.GetSchemaId())) continue;
        const BData library(cmd.db, LibraryRecordOf(line));
        if (library.IsValid() &&
            !IsShort(library.GetDouble(GenericId::Inventory), line.GetDouble(GenericId::Amount))) {
            takeFrom[i] = library.GetId();
            continue;
        }
        missing << line.GetStringValue(GenericId::Name) << "\n";
    }
    if (!missing.empty()) {
        const wxString question = ResourceText(kShortageQuestion) + "\n" + missing + ResourceText(kShortageQuestionEnd);
        if (MessageBox(question, ResourceText(kInventoryCaption), MessageBoxStyle::Yes | MessageBoxStyle::No,
                       cmd.frame) != MessageBoxStyle::Yes) {
            // Nothing was taken: the date stays, and undo has nothing to give back.
            cmd.savedValues.emplace();
            return true;
        }
    }
    // The date says when the ingredients were last taken, so it is set once they are.
    if (const int folder = RecipeFolder(cmd, recipe)) {
        BData dated(cmd.db, recipe.Duplicate());
        dated.SetDate(RecipeField::InventoryUsedDate, NowMs());
        dated.Touch();
        BData(cmd.db, folder).EditItem(recipe.GetId(), dated.GetId());
        dated.Delete();
    }
    std::vector<TakenStock> taken;
    for (size_t i = 0; i < lines.size(); ++i) {
        BData library(cmd.db, takeFrom[i]);
        if (!library.IsValid()) continue;
        // Read now: an earlier line may have taken from the same record.
        const double stock = library.GetDouble(GenericId::Inventory);
        taken.push_back({takeFrom[i], stock});
        const double left = stock - BData(cmd.db, lines[i]).GetDouble(GenericId::Amount);
        EditLogged(library, [left](BData& edited) { edited.SetDouble(GenericId::Inventory, left > 0 ? left : 0); });
    }
    cmd.savedValues = ToSavedValues(taken);
    RefreshViews(&cmd);
    return true;
}

bool KWDocument::AddRecipeToShoppingList(BCommand& cmd) {
    BData recipe(cmd.db, cmd.currentItem);
    if (cmd.selectionCount > 1 || !cmd.currentItem) return false;
    if (!cmd.db || cmd.selectionCount != 1 || !recipe.IsValid()) return RefuseCommand(kFile, __LINE__);
    BData shop = RootTableOf(cmd.db, ShopField::Type);
    if (!shop.IsTable()) return RefuseCommand(kFile, __LINE__);
    const std::vector<int> lines = IngredientLines(recipe);
    if (cmd.savedValues) {
        for (int handle : lines) {
            const BData line(cmd.db, handle);
            if (!line.IsValid()) continue;
            BData item(cmd.db, FindShoppingItem(cmd.db, line));
            if (!item.IsValid()) continue;
            AdjustShoppingAmount(item, line, false);
            if (IsZero(item.GetDouble(ShopField::Amount))) shop.TableDeleteItem(item.GetId());
        }
        cmd.savedValues.reset();
        RefreshViews(&cmd);
        return true;
    }
    std::vector<double> saved(lines.size(), 0.0);
    const wxString recipeName = recipe.GetStringValue(RecipeField::Name);
    for (size_t i = 0; i < lines.size(); ++i) {
        const BData line(cmd.db, lines[i]);
        if (!line.IsValid()) continue;
        BData item(cmd.db, FindShoppingItem(cmd.db, line));
        if (item.IsValid()) {
            saved[i] = item.GetDouble(ShopField::Amount);
            AdjustShoppingAmount(item, line, true);
            continue;
        }
        BData added(cmd.db, cmd.db->NewRecordById(ShopField::Type));
        FillShoppingItem(added, line, recipeName);
        shop.TableAddItem(added.GetId());
    }
    cmd.savedValues = std::move(saved);
    RefreshViews(&cmd);
    return true;
}

bool KWDocument::CeilShoppingAmounts(BCommand& cmd) {
    ChangeEachItem(cmd, ShopField::Amount, [](BData& item) {
        const double amount = item.GetDouble(ShopField::Amount);
        // Whole within the program's tolerance counts as whole.
        const double whole = IsZero(amount - std::round(amount)) ? amount : std::ceil(amount);
        EditLogged(item, [whole](BData& edited) { edited.SetDouble(ShopField::Amount, whole); });
    });
    RefreshViews(&cmd);
    return true;
}

bool KWDocument::SetPrice(BCommand& cmd) {
    // A typed price is per display unit, as the brewer reads it.
    wxString text;
    FormatNumber(text, 6, 0, cmd.numberValue);
    ChangeEachItem(cmd, GenericId::Price, [&text](BData& item) {
        EditLogged(item, [&text](BData& edited) { edited.FromString(GenericId::Price, text, 0); });
    });
    RefreshViews(&cmd);
    if (cmd.view && IsWindowOpen(cmd.view)) ActivateWindow(cmd.view);
    return true;
}

bool KWDocument::MoveShoppingToInventory(BCommand& cmd) {
    if (!cmd.db || cmd.selectionCount <= 0) return false;
    if (cmd.savedValues) {
        // Undo needs no view: the command holds its selection.
        const std::vector<int> items = SelectedItems(cmd);
        for (size_t i = 0; i < items.size() && i < cmd.savedValues->size(); ++i) {
            BData item(cmd.db, items[i]);
            BData library(cmd.db, FindLibraryItemForShopping(cmd.db, item));
            if (library.IsValid()) BuyShoppingItem(item, library, false, (*cmd.savedValues)[i]);
        }
        cmd.savedValues.reset();
        RefreshViews(&cmd);
        return true;
    }
    // Only a shopping list issues it; elsewhere nothing is done and nothing kept.
    if (!IsShopList(*this, cmd)) return false;
    if (!cmd.selectionTable) cmd.GetSelections();
    const std::vector<int> items = SelectedItems(cmd);
    wxString message = ResourceText(kNotInLibraryText) + "\n";
    bool anyMissing = false;
    for (int handle : items) {
        const BData item(cmd.db, handle);
        if (FindLibraryItemForShopping(cmd.db, item)) continue;
        message << item.GetStringValue(ShopField::ShortName) << "\n";
        anyMissing = true;
    }
    if (anyMissing) {
        message << "\n" << ResourceText(kNotInLibraryQuestion);
        // No: nothing is bought, and the command is not kept for an undo.
        if (MessageBox(message, ResourceText(kNotInLibraryCaption), MessageBoxStyle::Yes | MessageBoxStyle::No,
                       cmd.frame) != MessageBoxStyle::Yes)
            return false;
    }
    std::vector<double> saved;
    int bought = 0;
    for (int handle : items) {
        BData item(cmd.db, handle);
        BData library(cmd.db, FindLibraryItemForShopping(cmd.db, item));
        if (!library.IsValid()) {
            saved.push_back(1.0);
            continue;
        }
        const double price = library.GetDouble(GenericId::Price);
        saved.push_back(price);
        BuyShoppingItem(item, library, true, price);
        ++bought;
    }
    cmd.savedValues = std::move(saved);
    if (bought > 0)
        MessageBox(wxString::Format(ResourceText(kBoughtCountText), bought), "Kettlewise", MessageBoxStyle::Ok, cmd.frame);
    RefreshViews(&cmd);
    return true;
}
