#include "recipe_editor/DesignKeys.h"

#include <wx/event.h>

#include "corekit/ui/SDialogTemplate.h"
#include "corekit/ui/SPanel.h"
#include "recipe/RecipeSchema.h"
#include "recipe_editor/IngredientCommands.h"

namespace {
using C = DesignKeyCommand;

enum class Mods { None, Cmd, Any };

// One row of the key table: a key (and its alternative, 0 none), or a letter by its
// character, under a modifier rule.
struct KeyRow {
    bool listOnly;
    bool letter;
    int key;
    int otherKey;
    Mods mods;
    C command;
};

// Checked in this order; the first row that matches wins.
constexpr KeyRow kKeys[] = {
    {true, false, 127, 8, Mods::None, C::DeleteSelected},
    {true, true, 'A', 0, Mods::Cmd, C::SelectAll},
    {true, true, 'C', 0, Mods::Cmd, C::Copy},
    {true, true, 'D', 0, Mods::Cmd, C::Duplicate},
    {true, true, 'S', 0, Mods::Cmd, C::Replace},
    {true, true, 'V', 0, Mods::Cmd, C::Paste},
    {true, true, 'X', 0, Mods::Cmd, C::Cut},
    {true, false, '=', '+', Mods::Any, C::AmountUp},
    {true, false, '-', 0, Mods::None, C::AmountDown},
    {true, false, '[', 0, Mods::None, C::TimeDown},
    {true, false, ']', 0, Mods::None, C::TimeUp},
    {true, true, 'Z', 0, Mods::Cmd, C::Undo},
    {false, true, 'H', 0, Mods::Cmd, C::AddHops},
    {false, true, 'G', 0, Mods::Cmd, C::AddGrain},
    {false, false, 13, 0, Mods::Cmd, C::AddMisc},
    {false, true, 'Y', 0, Mods::Cmd, C::AddYeast},
    {false, true, 'W', 0, Mods::Cmd, C::AddWater},
};

bool ModifiersMatch(Mods rule, int modifiers) {
    switch (rule) {
        case Mods::None: return modifiers == 0;
        case Mods::Cmd: return modifiers == kModCommand || modifiers == kModRawControl;
        case Mods::Any: return true;
    }
    return false;
}

bool KeyMatches(const KeyRow& row, int keyCode) {
    if (row.letter) return (keyCode & ~0x40) == (row.key & 0x1f);
    return keyCode == row.key || (row.otherKey != 0 && keyCode == row.otherKey);
}

// The button whose handler a key's command runs; 0: a command no button runs.
int ButtonOf(C command) {
    switch (command) {
        case C::Copy: return 9314;
        case C::Duplicate: return 9120;
        case C::Replace: return 7460;
        case C::Paste: return 9311;
        case C::Cut: return 9313;
        case C::AmountUp: return 7453;
        case C::AmountDown: return 7454;
        case C::TimeDown: return 8466;
        case C::TimeUp: return 8465;
        case C::Undo: return 9122;
        case C::AddHops: return 7445;
        case C::AddGrain: return 7444;
        case C::AddMisc: return 7452;
        case C::AddYeast: return 7446;
        case C::AddWater: return 7447;
        case C::None:
        case C::DeleteSelected:
        case C::SelectAll: return 0;
    }
    return 0;
}
}  // namespace

DesignKeyCommand MatchDesignKey(int keyCode, int modifiers, bool inList) {
    for (const KeyRow& row : kKeys) {
        if (row.listOnly && !inList) continue;
        if (KeyMatches(row, keyCode) && ModifiersMatch(row.mods, modifiers)) return row.command;
    }
    return C::None;
}

// A command runs as its button would; one whose handler is not registered answers false, so
// the key goes on to the control.
bool OnDesignKey(int controlId, SPanel* pane, BData* recipe, wxKeyEvent& event) {
    if (!pane || !recipe) return false;
    const C command = MatchDesignKey(event.GetKeyCode(), event.GetModifiers(), controlId == RecipeField::Ingredients);
    if (command == C::DeleteSelected) return DeleteSelectedItems(controlId, pane, recipe, RecipeField::Ingredients);
    if (command == C::SelectAll) return SelectAllIngredients(controlId, pane);
    const int button = ButtonOf(command);
    const SDialogTemplate* design = recipe->GetDialogTemplate(pane->GetTemplateId());
    if (button == 0 || !design || !design->HasHandler(button)) return false;
    return design->CallHandler(button, pane, recipe);
}
