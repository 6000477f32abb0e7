#pragma once
#include <array>
#include <vector>
#include <wx/string.h>

// The kinds of library data an add-on may hold, in the order of the add-on page's category
// choice: position 0 (text 9860) shows every kind.
constexpr std::array<int, 12> kAddOnCategories = {9860, 7372, 7403, 7406, 7426, 7421,
                                                  7423, 7428, 7430, 7434, 7478, 7482};
// The position of a table type in that list; 0 (every kind) for any other type.
int AddOnCategoryIndex(int tableType);

// Whether the source is a full web address rather than a file of the maker's download folder.
bool IsFullAddress(const wxString& source);
// The name an add-on file is kept under in the data folder's "Updates/": a bare file name as it
// is, a full address by the part after its last "/". False for anything that could reach
// outside that folder (a "/" or "\" left, "..", an empty name).
bool AddOnLocalName(const wxString& source, wxString& name);
bool IsBareFileName(const wxString& name);

// One add-on of the maker's list.
struct AddOnEntry {
    wxString name;
    wxString file;
    int category = 0;
};
// The add-on list: a line per add-on, "name|file|category"; a line without name or file is
// skipped, a last line without a line feed counts only when all three fields are there.
std::vector<AddOnEntry> ParseAddOnList(const wxString& text);
