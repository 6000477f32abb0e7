/*
 * Hands web pages and help pages to the default browser, or to a replacement launcher when one is
 * set; help pages pass the same URL check as any other address.
 */
#include "corekit/ui/Browser.h"

#include <wx/filefn.h>
#include <wx/utils.h>

#include "corekit/services/Help.h"
#include "corekit/services/MessageBoxHook.h"
#include "corekit/services/TextUtils.h"
#include "corekit/services/Translate.h"

namespace {
BrowserLauncher& Launcher() {
    static BrowserLauncher launcher;
    return launcher;
}
}  // namespace

void SetBrowserLauncher(BrowserLauncher launcher) { Launcher() = std::move(launcher); }

bool OpenInBrowser(const wxString& url) {
    if (!IsBrowserUrl(url)) return false;
    // An empty std::function tests false, so without a launcher the call goes on to
    // wxLaunchDefaultBrowser.
    if (Launcher()) return Launcher()(url);
    wxBusyCursor busy;
    return wxLaunchDefaultBrowser(url);
}

void ShowHelp(int rid) {
    const wxString path = GetHelpPagePath(GetHelpTopic(rid));
    if (wxFileExists(path)) {
        wxString url;
        UrlEscape("file://" + path, url);
        OpenInBrowser(url);
        return;
    }
    AskOrReport(wxString::Format(Translate("Could not locate help topic file: '%s'"), path), "Message", 4);
}
