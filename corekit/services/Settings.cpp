#include "corekit/services/Settings.h"

#include <vector>
#include <wx/filefn.h>

#include "corekit/data/BStream.h"
#include "corekit/services/Folders.h"
#include "corekit/services/PrivateFiles.h"

namespace {
struct Setting {
    wxString key;
    wxString value;
};

std::vector<Setting>& Settings() {
    static std::vector<Setting> settings;
    return settings;
}

constexpr int kMostLines = 100;

bool Load(const wxString& path) {
    Settings().clear();
    BStream in;
    if (!in.Open(path, BStream::ModeRead, BStream::FormatXml)) return false;
    // A blank line is passed over (it used to end the settings and lose those after it).
    wxString line;
    for (int n = 0; n < kMostLines; ++n) {
        if (!in.ReadLine(line, true)) continue;
        const int equals = line.Find('=');
        if (equals >= 1) Settings().push_back({line.Left(equals), line.Mid(equals + 1)});
    }
    return true;
}

// Written beside the file and then renamed over it, so that a failed write keeps the old settings.
bool Save(const wxString& path) {
    const wxString fresh = path + ".new";
    if (!CreatePrivateFile(fresh, false)) return false;
    BStream out;
    bool written = out.Open(fresh, BStream::ModeWrite, BStream::FormatXml);
    if (written) {
        for (const Setting& s : Settings()) out.WriteEscaped(s.key + "=" + s.value + "\n");
        out.Close();
        written = !out.WriteFailed();
    }
    if (written && wxRenameFile(fresh, path, true)) return true;
    wxRemoveFile(fresh);
    return false;
}

Setting* Find(const wxString& key) {
    for (Setting& s : Settings())
        if (s.key == key) return &s;
    return nullptr;
}
}  // namespace

bool GetSetting(const wxString& key, wxString& value) {
    const Setting* s = Find(key);
    value = s ? s->value : wxString();
    return s != nullptr;
}

void SetSetting(const wxString& key, const wxString& value) {
    if (Setting* s = Find(key))
        s->value = value;
    else
        Settings().push_back({key, value});
}

bool LoadSaveSettings(bool save) {
    wxString folder;
    GetAppDataDir(folder, save);
    if (save) CreatePrivateDir(folder);  // settled earlier without creating it, perhaps
    const wxString path = folder + GetApplicationName() + ".txt";
    return save ? Save(path) : Load(path);
}
