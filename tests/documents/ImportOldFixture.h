#pragma once
// A loaded library beside a previous version's folder of its own, which the tests fill with
// table files and an options file.
#include <functional>
#include <wx/dir.h>

#include "corekit/data/FieldIds.h"
#include "support/ScratchFolder.h"
#include "tests/documents/CommandFixture.h"

// Writes the previous version's table of that type into the folder: a copy of the running one,
// each item changed by `change` (which may also drop it by answering false).
inline void WriteOldTableOf(KWDocument& doc, const wxString& folder, int type,
                            const std::function<bool(BData&)>& change = {}) {
    BDb& db = doc.GetDb();
    BData running(&db, db.GetTable(type));
    BData old(&db, db.NewTable(1020, type, running.TGetName().wc_str(), true, 16));
    for (int item : running.TableItems()) {
        BData copy(&db, BData(&db, item).Duplicate());
        if (!change || change(copy))
            old.TableAppend(copy.GetId());
        else
            copy.Delete();
    }
    ASSERT_TRUE(old.WriteTableFile(folder + old.TableFileName() + ".kwmx"));
    old.Delete();
}

class ImportOldTest : public CommandTest {
protected:
    const wxString& OldFolder() const { return m_old.Path(); }

    void WriteOldTable(int type, const std::function<bool(BData&)>& change = {}) {
        WriteOldTableOf(*doc, OldFolder(), type, change);
    }

    // Every file of the old folder with its bytes, to show the import only reads there.
    std::vector<std::pair<wxString, std::string>> OldFiles() const {
        std::vector<std::pair<wxString, std::string>> files;
        wxArrayString names;
        wxDir::GetAllFiles(OldFolder(), &names, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN);
        names.Sort();
        for (const wxString& path : names) files.emplace_back(path, testsupport::ReadBytes(path));
        return files;
    }

    static int64_t Modified(const BData& record) {
        int64_t ms = 0;
        record.GetDate(Fid::Mod, ms);
        return ms;
    }

private:
    testsupport::ScratchFolder m_old{"kwold"};
};
