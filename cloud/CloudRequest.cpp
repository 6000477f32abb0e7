/*
 * Builds the form body of a service call and reads the reply file. The text and number readers go
 * through ReadLine, so each consumes whole lines; ReadTable hands the same buffered stream to the
 * table reader, which goes on where the last line ended. OpenReply has to succeed first: without a
 * stream the readers report nothing read.
 */
#include "cloud/CloudRequest.h"

#include <wx/buffer.h>
#include <wx/filefn.h>
#include <wx/stream.h>
#include <wx/wfstream.h>

#include "corekit/data/BCommand.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/services/Failure.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/TextUtils.h"

namespace {
constexpr size_t kReplyBuffer = 4096;
}

CloudRequest::CloudRequest(int type_, const wxString& path_) : type(type_), path(path_) {}

CloudRequest::~CloudRequest() {
    // The buffered stream reads from the file stream, so it goes first, here and in OpenReply.
    m_replyStream.reset();
    m_replyFile.reset();
    // The upload file may hold the password: it never outlives its request.
    if (!uploadPath.empty() && wxFileExists(uploadPath)) wxRemoveFile(uploadPath);
}

void CloudRequest::SetPostFields(const std::vector<wxString>& names, const std::vector<wxString>& values) {
    if (names.empty()) return;
    if (names.size() != values.size()) {
        SAssert(false, "KWCloud", 270, __DATE__);
        return;
    }
    // With an upload stream open the body stays empty, as the pairs go into the upload file.
    body.clear();
    if (!uploadStream) {
        SCurl::MakeQuery(names, values, body);
        return;
    }
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) uploadStream->PutC('&');
        UrlEncodeTextToStream(names[i], *uploadStream);
        uploadStream->PutC('=');
        UrlEncodeTextToStream(values[i], *uploadStream);
    }
}

bool CloudRequest::OpenReply() {
    m_replyStream.reset();
    m_replyFile = std::make_unique<wxFileInputStream>(replyPath);
    if (!m_replyFile->IsOk()) {
        m_replyFile.reset();
        return false;
    }
    m_replyStream = std::make_unique<wxBufferedInputStream>(*m_replyFile, kReplyBuffer);
    return true;
}

bool CloudRequest::ReadLine(wxString& out) {
    out.clear();
    if (!m_replyStream) return false;
    std::string bytes;
    // Tells an empty line, which is read as true with empty text, from the end of the reply. A
    // last line without a line feed counts too.
    bool any = false;
    for (int c = m_replyStream->GetC(); c != wxEOF && m_replyStream->LastRead() == 1; c = m_replyStream->GetC()) {
        any = true;
        if (c == '\n') break;
        if (c != '\r') bytes += static_cast<char>(c);
    }
    if (!any) return false;
    out = wxString::FromUTF8(bytes.data(), bytes.size());
    return true;
}

size_t CloudRequest::ReadRemaining(wxString& out) {
    out.clear();
    wxString line;
    while (ReadLine(line)) out += line + "\n";
    return out.length();
}

// A line "-12 kg" gives -12 and a line "kg" gives 0; the line is consumed either way.
int CloudRequest::ReadInt() {
    wxString line;
    if (!ReadLine(line)) return 0;
    long value = 0;
    size_t i = 0;
    const bool negative = !line.empty() && line[0] == '-';
    if (negative) i = 1;
    for (; i < line.length() && line[i] >= '0' && line[i] <= '9'; ++i) {
        value = value * 10 + (line[i] - '0');
        if (value > 0x7fffffff) return 0;
    }
    return static_cast<int>(negative ? -value : value);
}

double CloudRequest::ReadDouble() {
    wxString line;
    if (!ReadLine(line)) return 0;
    return ParseNumber(line, 2).value;
}

bool CloudRequest::ReadTable(BData& table) {
    if (!m_replyStream || !table.IsTable()) return false;
    BStream stream;
    stream.AttachInput(m_replyStream.get(), BStream::FormatXml);
    wxString tag;
    return table.ReadTable(stream, tag);
}

// Existing is not enough: if the handle had lost 2 records at queueing and has lost 3 now, another
// record has taken it and the test fails.
bool CloudRequest::RecordStillThere() const {
    return db && recordId && db->Exists(recordId) && db->RecordsLost(recordId) == recordLosses;
}
