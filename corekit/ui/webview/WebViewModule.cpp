// The web view's own shared module: the program opens it when the first report preview shows,
// so WebKit's many libraries are not loaded (and relocated) before the program's window. Every
// call into the web view's own class goes through here, so the program needs none of its
// symbols (the sanitizer build's type checks would otherwise ask for its type information).
#include <wx/webview.h>

#define KW_EXPORT extern "C" __attribute__((visibility("default")))

KW_EXPORT wxWebView* KwNewWebView(wxWindow* parent, int id, const wxSize& size, const char* name) {
    return wxWebView::New(parent, id, "", wxDefaultPosition, size, wxWebViewBackendWebKit, 0, name);
}

KW_EXPORT void KwLoadWebViewUrl(wxWebView* view, const wxString& url) { view->LoadURL(url); }

KW_EXPORT void KwPrintWebView(wxWebView* view) { view->Print(); }

KW_EXPORT wxWindow* KwWebViewWindow(wxWebView* view) { return view; }
