#include "exchange/BeerXmlReader.h"

#include <algorithm>
#include <map>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/Failure.h"
#include "exchange/BeerXmlGroups.h"

namespace {
constexpr const char* kFile = "exchange/BeerXmlReader.cpp";
constexpr const char* kCannotOpen = "The file cannot be opened.";
// Far deeper than any record nests; the open elements' names are kept up to here only, so that
// a hostile file cannot make the check hold a name for each of millions of open tags.
constexpr size_t kMaxOpenElements = 100000;

// The line (from 1) of a byte position of the file.
int64_t LineAt(const wxString& path, int64_t position) {
    wxFFile file(path, "rb");
    if (!file.IsOpened()) return 0;
    int64_t line = 1;
    char buffer[1 << 16];
    for (int64_t left = position; left > 0;) {
        const size_t count = file.Read(buffer, static_cast<size_t>(std::min<int64_t>(left, sizeof buffer)));
        if (count == 0) break;
        for (size_t i = 0; i < count; ++i) line += buffer[i] == '\n';
        left -= static_cast<int64_t>(count);
    }
    return line;
}

bool IsGroupedType(int recordType) { return GroupElementOfType(recordType) != nullptr; }

class Reader {
public:
    Reader(BData& folder, const wxString& path) : m_first(folder), m_path(path) {}

    BeerXmlRead Run(const BStream::ProgressReporter& progress, int64_t maxBytes) {
        m_firstType = m_first.GetInt(Fid::TableType);
        if (!wxFileExists(m_path) || !m_stream.Open(m_path, BStream::ModeRead, BStream::FormatXml))
            return Refuse(kCannotOpen);
        if (wxFileName::GetSize(m_path).GetValue() > static_cast<wxULongLong_t>(maxBytes))
            return Refuse(wxString::Format("The file is larger than %lld MB.", static_cast<long long>(maxBytes >> 20)));
        if (!CloseTagsMatch()) return Undo();
        if (progress) m_stream.SetProgress(progress);
        m_stream.SetForeignXml(true);
        if (!ReadTopLevel()) return Undo();
        int records = 0;
        for (const BData& folder : m_folders) records += folder.TableSize();
        if (records == 0) {
            m_reason = "The file holds no BeerXML record.";
            return Undo();
        }
        BeerXmlRead result;
        result.ok = true;
        result.records = records;
        for (size_t i = 1; i < m_folders.size(); ++i) result.moreFolders.push_back(m_folders[i].GetId());
        return result;
    }

private:
    // The record readers pass over close tags they do not expect, so a file that is not
    // well-formed is found before anything is read: every close tag must close the innermost
    // element open. A file that ends inside an element is left to the reading, which names the
    // element it was reading.
    bool CloseTagsMatch() {
        BStream stream;
        if (!stream.Open(m_path, BStream::ModeRead, BStream::FormatXml)) {
            m_reason = kCannotOpen;
            return false;
        }
        stream.SetForeignXml(true);
        std::vector<wxString> open;
        wxString name, value;
        for (;;) {
            const int token = stream.ReadToken(name, value);
            if (token == BStream::TokenEnd) return true;
            if (token == BStream::TokenOpen) {
                if (open.size() == kMaxOpenElements) return Malformed(stream, "elements nested too deep");
                open.push_back(name);
            } else if (open.empty()) {
                return Malformed(stream, "</" + name + "> closes no open element");
            } else if (name != open.back()) {
                return Malformed(stream, "</" + name + "> inside <" + open.back() + ">");
            } else {
                open.pop_back();
            }
        }
    }

    bool ReadTopLevel() {
        wxString name, value;
        for (;;) {
            const int token = m_stream.ReadToken(name, value);
            if (token == BStream::TokenEnd) return true;
            if (token != BStream::TokenOpen) continue;  // none: the close tags were checked before
            if (TypeOfGroupElement(name)) {
                if (!ReadSet(name)) return false;
            } else if (BSchema* type = LooseRecordType(name)) {
                if (!ReadLooseRecord(type, name, 0)) return false;
            } else if (!ReadContainer(name)) {
                return false;
            }
        }
    }

