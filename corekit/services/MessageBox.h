#pragma once
#include <wx/string.h>

class wxWindow;

// Style bits of MessageBox: the buttons offered and the icon shown (the toolkit's values).
// The same four button values are the answers.
namespace MessageBoxStyle {
constexpr int Yes = 2;
constexpr int Ok = 4;
constexpr int No = 8;
constexpr int Cancel = 16;
constexpr int IconWarning = 0x100;
constexpr int IconError = 0x200;
constexpr int IconQuestion = 0x400;
constexpr int IconInformation = 0x800;
constexpr int IconNone = 0x40000;
constexpr int IconAuthNeeded = 0x80000;
constexpr int IconMask =
    IconWarning | IconError | IconQuestion | IconInformation | IconNone | IconAuthNeeded;
}  // namespace MessageBoxStyle

// Every question, notice and error of the program: answers 2 Yes, 4 OK, 8 No or 16 Cancel,
// and 16 for anything else a dialog or hook returns. A style without an icon gets the question
// icon when it offers Yes, else the information icon. It answers through the message-box
// hook (MessageBoxHook.h): tests script it there and the window layer shows the dialog there.
// Parent may be null.
int MessageBox(const wxString& message, const wxString& caption, int style, wxWindow* parent = nullptr);

// The style a box is shown with: the given one when it names an icon, else the question icon
// for a style that offers Yes and the information icon for any other.
int EffectiveMessageStyle(int style);
