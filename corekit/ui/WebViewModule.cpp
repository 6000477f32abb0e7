/*
 * Forwards web view calls to function pointers looked up in a shared module. Module() fills the
 * pointers once and keeps them for the rest of the run, a failed load included, so there is no
 * second attempt. NewWebView has to come first: the other calls use their pointers unchecked and
 * rely on a view that it returned.
 */
#include "corekit/ui/WebViewModule.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>
#include <wx/filename.h>
#include <wx/stdpaths.h>

namespace {
constexpr const char* kModuleName = "libkw_webview.so";

struct ModuleFunctions {
    wxWebView* (*newWebView)(wxWindow*, int, const wxSize&, const char*) = nullptr;
    void (*loadUrl)(wxWebView*, const wxString&) = nullptr;
    void (*print)(wxWebView*) = nullptr;
    wxWindow* (*window)(wxWebView*) = nullptr;
};

void* OpenModule() {
    const wxFileName besideProgram(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(), kModuleName);
    std::string failures;
    for (const std::string& path : {std::string(besideProgram.GetFullPath().utf8_str()), std::string(KW_WEBVIEW_MODULE)}) {
        // RTLD_NOW makes an unresolved function fail here, where the next path can still be tried,
        // rather than at a later call.
        if (void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return module;
        failures += std::string("\n  ") + dlerror();
    }
    std::fprintf(stderr, "The report preview has no web view: its module did not load:%s\n", failures.c_str());
    return nullptr;
}

template <typename Function>
void Find(void* module, const char* name, Function& function) {
    // dlsym gives null for a missing name, which the check in Module() relies on.
    function = reinterpret_cast<Function>(dlsym(module, name));
}

// Opened once and never closed: WebKit keeps threads running in it.
const ModuleFunctions& Module() {
    static const ModuleFunctions functions = [] {
        ModuleFunctions found;
        if (void* module = OpenModule()) {
            Find(module, "KwNewWebView", found.newWebView);
            Find(module, "KwLoadWebViewUrl", found.loadUrl);
            Find(module, "KwPrintWebView", found.print);
            Find(module, "KwWebViewWindow", found.window);
        }
        // Clearing this one pointer is enough, as it is the one NewWebView tests before calling.
        if (!found.loadUrl || !found.print || !found.window) found.newWebView = nullptr;  // no web view it cannot drive
        return found;
    }();
    return functions;
}
}  // namespace

wxWebView* NewWebView(wxWindow* parent, int id, const wxSize& size, const char* name) {
    return Module().newWebView ? Module().newWebView(parent, id, size, name) : nullptr;
}

// A web view exists only when the module gave every function.
void LoadWebViewUrl(wxWebView* view, const wxString& url) { Module().loadUrl(view, url); }

void PrintWebView(wxWebView* view) { Module().print(view); }

wxWindow* WebViewWindow(wxWebView* view) { return Module().window(view); }
