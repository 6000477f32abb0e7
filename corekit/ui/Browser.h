#pragma once
#include <functional>
#include <wx/string.h>

// Opens a web page or a local file in the default browser; any other kind of URL is refused.
bool OpenInBrowser(const wxString& url);
// Opens the help page of a resource, or tells the user that it is missing.
void ShowHelp(int rid);

// Tests open nothing: the launcher receives the URL instead of the browser.
using BrowserLauncher = std::function<bool(const wxString& url)>;
void SetBrowserLauncher(BrowserLauncher launcher);
