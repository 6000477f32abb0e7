/*
 * Keeps tests that use folders, settings and files away from the user's own. SetUp redirects the
 * environment variables first and forgets the settled folders and settings afterwards, so that new
 * ones are found through the redirected paths. Redirect notes each old value for TearDown, so a
 * derived fixture may redirect more once the base SetUp has run; if it overrides TearDown, it must
 * call the base one.
 */
#pragma once
// A throw-away home for one test: the application data, Documents and temporary folders are
// redirected into a fresh folder, every settled folder and setting is forgotten, and all of it
// is put back afterwards.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include "corekit/services/Corekit.h"
#include "corekit/services/Folders.h"
#include "corekit/services/Settings.h"
#include "support/ScratchFolder.h"

class ScratchHome : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = std::make_unique<testsupport::ScratchFolder>("kwhome");
        m_root = m_folder->Path();
        Redirect("KW_APPDATA_DIR", m_root + "appdata");
        Redirect("KW_DOCUMENTS_DIR", m_root + "Documents");
        Redirect("KW_TEMP_DIR", m_root + "tmp");
        // Only the temporary folder is made; appdata and Documents are left out, as on a first
        // start.
        wxMkdir(m_root + "tmp");
        m_savedName = Corekit::Get().m_appName;
        Corekit::Get().m_appName = "Kettlewise3";
        ResetFolders();
        LoadSaveSettings(false);  // no file yet: no settings
    }

    void TearDown() override {
        ResetFolders();
        LoadSaveSettings(false);
        Corekit::Get().m_appName = m_savedName;
        for (const auto& [name, value] : m_savedEnv) {
            // old stays empty when wxGetEnv finds no variable, so an empty value is restored by
            // removing the variable.
            if (value.empty())
                wxUnsetEnv(name);
            else
                wxSetEnv(name, value);
        }
        m_folder.reset();
    }

    void Redirect(const wxString& variable, const wxString& path) {
        wxString old;
        wxGetEnv(variable, &old);
        m_savedEnv.emplace_back(variable, old);
        wxSetEnv(variable, path);
    }

    wxString AppData() const { return m_root + "appdata/"; }
    wxString SettingsPath() const { return AppData() + "Kettlewise3.txt"; }

    void WriteFile(const wxString& path, const wxString& text) {
        // The file closes at the end of the method, so its content can be read at once.
        wxFFile f(path, "wb");
        f.Write(text, wxConvUTF8);
    }
    wxString ReadFile(const wxString& path) {
        wxString text;
        wxFFile f(path, "rb");
        if (f.IsOpened()) f.ReadAll(&text, wxConvUTF8);
        return text;
    }
    static int Mode(const wxString& path) {
        // -1 matches no real mode; the mask leaves only the permission bits, such as 0600.
        struct stat info {};
        return ::stat(path.fn_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
    }

    std::unique_ptr<testsupport::ScratchFolder> m_folder;
    wxString m_root;
    wxString m_savedName;
    std::vector<std::pair<wxString, wxString>> m_savedEnv;
};
