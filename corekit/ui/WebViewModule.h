#pragma once
#include <wx/gdicmn.h>

class wxWebView;
class wxWindow;

// Makes a WebKit web view through the web view module ("libkw_webview.so"), opened at the first
// call: beside the program, else where the build tree made it. Null when the module or the web
// view cannot be made (the reason goes to the standard error once).
wxWebView* NewWebView(wxWindow* parent, int id, const wxSize& size, const char* name);
