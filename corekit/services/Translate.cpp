/*
 * Looks texts up in one process-wide map, created on first use so that it is ready whenever
 * called; adding a text again replaces its translation.
 */
#include "corekit/services/Translate.h"

#include <unordered_map>
#include <wx/hashmap.h>

namespace {
std::unordered_map<wxString, wxString, wxStringHash, wxStringEqual>& Map() {
    static std::unordered_map<wxString, wxString, wxStringHash, wxStringEqual> map;
    return map;
}
}  // namespace

void AddTranslation(const wxString& english, const wxString& translated) { Map()[english] = translated; }

wxString Translate(const wxString& english) {
    auto it = Map().find(english);
    return it == Map().end() ? english : it->second;
}
