#pragma once
// Streams over memory for the record XML tests.
#include <memory>
#include <string>
#include <wx/mstream.h>

#include "corekit/data/BStream.h"

// Reads the given bytes as XML; the bytes stay alive with the object.
class XmlInput {
public:
    explicit XmlInput(std::string bytes, bool foreign = false)
        : m_bytes(std::move(bytes)), m_input(m_bytes.data(), m_bytes.size()) {
        stream.AttachInput(&m_input, BStream::FormatXml);
        stream.SetForeignXml(foreign);
    }
    BStream stream;

private:
    std::string m_bytes;
    wxMemoryInputStream m_input;
};

// What a record writes as XML, as text.
template <typename Write>
wxString WrittenXml(Write write) {
    BStream out;
    out.OpenString(BStream::FormatXml);
    write(out);
    return out.GetString();
}
