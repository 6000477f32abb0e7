#pragma once
#include <vector>
#include <wx/string.h>

// The favourites of the command tree: an ordered list of command and table ids kept in the
// data folder's "fav.txt" as decimal ids each followed by a comma.
const std::vector<int>& DefaultFavorites();

// Reads the file into list. A file that cannot be opened leaves list as it was (first start);
// otherwise list holds the ids read. Only whole positive numbers count: any other token is
// dropped, so a damaged file never leaves a blank favourite nobody can remove.
bool ReadFavoritesFile(const wxString& path, std::vector<int>& list);
// Replaces the file with the list, all or nothing; ids that are not positive are not written.
bool WriteFavoritesFile(const wxString& path, const std::vector<int>& list);
// The file's text for a list.
std::string FavoritesText(const std::vector<int>& list);
// "fav.txt" in the data folder.
wxString FavoritesPath();
