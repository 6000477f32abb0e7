#pragma once
class BData;
class SPanel;
class wxKeyEvent;

// The design page's keyboard commands.
enum class DesignKeyCommand {
    None,
    DeleteSelected,
    SelectAll,
    Copy,
    Duplicate,
    Replace,
    Paste,
    Cut,
    AmountUp,
    AmountDown,
    TimeDown,
    TimeUp,
    Undo,
    AddHops,
    AddGrain,
    AddMisc,
    AddYeast,
    AddWater,
};

// Modifier bits as the key event gives them.
enum : int { kModAlt = 1, kModCommand = 2, kModShift = 4, kModMeta = 8, kModRawControl = 16 };

// The command of a key on the design page: the ingredient list's own keys first (inList), then
// the keys of every control. A letter matches its character and its control code alike (bit
// 0x40 cleared), so Backspace (8) is Command+H.
DesignKeyCommand MatchDesignKey(int keyCode, int modifiers, bool inList);

// Runs the key's command; false when the key matched none or its command is not available.
bool OnDesignKey(int controlId, SPanel* pane, BData* recipe, wxKeyEvent& event);
