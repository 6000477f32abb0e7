#include "corekit/ui/WebViewModule.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>
#include <wx/filename.h>
#include <wx/stdpaths.h>

namespace {
constexpr const char* kModuleName = "libkw_webview.so";
using NewWebViewFunction = wxWebView* (*)(wxWindow*, int, const wxSize&, const char*);

void* OpenModule() {
    const wxFileName besideProgram(wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath(), kModuleName);
    std::string failures;
    for (const std::string& path : {std::string(besideProgram.GetFullPath().utf8_str()), std::string(KW_WEBVIEW_MODULE)}) {
        if (void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return module;
        failures += std::string("\n  ") + dlerror();
    }
    std::fprintf(stderr, "The report preview has no web view: its module did not load:%s\n", failures.c_str());
    return nullptr;
}

NewWebViewFunction FindNewWebView() {
    void* module = OpenModule();  // never closed: WebKit keeps threads running in it
    return module ? reinterpret_cast<NewWebViewFunction>(dlsym(module, "KwNewWebView")) : nullptr;
}
}  // namespace

wxWebView* NewWebView(wxWindow* parent, int id, const wxSize& size, const char* name) {
    static const NewWebViewFunction newWebView = FindNewWebView();
    return newWebView ? newWebView(parent, id, size, name) : nullptr;
}