    // A root that is no record set: its sets are read as sets, its records by type, and
    // anything else is passed over whole.
    bool ReadContainer(const wxString& container) {
        const int key = IsGroupElementInOtherLetters(container) ? m_firstType : 0;
        wxString name, value;
        for (;;) {
            const int token = m_stream.ReadToken(name, value);
            if (token == BStream::TokenEnd) return CutShort(container);
            if (token == BStream::TokenClose) return true;  // its own: the close tags were checked before
            if (TypeOfGroupElement(name)) {
                if (!ReadSet(name)) return false;
            } else if (BSchema* type = LooseRecordType(name)) {
                if (!ReadLooseRecord(type, name, key)) return false;
            } else if (!m_stream.SkipElement()) {
                return CutShort(name);
            }
        }
    }

    bool ReadSet(const wxString& group) {
        BData folder = NextFolder();
        bool closed = false;
        folder.ReadRecordXml(m_stream, group, closed);
        if (!closed) return CutShort(group);
        folder.SetInt(Fid::TableType, TypeOfGroupElement(group));
        return true;
    }

    // A record outside a set goes to the folder of its type (key 0), or with a set element in
    // other letters, to one folder that keeps the opened file's Type (key: that Type).
    bool ReadLooseRecord(BSchema* type, const wxString& element, int key) {
        const int folderKey = key != 0 ? -1 : type->GetId();
        auto found = m_looseFolders.find(folderKey);
        BData folder;
        if (found != m_looseFolders.end()) {
            folder = BData(m_first.GetDb(), found->second);
        } else {
            folder = NextFolder();
            if (key == 0) folder.SetInt(Fid::TableType, type->GetId());
            m_looseFolders[folderKey] = folder.GetId();
        }
        BDb* db = m_first.GetDb();
        BData item(db, db->NewRecord(type));
        bool closed = false;
        item.ReadRecordXml(m_stream, element, closed);
        if (type->afterReadHook) type->afterReadHook(item);
        folder.TableAppend(item.GetId());
        return closed || CutShort(element);
    }

    BSchema* LooseRecordType(const wxString& element) const {
        BSchema* type = m_first.GetDb()->FindSchemaByName(element);
        return type && IsGroupedType(type->GetId()) ? type : nullptr;
    }

    // The given folder first, then new folders like it.
    BData NextFolder() {
        if (m_folders.empty()) {
            m_folders.push_back(m_first);
            return m_first;
        }
        BDb* db = m_first.GetDb();
        BData folder(db, db->NewTable(m_first.GetInt(Fid::TID), m_firstType, m_first.TGetName().wc_str(), true, 16));
        m_folders.push_back(folder);
        return folder;
    }

    bool CutShort(const wxString& element) {
        m_reason = wxString::Format("The file ends inside <%s> (line %lld).", element,
                                    static_cast<long long>(LineAt(m_path, m_stream.BytesRead())));
        return false;
    }

    bool Malformed(const BStream& stream, const wxString& what) {
        m_reason = wxString::Format("Line %lld: %s.", static_cast<long long>(LineAt(m_path, stream.BytesRead())), what);
        return false;
    }

    BeerXmlRead Refuse(const wxString& reason) {
        m_reason = reason;
        return Undo();
    }

    // Nothing of a refused file stays: the given folder is emptied and gets its Type back.
    BeerXmlRead Undo() {
        for (size_t i = 1; i < m_folders.size(); ++i) m_folders[i].Delete();
        if (m_first.IsTable()) {
            m_first.ClearTable(false);
            m_first.FreeVarField(Fid::Data);  // the item list the read made
            m_first.SetInt(Fid::TableType, m_firstType);
        }
        BeerXmlRead result;
        result.reason = m_reason;
        return result;
    }

    BData& m_first;
    const wxString m_path;
    BStream m_stream;
    int m_firstType = 0;
    std::vector<BData> m_folders;
    std::map<int, int> m_looseFolders;  // folder key -> folder handle
    wxString m_reason;
};
}  // namespace

BeerXmlRead ReadBeerXml(BData& folder, const wxString& path, const BStream::ProgressReporter& progress,
                        int64_t maxBytes) {
    if (!folder.IsTable()) {
        SAssert(false, kFile, __LINE__, __DATE__);
        return {};
    }
    return Reader(folder, path).Run(progress, maxBytes);
}
