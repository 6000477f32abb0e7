/*
 * Turns the favourites file into a list of ids and back. Reading takes the whole file into memory,
 * splits it at delimiters and keeps the tokens ParseId accepts. Writing builds the full text
 * first, then fills a temporary path inside WriteFileAtomically.
 */
#include "app/Favorites.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdio>
#include <string>
#include <string_view>

#include "corekit/services/AtomicFile.h"
#include "corekit/services/Folders.h"

namespace {
constexpr const char* kDelimiters = ", \t\n";

bool ReadWholeFile(const wxString& path, std::string& bytes) {
    FILE* file = std::fopen(path.utf8_str(), "rb");
    if (!file) return false;
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) bytes.append(buffer, n);
    const bool ok = !std::ferror(file);
    std::fclose(file);
    return ok;
}

// A favourite is a positive id written in decimal digits and nothing else.
bool ParseId(std::string_view token, int& id) {
    if (token.empty()) return false;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), id);
    // The end test rejects "12a", where parsing stops at the letter; a number too large for int
    // comes back as an error.
    return error == std::errc() && end == token.data() + token.size() && id > 0;
}
}  // namespace

const std::vector<int>& DefaultFavorites() {
    static const std::vector<int> ids = {7372, 8717, 8890, 8903};
    return ids;
}

bool ReadFavoritesFile(const wxString& path, std::vector<int>& list) {
    std::string bytes;
    if (!ReadWholeFile(path, bytes)) return false;
    // Cleared only after the whole file was read, so a read error also leaves the caller's list
    // intact.
    list.clear();
    std::string_view rest(bytes);
    while (!rest.empty()) {
        const size_t start = rest.find_first_not_of(kDelimiters);
        if (start == std::string_view::npos) break;
        rest.remove_prefix(start);
        // The last token may have no delimiter behind it: the search then gives npos and the
        // minimum takes the remaining size. "7372, x9,8717" gives 7372 and 8717.
        const size_t length = std::min(rest.find_first_of(kDelimiters), rest.size());
        int id = 0;
        if (ParseId(rest.substr(0, length), id)) list.push_back(id);
        rest.remove_prefix(length);
    }
    return true;
}

std::string FavoritesText(const std::vector<int>& list) {
    std::string text;
    for (int id : list)
        if (id > 0) text += std::to_string(id) + ",";
    return text;
}

bool WriteFavoritesFile(const wxString& path, const std::vector<int>& list) {
    const std::string text = FavoritesText(list);
    return WriteFileAtomically(path, [&](const wxString& temporaryPath) {
        FILE* file = std::fopen(temporaryPath.utf8_str(), "wb");
        if (!file) return false;
        const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
        // The close comes first so that it happens even after a short write. It also flushes, so a
        // full disk may show only here.
        return std::fclose(file) == 0 && written;
    });
}

wxString FavoritesPath() {
    wxString folder;
    GetDataDir(folder, false);
    return folder + "fav.txt";
}
