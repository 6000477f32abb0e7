#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <wx/frame.h>

#include "corekit/ui/WebViewModule.h"

namespace webviewmodule_test {
bool WebKitLoaded() {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find("libwebkit2gtk") != std::string::npos) return true;
    return false;
}
}  // namespace webviewmodule_test
using namespace webviewmodule_test;

// WebKit's libraries cost the start a large share of its time: they load with the first web
// view, not before. In a fresh process of its own (the re-run death-test style), as WebKit then
// leaves threads running that the other forking tests must not inherit.
TEST(WebViewModule, WebKitLoadsWithTheFirstWebView) {
#if __has_feature(address_sanitizer)
    GTEST_SKIP() << "the sanitizer build links WebKit with the program (see the top CMakeLists.txt)";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            if (WebKitLoaded()) std::_Exit(1);
            auto* frame = new wxFrame(nullptr, wxID_ANY, "preview");
            const bool made = NewWebView(frame, 3999, wxSize(200, 100), "wxWebView") != nullptr;
            std::_Exit(!made ? 2 : WebKitLoaded() ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}
