/*
 * Parses the text list of add-ons into entries, one per line with fields split at '|', and derives
 * a local file name from a source.
 */
#include "documents/AddOnFiles.h"

#include <algorithm>

int AddOnCategoryIndex(int tableType) {
    const auto found = std::find(kAddOnCategories.begin(), kAddOnCategories.end(), tableType);
    // An unknown type gets 0 as well, the same index as the first category.
    return found == kAddOnCategories.end() ? 0 : static_cast<int>(found - kAddOnCategories.begin());
}

bool IsFullAddress(const wxString& source) { return source.StartsWith("http://") || source.StartsWith("https://"); }

bool IsBareFileName(const wxString& name) {
    return !name.empty() && name != "." && !name.Contains("/") && !name.Contains("\\") && !name.Contains("..");
}

bool AddOnLocalName(const wxString& source, wxString& name) {
    // A source ending in a/b.zip gives b.zip; an address ending in '/' gives an empty name, which
    // is refused.
    name = IsFullAddress(source) ? source.AfterLast('/') : source;
    return IsBareFileName(name);
}

namespace {
// Stops at the first character that is no digit: "-12ab" gives -12, and empty text gives 0.
int LeadingInteger(const wxString& text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && value < 1'000'000'000; ++i) {
        const wxUniChar c = text[i];
        if (c < '0' || c > '9') break;
        value = value * 10 + static_cast<long long>(c.GetValue() - '0');
    }
    return static_cast<int>(negative ? -value : value);
}
}  // namespace

std::vector<AddOnEntry> ParseAddOnList(const wxString& text) {
    std::vector<AddOnEntry> entries;
    wxString fields[3];
    int at = 0;
    auto clear = [&] {
        for (wxString& field : fields) field.clear();
        at = 0;
    };
    for (wxUniChar c : text) {
        if (c == '|') {
            // The index stays at 2 from the second '|' on, so "a|b|1|2" makes the third field
            // "12".
            at = at == 0 ? 1 : 2;
        } else if (c == '\n') {
            if (!fields[0].empty() && !fields[1].empty()) entries.push_back({fields[0], fields[1], LeadingInteger(fields[2])});
            clear();
        } else if (c != '\r') {
            fields[at] += c;
        }
    }
    // A last line without a newline needs its third field too; a line ended by one may leave it
    // empty and gets 0.
    if (!fields[0].empty() && !fields[1].empty() && !fields[2].empty())
        entries.push_back({fields[0], fields[1], LeadingInteger(fields[2])});
    return entries;
}
