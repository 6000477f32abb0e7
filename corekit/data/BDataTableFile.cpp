// Table files: the table element (the state of the last full write) followed by the
// transactions appended since. Saving writes a temporary file and renames it over the old
// one; loading falls back to numbered backups, then to the copy shipped with the program.

#include <random>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "corekit/data/BData.h"
#include "corekit/data/XmlNames.h"
#include "corekit/services/AtomicFile.h"
#include "corekit/services/Failure.h"
#include "corekit/services/Folders.h"
#include "corekit/services/PrivateFiles.h"

namespace {
constexpr const char* kFile = "Corekit/BData.cpp";
// Minimum age difference in whole days for backup slot k (entry k-1).
constexpr int kBackupAges[24] = {1, 3, 10, 30, 45, 90, 100, 30, 30, 30, 30, 30,
                                 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30};

std::mt19937& Random() {
    static std::mt19937 random{std::random_device{}()};
    return random;
}

int64_t ModifiedSeconds(const wxString& path) {
    return static_cast<int64_t>(wxFileName(path).GetModificationTime().GetTicks());
}
}  // namespace

wxString BData::BuildTablePath(const wxString& dir, const wxString& name, int n, const wxString& ext) {
    wxString path = dir;
    if (path.length() > 1 && !path.EndsWith("/")) path << '/';
    if (n < 0) {
        // A temporary name: a random number no file holds yet, claimed by creating it.
        for (;;) {
            wxString candidate = path;
            candidate << "T-" << Random()() << name << ext;
            if (CreatePrivateFile(candidate, true)) return candidate;
            if (!wxDirExists(dir)) return candidate;
        }
    }
    path << name;
    if (n > 0) path << n;
    path << ext;
    return path;
}

wxString BData::TableFileName() const {
    if (BSchema* type = m_db ? m_db->FindSchema(GetInt(Fid::TableType)) : nullptr) return type->GetName();
    return TGetName();
}

bool BData::WriteTable(BStream& stream) {
    const bool writable =
        stream.IsOpen() && (stream.GetMode() == BStream::ModeWrite || stream.GetMode() == BStream::ModeAppend);
    if (!IsTable() || !writable) {
        SAssert(false, kFile, 4115, __DATE__);
        return false;
    }
    const wxString element = XmlElementName(GetStringValue(Fid::XName));
    stream.OpenTag(element);
    WriteRecordXml(stream, false, true);
    stream.CloseTag(element);
    SetInt(Fid::Dirty, 0);
    return true;
}

bool BData::WriteTableFile(const wxString& path, const BStream::ProgressReporter& progress) {
    BStream stream;
    return WriteTableFile(stream, path, progress);
}

bool BData::WriteTableFile(BStream& stream, const wxString& path, const BStream::ProgressReporter& progress) {
    if (!stream.Open(path, BStream::ModeWrite, BStream::FormatXml)) return false;
    if (progress) stream.SetProgress(progress);
    if (!WriteTable(stream)) return false;
    stream.Close();
    return !stream.WriteFailed();
}

// Writes the whole table to path + ".tmp", syncs it and renames it over path: the old file
// stays intact until the new one is complete on the disk.
bool BData::WriteTableAtomically(const wxString& path, const BStream::ProgressReporter& progress) {
    return WriteFileAtomically(path, [&](const wxString& temporary) {
        BStream stream;
        stream.SetEarlyWriteback(true);  // the final sync then has little left to wait for
        return WriteTableFile(stream, temporary, progress);
    });
}

bool BData::AllItemsLogged(int root) const {
    BData rootTable(m_db, root ? root : GetId());
    const int permCount = rootTable.GetInt(Fid::PermCount);
    for (int i = 0; i < TableSize(); ++i) {
        BData item(m_db, TableGetAt(i));
        const int permId = item.GetInt(Fid::PermId);
        if (permId <= 0 || permId > permCount) return false;
        if (item.IsTable() && !item.AllItemsLogged(rootTable.GetId())) return false;
    }
    return true;
}

// Without any change noted anywhere, the walk over every item of the tree is skipped.
bool BData::TreeHasUnloggedChange() const {
    if (!m_db->HasAnyUnloggedChange()) return false;
    if (m_db->HasUnloggedChange(GetId())) return true;
    for (int i = 0; i < TableSize(); ++i) {
        BData item(m_db, TableGetAt(i));
        if (item.IsTable() && item.TreeHasUnloggedChange()) return true;
    }
    return false;
}

void BData::ClearTreeChanges() {
    if (!m_db->HasAnyUnloggedChange()) return;
    m_db->ClearUnloggedChange(GetId());
    for (int i = 0; i < TableSize(); ++i) {
        BData item(m_db, TableGetAt(i));
        if (item.IsTable()) item.ClearTreeChanges();
    }
}

