#pragma once
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxWebView;
class wxWindow;

// The WebKit web view, reached through the web view module ("libkw_webview.so"), opened at the
// first call: beside the program, else where the build tree made it. The program calls the web
// view only through these, so WebKit loads with the first web view, not with the program.

// Null when the module or the web view cannot be made (the reason goes to the standard error
// once).
wxWebView* NewWebView(wxWindow* parent, int id, const wxSize& size, const char* name);
void LoadWebViewUrl(wxWebView* view, const wxString& url);
void PrintWebView(wxWebView* view);
// The web view as the window it is.
wxWindow* WebViewWindow(wxWebView* view);
