#pragma once

// The rules of the frame's command road that need no window: which ids the frame keeps, which
// open a popup menu, which name a document window, and the modifier a command carries.
namespace commandroad {

// Commands the frame handles itself, before any view or the document sees them.
bool IsFrameCommand(int id);
// Commands the document answers with a popup menu; the item chosen there arrives as a new
// command while the first is still being handled.
bool IsPopupCommand(int id);
// Ids of the document's windows (views and frames).
bool IsDocumentWindowId(int id);

// The modifier of a command built by the frame: the event's integer when it is not 0, else the
// modifier a forwarding pane recorded with the click (the event's extra long), else the keys
// held (ModifierCommand for Control or Meta, which wins over Shift, else ModifierShift).
int CommandModifier(int eventInt, long extraLong, bool commandDown, bool shiftDown);

}  // namespace commandroad