// After a full write the file holds everything: no change is pending and the log starts afresh.
void BData::StartLogAfresh() {
    ClearTreeChanges();
    if (BData list = TxList(); list.IsTable()) {
        BDb::CoveredChange covered(m_db);
        list.ClearTable(true);
    }
}

bool BData::HasUnsavedChanges() const { return IsTable() && (GetInt(Fid::Dirty) != 0 || TreeHasUnloggedChange()); }

void BData::MarkUnchanged() {
    if (!IsTable()) return;
    SetInt(Fid::Dirty, 0);
    ClearTreeChanges();
}

bool BData::IsCoveredByLog() const { return IsTxLogged() && AllItemsLogged(GetId()) && !TreeHasUnloggedChange(); }

bool BData::SaveTable(const wxString& path, const BStream::ProgressReporter& progress) {
    if (path.empty() || !IsTable()) {
        SAssert(false, kFile, 4130, __DATE__);
        return false;
    }
    const bool exists = wxFileExists(path);
    if (exists && IsCoveredByLog()) {
        SLog(L"SaveTable: SKIPPING save of TXLOGGED table: %ls", static_cast<const wchar_t*>(path.wc_str()));
        return true;
    }
    const bool saved = exists ? WriteTableAtomically(path, progress) : WriteTableFile(path, progress);
    if (saved) StartLogAfresh();
    return saved;
}

bool BData::SaveTableFile(const wxString& dir, const wxString& backupDir, const wxString& ext, int backupCount,
                          const BStream::ProgressReporter& progress) {
    if (!IsTable()) {
        SAssert(false, kFile, 4353, __DATE__);
        return false;
    }
    if (progress) progress(0);
    const wxString path = BuildTablePath(dir, TableFileName(), 0, ext);
    if (SaveTable(path, progress)) return true;
    SLog(L"Can't save table to: %ls", static_cast<const wchar_t*>(path.wc_str()));
    return false;
}

bool BData::ReadTable(BStream& stream, wxString& tag) {
    if (!IsTable() || !stream.IsOpen() || stream.GetMode() != BStream::ModeRead) {
        SAssert(false, kFile, 4079, __DATE__);
        return false;
    }
    wxString name, value;
    int token;
    do {
        token = stream.ReadToken(name, value);
    } while (token != BStream::TokenOpen && token != BStream::TokenEnd);
    if (token == BStream::TokenEnd) {
        SLog(L"Problem reading table - starting token not found- possibly incomplete file");
        return false;
    }
    tag = NameFromXmlElement(name);
    BDb::CoveredChange covered(m_db);
    bool closed = false;
    const bool read = ReadRecordXml(stream, tag, 0, &closed);
    SetInt(Fid::Dirty, 0);
    SetInt(Fid::TxTable, 0);
    // A table element that never closes is a damaged file, not a smaller table.
    if (!closed) SLog(L"ReadTable: the table element of %ls is incomplete", static_cast<const wchar_t*>(stream.GetPath().wc_str()));
    return read && closed;
}

bool BData::LoadTable(const wxString& path, const BStream::ProgressReporter& progress) {
    bool cleanLog = true;
    return LoadTable(path, progress, cleanLog);
}

bool BData::LoadTable(const wxString& path, const BStream::ProgressReporter& progress, bool& cleanLog) {
    cleanLog = true;
    if (!wxFileExists(path) || wxFileName::GetSize(path) == 0) return false;
    BStream stream;
    if (!stream.Open(path, BStream::ModeRead, BStream::FormatXml)) return false;
    if (progress) stream.SetProgress(progress);
    if (IsTxLogged()) SetString(Fid::TxPath, path);
    wxString tag;
    const bool read = ReadTable(stream, tag);
    ReadTxData(stream, cleanLog);
    return read;
}

bool BData::LoadAndApply(const wxString& path, const BStream::ProgressReporter& progress) {
    bool cleanLog = true;
    return LoadAndApply(path, progress, cleanLog);
}

bool BData::LoadAndApply(const wxString& path, const BStream::ProgressReporter& progress, bool& cleanLog) {
    if (!LoadTable(path, progress, cleanLog)) return false;
    if (TxList().TableSize() > 0 || IsTxLogged()) {
        // Ids given now are in no file yet: the next save must write them.
        if (AssignPermIds(GetId()) > 0) m_db->NoteTableChange(GetId());
        ApplyTransactions();
    }
    return true;
}

void BData::ResetForLoad() {
    BDb::CoveredChange covered(m_db);
    // Items read from a damaged file go without a trace in the log.
    for (int i = TableSize() - 1; i >= 0; --i) TableFreeAt(i);
    if (BData list = TxList(); list.IsTable()) list.ClearTable(false);
    SetInt(Fid::PermCount, 0);
    SetInt(Fid::TxCount, 0);
}

