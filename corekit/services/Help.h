#pragma once
#include <wx/string.h>

// Help pages lie in the resources folder's "help/", one per topic, named after the Help Name
// of a command's or pane's resource (".htm", else ".html"). Opening them is a window matter
// (ShowHelp in corekit/ui/Browser.h).

// The topic of a resource: its Help Name, "index" when it has none.
wxString GetHelpTopic(int rid);
// The page of a topic: the ".htm" file when it exists, else the ".html" path, existing or not.
wxString GetHelpPagePath(const wxString& topic);
// "file://" + the page path (not escaped), empty when the page does not exist.
void GetHelpUrl(wxString& url, const wxString& topic);
// True for rid 0 and for a resource with a Help Name.
bool HasHelpTopic(int rid);
// Only web pages and local files are handed to the browser.
bool IsBrowserUrl(const wxString& url);
