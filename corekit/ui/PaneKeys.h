#pragma once
// The rules of Enter and Escape in panes that more than the pane reads.
class BData;
class wxKeyEvent;
class wxWindow;

// The option that lets Enter and Escape act as Ok and Cancel in panes of the main window's
// notebook too; the application copies it into Corekit::m_enterEscape.
constexpr int kOptionEnterEscape = 9307;
// Copies option 9307 into Corekit::m_enterEscape: at start-up and after the options change.
void ApplyEnterEscapeOption(const BData& options);

// None of Command, raw Control, Shift, Alt and Meta is down.
bool HasNoModifiers(const wxKeyEvent& event);
// A pane in a view that is a page of the main window's notebook leaves Enter and Escape alone
// unless the option says otherwise: there they would close the user's editor unasked.
bool IgnoresEnterEscape(wxWindow* pane);