// After a fall-back the main file may be damaged: keep it aside under a name never used before,
// then write the table that did load to the main path, so later transactions append to a sound file.
bool BData::RecoverMainFile(const wxString& mainPath) {
    if (wxFileExists(mainPath)) {
        wxString aside = mainPath + ".damaged";
        for (int n = 1; wxFileExists(aside); ++n) aside = wxString::Format("%s.damaged%d", mainPath, n);
        CopyFileKeepTimes(mainPath, aside, true);
        SLog(L"LoadTableWithBackup: kept the damaged file as %ls", static_cast<const wchar_t*>(aside.wc_str()));
    }
    if (IsTxLogged()) SetString(Fid::TxPath, mainPath);
    const bool written = wxFileExists(mainPath) ? WriteTableAtomically(mainPath, {}) : WriteTableFile(mainPath, {});
    if (written)
        StartLogAfresh();
    else
        m_db->NoteTableChange(GetId());  // the next save writes it
    return written;
}

bool BData::LoadTableWithBackup(const wxString& dir, const wxString& backupDir, const wxString& ext, int backupCount,
                                const BStream::ProgressReporter& progress) {
    const wxString name = TableFileName();
    const wxString mainPath = BuildTablePath(dir, name, 0, ext);
    bool cleanLog = true;
    if (LoadAndApply(mainPath, progress, cleanLog)) {
        RotateBackups(dir, backupDir, ext, backupCount);
        if (IsTxLogged()) {
            const double pct = GetFragmentPct();
            SLog(L"Table Fragment Pct=%3.2f", pct);
            // A log cut short is rewritten too, so that new transactions never follow broken ones.
            if (pct > 20 || !cleanLog) {
                SLog(L"Table fragmented: Defragmenting %ls", static_cast<const wchar_t*>(mainPath.wc_str()));
                Defragment(mainPath);
            }
        }
        return true;
    }
    // Rotation is skipped from here on: it would copy the file that failed over backup 1.
    for (int k = 1; k <= backupCount; ++k) {
        ResetForLoad();
        const wxString backup = BuildTablePath(backupDir, name, k, ext);
        SLog(L"LoadTableWithBackup: Reverting to backup: %ls", static_cast<const wchar_t*>(backup.wc_str()));
        if (LoadAndApply(backup, progress, cleanLog)) {
            RecoverMainFile(mainPath);
            return true;
        }
    }
    ResetForLoad();
    const wxString shipped = GetResourcesFolder();
    if (!shipped.empty() && LoadAndApply(BuildTablePath(shipped, name, 0, ext), progress, cleanLog)) {
        RecoverMainFile(mainPath);
        return true;
    }
    ResetForLoad();
    return false;
}

bool BData::CopyFileKeepTimes(const wxString& source, const wxString& target, bool copy) {
    if (!wxFileExists(source)) return false;
    wxDateTime accessed, modified, created;
    wxFileName(source).GetTimes(&accessed, &modified, &created);
    const bool done = copy ? wxCopyFile(source, target, true) : wxRenameFile(source, target, true);
    if (!done || !wxFileExists(target)) return false;
    wxFileName(target).SetTimes(&accessed, &modified, &created);
    return true;
}

bool BData::RotateBackups(const wxString& dir, const wxString& backupDir, const wxString& ext, int backupCount) {
    if (!IsTable()) {
        SAssert(false, kFile, 4288, __DATE__);
        return false;
    }
    const wxString name = TableFileName();
    for (int k = backupCount; k >= 1; --k) {
        const wxString target = BuildTablePath(backupDir, name, k, ext);
        const wxString source = k == 1 ? BuildTablePath(dir, name, 0, ext) : BuildTablePath(backupDir, name, k - 1, ext);
        const bool copy = k == 1;  // the main file is copied, backups move up
        if (!wxFileExists(source)) continue;
        if (!wxFileExists(target)) {
            CopyFileKeepTimes(source, target, copy);
            continue;
        }
        const int64_t minutes = (ModifiedSeconds(source) - ModifiedSeconds(target)) / 60;
        const int minimumDays = k <= 24 ? kBackupAges[k - 1] : kBackupAges[23];
        if (minutes / 1440 >= minimumDays) CopyFileKeepTimes(source, target, copy);
    }
    return true;
}

double BData::GetFragmentPct() const {
    BData list = TxList();
    if (!IsTxLogged() || !list.IsTable()) return 0;
    const int size = TableSize();
    const int count = list.TableSize();
    if (size > 0) return count * 100.0 / size;
    return count > 0 ? 100 : 0;
}

bool BData::Defragment(const wxString& path) {
    if (!WriteTableAtomically(path, {})) {
        m_db->NoteTableChange(GetId());
        return false;
    }
    StartLogAfresh();
    return true;
}
