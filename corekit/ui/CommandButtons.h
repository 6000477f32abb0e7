#pragma once

class SGroup;

// Command buttons of button groups, pages, dialogs and tools: window id and icon id are the
// command id, the label its Short Name (empty when the resource has none). layoutFlags is the
// item's layout word (0x800000 stretches the button across its row or column). Each answers the
// new item's index.

// Style 0x51001 (32-pixel icon, label below, stretching) in a vertical group, else 0x11001.
int AddToolButton(SGroup* group, int commandId, int layoutFlags);
// Style 1: the icon at the current size with the label beside it.
int AddPageButton(SGroup* group, int commandId, int layoutFlags);
// Style 0xA01: a 24-pixel icon without caption.
int AddGroupButton(SGroup* group, int commandId, int layoutFlags);
// Style 1 without a label: an icon-only button at the current icon size.
int AddIconButton(SGroup* group, int commandId, int layoutFlags);

constexpr int kToolButtonVertical = 0x51001;
constexpr int kToolButtonOther = 0x11001;
constexpr int kPageButtonStyle = 1;
constexpr int kGroupButtonStyle = 0xA01;
