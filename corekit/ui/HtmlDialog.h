#pragma once
#include <wx/string.h>

class wxWindow;

// Longer notices with formatting and links: HTML in a small modal dialog (640 x 380 pixels, resizable)
// whose links open in the default browser while the dialog keeps its page. Answers as MessageBox:
// 4 for OK, 16 for Cancel or anything else. Both ask through the question hook first.

// No parent, caption "Kettlewise". A null okLabel shows "Ok"; a null cancelLabel offers no Cancel.
int HtmlMessageBox(const wxString& html, const wchar_t* okLabel = nullptr, const wchar_t* cancelLabel = nullptr);
// One button, "Ok".
int ShowHtmlDialog(const wxString& html, const wxString& title, wxWindow* parent);

// The dialog both show, run through RunModal; an empty cancelLabel offers no Cancel.
int RunHtmlDialog(wxWindow* parent, const wxString& caption, const wxString& html, const wxString& okLabel,
                  const wxString& cancelLabel);
