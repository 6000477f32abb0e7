#pragma once
// A document whose library lives in scratch folders of its own: the data folder, the backup
// folder (the application data folder) and, when a test asks, a resources folder for the
// shipped copies.
#include <cstdlib>
#include <vector>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/utils.h>

#include "brewing/HopsSchema.h"
#include "corekit/data/BData.h"
#include "corekit/services/Folders.h"
#include "documents/KWDocument.h"
#include "support/ScratchFolder.h"
#include "tests/documents/DocumentFixture.h"

class LibraryTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        SetAppDataDir(m_backups.Path());
    }
    void TearDown() override {
        ResetFolders();
        DocumentTest::TearDown();
    }

    const wxString& BackupFolder() const { return m_backups.Path(); }
    wxString DataFile(const wxString& name) const { return DataFolder() + name; }

    // A document with its library loaded.
    std::unique_ptr<KWDocument> LoadedDocument() {
        auto doc = MakeDocument();
        doc->LoadData();
        return doc;
    }

    // The table files in the data folder with their bytes.
    std::vector<std::pair<wxString, std::string>> TableFiles() const {
        std::vector<std::pair<wxString, std::string>> files;
        wxArrayString names;
        wxDir::GetAllFiles(DataFolder(), &names, "*.kwmx", wxDIR_FILES);
        names.Sort();
        for (const wxString& path : names) files.emplace_back(path, testsupport::ReadBytes(path));
        return files;
    }

private:
    testsupport::ScratchFolder m_backups{"kwbackups"};
};

// Points the shipped copies at another folder while it lives (the program's own resources were
// read at start-up and stay).
class ScopedShippedFolder {
public:
    explicit ScopedShippedFolder(const wxString& folder) {
        wxGetEnv("KW_RESOURCES_DIR", &m_before);
        wxSetEnv("KW_RESOURCES_DIR", folder);
    }
    ~ScopedShippedFolder() { wxSetEnv("KW_RESOURCES_DIR", m_before); }
    ScopedShippedFolder(const ScopedShippedFolder&) = delete;
    ScopedShippedFolder& operator=(const ScopedShippedFolder&) = delete;

private:
    wxString m_before;
};

// Writes a Hops table of the given names to the path, as a run of the program would.
inline void WriteHops(KWDocument& doc, const wxString& path, std::initializer_list<const char*> names) {
    BData hops(&doc.GetDb(), doc.GetDb().NewTable(HopsField::TypeId, HopsField::TypeId, L"Hops", true, 16));
    for (const char* name : names) {
        BData hop(&doc.GetDb(), doc.GetDb().NewRecordById(HopsField::TypeId));
        hop.SetString(HopsField::Name, wxString(name));
        hops.TableAppend(hop.GetId());
    }
    ASSERT_TRUE(hops.WriteTableFile(path)) << path;
    hops.Delete();
}

inline std::vector<wxString> HopNames(KWDocument& doc) {
    std::vector<wxString> names;
    BData hops(&doc.GetDb(), doc.GetDb().GetTable(HopsField::TypeId));
    for (int item : hops.TableItems()) names.push_back(BData(&doc.GetDb(), item).GetStringValue(HopsField::Name));
    return names;
}

// A table file cut short inside its first record.
constexpr const char* kCutShort = "<Hops><Data><Hops><Name>Half a ho";
