// The web view's own shared module: the program opens it when the first report preview shows,
// so WebKit's many libraries are not loaded (and relocated) before the program's window.
#include <wx/webview.h>

extern "C" __attribute__((visibility("default"))) wxWebView* KwNewWebView(wxWindow* parent, int id,
                                                                          const wxSize& size, const char* name) {
    return wxWebView::New(parent, id, "", wxDefaultPosition, size, wxWebViewBackendWebKit, 0, name);
}
