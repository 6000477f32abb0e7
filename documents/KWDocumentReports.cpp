#include <wx/filefn.h>
#include <wx/filename.h>

#include "corekit/services/BOpts.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/FileUtils.h"
#include "documents/KWDocument.h"

namespace {
struct ReportFormat {
    const char* name;
    const char* schemaName;
    int type;  // 1 web page, 0 plain text
    const char* file;
    int subtype;  // 0 the format offered for the type; n > 0 its variant for records of subtype n
};

// In registration order, which is also the order the formats are offered in.
constexpr ReportFormat kFormats[] = {
    {"Recipe", "Recipe", 1, "Extract.htm", 0},
    {"Classic Notes", "Notes", 1, "Notes.htm", 0},
    {"Plain Text", "Notes", 0, "notetxt.txt", 0},
    {"Classic Hops", "Hops", 1, "Hops.htm", 0},
    {"Plain Text", "Hops", 0, "hoptxt.txt", 0},
    {"Classic Grain", "Grain", 1, "Grain.htm", 0},
    {"Plain Text", "Grain", 0, "graintxt.txt", 0},
    {"Classic Misc", "Misc", 1, "Misc.htm", 0},
    {"Plain Text", "Misc", 0, "misctxt.txt", 0},
    {"Classic Yeast", "Yeast", 1, "Yeast.htm", 0},
    {"Plain Text", "Yeast", 0, "yeasttxt.txt", 0},
    {"Classic Water", "Water", 1, "Water.htm", 0},
    {"Plain Text", "Water", 0, "watertxt.txt", 0},
    {"Classic Style", "Style", 1, "Style.htm", 0},
    {"Plain Text", "Style", 0, "styletxt.txt", 0},
    {"Classic Equip", "Equipment", 1, "Equipment.htm", 0},
    {"Plain Text", "Equipment", 0, "equiptxt.txt", 0},
    {"Classic Mash", "Mash", 1, "Mash.htm", 0},
    {"Plain Text", "Mash", 0, "mashtxt.txt", 0},
    {"Brew Steps", "Recipe", 1, "ExtractBrewsheet.htm", 0},
    {"Plain Text", "Recipe", 0, "recipetxt.txt", 0},
    {"Brew Process TXT", "Recipe", 0, "BrewProcess.txt", 0},
    {"Competition", "Recipe", 1, "Competition.htm", 0},
    {"Classic Recipe", "Recipe", 1, "Recipe.htm", 0},
    {"Classic Brewsheet", "Recipe", 1, "Brewsheet.htm", 0},
    {"Classic Carbonation", "Carbonation", 1, "Carbonation.htm", 0},
    {"Plain Text", "Carbonation", 0, "carbtxt.txt", 0},
    {"Classic Fermentation", "Age", 1, "Fermentation.htm", 0},
    {"Plain Text", "Age", 0, "fermtxt.txt", 0},
    {"Shopping Item", "Shop", 1, "Shop.htm", 0},
    {"Plain Text", "Shop", 0, "shoptxt.txt", 0},
    {"Recipe", "Recipe", 1, "NewRecipe.htm", 1},
    {"Recipe", "Recipe", 1, "NewRecipe.htm", 2},
    {"Recipe", "Recipe", 1, "Mead.htm", 3},
    {"Recipe", "Recipe", 1, "Mead.htm", 4},
    {"Recipe", "Recipe", 1, "Mead.htm", 5},
    {"Brew Steps", "Recipe", 1, "NewBrewsheet.htm", 1},
    {"Brew Steps", "Recipe", 1, "NewBrewsheet.htm", 2},
    {"Brew Steps", "Recipe", 1, "CiderBrewsheet.htm", 3},
    {"Brew Steps", "Recipe", 1, "MeadBrewsheet.htm", 4},
    {"Brew Steps", "Recipe", 1, "CiderBrewsheet.htm", 5},
};
}  // namespace

// The built-in formats follow the user's own (already loaded with the options database). They
// are added once per options database, however many documents the process makes: the database
// itself says so, as a new one may take the address of one gone before.
void KWDocument::RegisterReportTemplates() {
    BOpts* opts = Corekit::Get().m_opts;
    if (!opts || opts->HasSystemFormats()) return;
    for (const ReportFormat& f : kFormats) opts->AddReportFormat(f.name, f.schemaName, f.type, f.file, 1, f.subtype);
}

bool KWDocument::FindReportFile(const wxString& fileName, wxString& path) const {
    if (wxFileName(fileName).IsAbsolute()) {
        if (!wxFileExists(fileName)) return false;
        path = fileName;
        return true;
    }
    return FindFileInDirs(reportFolders, fileName, path);
}
