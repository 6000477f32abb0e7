// Reading database files: the resources, the language overlays and the options.
#include "corekit/data/BData.h"
#include "corekit/data/BStream.h"
#include "corekit/data/XmlNames.h"
#include "corekit/services/Failure.h"

// False covers an empty path, a file that can't be opened and input without a Database element.
bool BDb::LoadFromFile(const wxString& path) {
    if (path.empty()) return false;
    BStream stream;
    if (!stream.Open(path, BStream::ModeRead, BStream::FormatXml)) return false;
    return ReadDatabaseStream(stream);
}

bool BDb::ReadDatabaseStream(BStream& stream) {
    wxString name, value;
    for (;;) {
        const int token = stream.ReadToken(name, value);
        if (token == BStream::TokenEnd) return false;
        if (token == BStream::TokenOpen && name == L"Database") return ReadDatabase(stream, L"Database");
    }
}

bool BDb::ReadDatabase(BStream& stream, const wxString& rootTag) {
    if (!stream.IsOpen() || stream.GetMode() != BStream::ModeRead) {
        SAssert(false, "Corekit/BDb.cpp", 261, __DATE__);
        return false;
    }
    wxString tag, value;
    for (;;) {
        const int token = stream.ReadToken(tag, value);
        if (token == BStream::TokenEnd) return true;
        const wxString name = NameFromXmlElement(tag);
        if (token == BStream::TokenOpen) {
            auto it = m_tablesByName.find(name);
            // Content goes into tables that already exist, so root tables must be registered
            // before loading. An unknown element is not skipped whole: the loop goes on with the
            // tokens inside it.
            if (it != m_tablesByName.end()) BData(this, it->second).ReadRecordXml(stream, name);
            continue;
        }
        // The value is looked at on a token other than the opening one. Text that isn't a number,
        // or a key outside 1 to kDataHandleBase - 1, leaves the record counter as it was.
        if (name == L"_BaseKey") {
            long key = 0;
            if (value.Strip(wxString::both).ToLong(&key) && key > 0 && key < BPool::kDataHandleBase)
                SetRecordCounter(static_cast<int>(key));
            continue;
        }
        if (tag == rootTag) return true;
    }
}
