#include "corekit/data/BStream.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cctype>
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <utility>
#include <wx/convauto.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/stream.h>

#include "corekit/data/BEntityTables.h"
#include "corekit/data/ByteScan.h"
#include "corekit/data/XmlNames.h"
#include "corekit/services/Failure.h"
#include "corekit/services/TextUtils.h"

namespace {
constexpr const char* kFile = "BStream";
constexpr int kMaxCodePoint = 0x10FFFF;
// A reference is '&', at most eight characters and ';'.
constexpr int kMaxReferenceChars = 9;
constexpr int kMaxCellPadding = 118;

bool InSet(const wxString& set, int c) { return set.find(static_cast<wchar_t>(c)) != wxString::npos; }

// Writes the UTF-8 form of one character (at most four bytes) and answers its length;
// characters UTF-8 cannot carry become U+FFFD.
size_t Utf8Char(uint32_t c, char* bytes) {
    if (c < 0x80) {
        bytes[0] = static_cast<char>(c);
        return 1;
    }
    if ((c >= 0xD800 && c <= 0xDFFF) || c > kMaxCodePoint) c = 0xFFFD;
    size_t n = 0;
    if (c < 0x800) {
        bytes[n++] = static_cast<char>(0xC0 | (c >> 6));
    } else if (c < 0x10000) {
        bytes[n++] = static_cast<char>(0xE0 | (c >> 12));
        bytes[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    } else {
        bytes[n++] = static_cast<char>(0xF0 | (c >> 18));
        bytes[n++] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        bytes[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    bytes[n++] = static_cast<char>(0x80 | (c & 0x3F));
    return n;
}

void AppendUtf8Char(uint32_t c, std::string& out) {
    char bytes[4];
    out.append(bytes, Utf8Char(c, bytes));
}

void AppendUtf8(const wxString& text, std::string& out) {
    const wchar_t* chars = text.wc_str();
    for (size_t i = 0, n = text.length(); i < n; ++i) AppendUtf8Char(static_cast<uint32_t>(chars[i]), out);
}

// Characters that XML and HTML text carry as they are.
constexpr std::array<bool, 128> kPlainChars = [] {
    std::array<bool, 128> plain{};
    for (int c = 0; c < 128; ++c) plain[c] = c != '"' && c != '&' && c != '\'' && c != '<' && c != '>' && c != '\r' && c != '\n';
    return plain;
}();
bool IsPlain(int c) { return c >= 0 && c < 128 && kPlainChars[c]; }

void AppendChar(wxString& out, int c) { out.append(1, static_cast<wchar_t>(c)); }

// "&#x...;": the character of the hexadecimal code, or -1.
int DecodeHexReference(std::wstring_view entity) {
    if (entity.size() <= 4 || (entity[2] != L'x' && entity[2] != L'X')) return -1;
    int code = 0;
    for (size_t i = 3; i + 1 < entity.size(); ++i) {
        const wchar_t c = entity[i];
        const int digit = c >= L'0' && c <= L'9'   ? c - L'0'
                          : c >= L'a' && c <= L'f' ? c - L'a' + 10
                          : c >= L'A' && c <= L'F' ? c - L'A' + 10
                                                   : -1;
        if (digit < 0) return -1;
        code = code * 16 + digit;
        if (code > kMaxCodePoint) return -1;
    }
    return code;
}

// XML's own five characters, the references most texts hold, told without the table; -1 for others.
int XmlCharReference(std::wstring_view entity) {
    if (entity == L"&amp;") return '&';
    if (entity == L"&lt;") return '<';
    if (entity == L"&gt;") return '>';
    if (entity == L"&quot;") return '"';
    if (entity == L"&apos;") return '\'';
    return -1;
}

// The character a complete reference ("&...;") stands for, or -1 when it stays text. Other
// programs' XML (withHex) also writes codes in hexadecimal.
int DecodeReference(std::wstring_view entity, bool withHex = false) {
    if (const int code = XmlCharReference(entity); code >= 0) return code;
    const BTransToCharMap& names = TransToCharMap();
    if (auto it = names.find(entity); it != names.end()) return it->second;
    if (entity.size() <= 3 || entity.substr(0, 2) != L"&#" || entity.back() != L';') return -1;
    if (withHex && (entity[2] == L'x' || entity[2] == L'X')) return DecodeHexReference(entity);
    int code = 0;
    size_t digits = 0;
    for (size_t i = 2; i < entity.size() && entity[i] >= L'0' && entity[i] <= L'9'; ++i, ++digits) {
        code = code * 10 + (entity[i] - L'0');
        if (code > kMaxCodePoint) return -1;  // no such character; also keeps the sum from overflowing
    }
    return digits > 0 ? code : -1;
}

wxString StripOneQuote(const wxString& piece) {
    size_t begin = !piece.empty() && piece[0] == '"' ? 1 : 0;
    size_t end = piece.length();
    if (end > begin && piece[end - 1] == '"') --end;
    return piece.substr(begin, end - begin);
}
}  // namespace

BStream::~BStream() {
    if (m_open) Close();
}

bool BStream::Open(const wxString& path, int mode, int format) {
    if (m_open) Close();
    m_mode = mode;
    m_format = format;
    if (!path.empty()) m_path = path;
    m_kind = KindFile;
    m_writeFailed = false;
    m_notHandedOn = 0;
    m_pending.clear();
    const bool binary = format == FormatBytes;
    const char* how = nullptr;
    switch (mode) {
        case ModeRead:
            if (!wxFileExists(m_path)) return false;
            how = binary ? "rb" : "r";
            break;
        case ModeWrite: how = binary ? "wb" : "w"; break;
        case ModeAppend: how = binary ? "ab" : "a"; break;
        default: return false;
    }
    {
        wxLogNull quiet;  // failure is told by the result alone
        if (!m_file.Open(m_path, how)) return false;
    }
    m_open = true;
    if (mode == ModeRead) {
        m_fileLength = m_file.Length();
        ResetBuffer();
        if (m_fileLength > kBufferSize) {
            if (!m_readAhead) m_readAhead = std::make_unique_for_overwrite<char[]>(kReadAhead);
            std::setvbuf(m_file.fp(), m_readAhead.get(), _IOFBF, kReadAhead);
        }
    }
    return true;
}

void BStream::OpenString(int format) {
    if (m_open) Close();
    m_kind = KindString;
    m_mode = ModeWrite;
    m_format = format;
    m_text.clear();
    m_open = true;
}

void BStream::AttachInput(wxInputStream* input, int format) {
    if (m_open) Close();
    m_kind = KindInput;
    m_mode = ModeRead;
    m_format = format;
    m_input = input;
    ResetBuffer();
    m_open = input != nullptr;
}

void BStream::AttachOutput(wxOutputStream* output, int format, bool urlEncode) {
    if (m_open) Close();
    m_kind = KindOutput;
    m_mode = ModeWrite;
    m_format = format;
    m_output = output;
    m_urlEncode = urlEncode;
    m_writeFailed = false;
    m_open = output != nullptr;
}

void BStream::Close() {
    if (!m_open) {
        SAssert(false, kFile, 647, __DATE__);
        return;
    }
    if (m_kind == KindFile) {
        Flush();
        wxLogNull quiet;  // a failed close of written output is told by WriteFailed
        if (!m_file.Close() && IsWriting()) m_writeFailed = true;
    }
    m_input = nullptr;
    m_output = nullptr;
    m_urlEncode = false;
    m_open = false;
    m_length = 0;
    m_position = 0;
}

void BStream::ResetBuffer() {
    // A fresh pass over new input: an end met by an earlier file must not cut this one short.
    m_length = 0;
    m_position = 0;
    m_endOfInput = false;
    m_lastPercent = 0;
    m_bufferOffset = 0;
    m_encodingDecided = false;
}

void BStream::SetProgress(ProgressReporter reporter) {
    m_progress = std::move(reporter);
    m_lastPercent = 0;
}

void BStream::UpdateProgress(int64_t position, int64_t total) {
    if (!m_progress) return;
    const int percent = total == 0 ? 100 : static_cast<int>(position * 100 / total);
    if (percent == m_lastPercent) return;
    m_lastPercent = percent;
    m_progress(percent);
}

// ---- Writing ----

void BStream::WriteBytes(const void* data, size_t length) {
    if (!IsWriting()) {
        SAssert(false, kFile, 561, __DATE__);
        return;
    }
    const auto* bytes = static_cast<const unsigned char*>(data);
    switch (m_kind) {
        case KindFile:
            m_pending.append(reinterpret_cast<const char*>(bytes), length);
            WriteIfFull();
            break;
        case KindString:
            for (size_t i = 0; i < length; ++i) AppendChar(m_text, bytes[i]);
            break;
        case KindOutput:
            if (m_urlEncode)
                UrlEncodeToStream(bytes, length, *m_output);
            else
                m_output->Write(bytes, length);
            if (!m_output->IsOk()) m_writeFailed = true;
            break;
        default: break;
    }
}

// Written bytes are collected and handed to the file a chunk at a time.
void BStream::WriteIfFull() {
    if (m_pending.size() >= kWriteChunk) WritePending();
}

// A file takes written text straight into its pending bytes; other outputs take it as bytes.
bool BStream::WritesToFile() const { return m_kind == KindFile && IsWriting(); }

void BStream::WriteAscii(const char* text) {
    if (!WritesToFile()) {
        WriteBytes(text, std::strlen(text));
        return;
    }
    m_pending.append(text);
    WriteIfFull();
}

void BStream::WriteText(const wxString& text) {
    if (m_kind == KindString && IsWriting()) {
        m_text += text;
        return;
    }
    if (WritesToFile()) {
        AppendUtf8(text, m_pending);
        WriteIfFull();
        return;
    }
    m_utf8.clear();
    AppendUtf8(text, m_utf8);
    WriteBytes(m_utf8.data(), m_utf8.size());
}

// The reference that stands for c in escaped text, or an empty view when c is written as itself.
std::string_view BStream::ReferenceFor(int c, char (&buffer)[16]) const {
    const bool escaped = c == '"' || c == '&' || c == '\'' || c == '<' || c == '>' || c >= 160;
    if (!escaped) return {};
    if (!(IsWriting() && m_foreignXml)) {
        // Most escaped characters are Latin-1: their references come from a table made once.
        static const auto latin1 = [] {
            std::array<std::string, 256> made;
            for (const auto& [code, name] : CharToTransMap())
                if (code < 256) made[code] = std::string(name.begin(), name.end());
            return made;
        }();
        if (c < 256 && !latin1[c].empty()) return latin1[c];
        const BCharToTransMap& names = CharToTransMap();
        if (auto it = names.find(c); it != names.end()) {
            const std::wstring_view name = it->second;  // entity names are ASCII
            const size_t n = std::min(name.size(), sizeof buffer);
            for (size_t i = 0; i < n; ++i) buffer[i] = static_cast<char>(name[i]);
            return {buffer, n};
        }
    }
    const int n = std::snprintf(buffer, sizeof buffer, "&#%d;", c);
    return {buffer, static_cast<size_t>(n)};
}

void BStream::EncodeChar(int c, wxString& out) const {
    c = FromCp1252(c);
    char buffer[16];
    const std::string_view reference = ReferenceFor(c, buffer);
    if (reference.empty())
        AppendChar(out, c);
    else
        out.append(reference.data(), reference.size());
}

// The UTF-8 bytes of Escape(text) for XML and HTML, appended without building the text first.
// They are gathered in a small buffer and appended a piece at a time, not a byte at a time.
void BStream::AppendEscapedUtf8(const wchar_t* chars, size_t length, std::string& out) const {
    constexpr size_t kLongest = 16;  // a reference, a line break or a UTF-8 character
    char piece[512];
    size_t used = 0;
    for (size_t i = 0; i < length; ++i) {
        if (used > sizeof piece - kLongest) {
            out.append(piece, used);
            used = 0;
        }
        const int c = chars[i];
        if (IsPlain(c)) {
            piece[used++] = static_cast<char>(c);
            continue;
        }
        if (c == '\r') continue;
        std::string_view bytes;
        char buffer[16];
        if (c == '\n') {
            bytes = m_format == FormatHtml ? "<br>" : "\n";
        } else {
            const int mapped = FromCp1252(c);
            bytes = ReferenceFor(mapped, buffer);
            if (bytes.empty()) bytes = {buffer, Utf8Char(static_cast<uint32_t>(mapped), buffer)};
        }
        std::memcpy(piece + used, bytes.data(), bytes.size());
        used += bytes.size();
    }
    out.append(piece, used);
}

void BStream::EscapeString(const wxString& in, wxString& out) const {
    out.clear();
    const wchar_t* chars = in.wc_str();
    for (size_t i = 0, n = in.length(); i < n; ++i) EncodeChar(chars[i], out);
}

const wxString& BStream::Escape(const wxString& text) {
    static wxString escaped;
    escaped.clear();
    const wchar_t* chars = text.wc_str();
    const size_t n = text.length();
    switch (m_format) {
        case FormatHtml:
        case FormatXml:
            for (size_t i = 0; i < n; ++i) {
                size_t run = i;
                while (run < n && IsPlain(chars[run])) ++run;
                if (run > i) {
                    escaped.append(chars + i, run - i);
                    if (run == n) break;
                    i = run;
                }
                const int c = chars[i];
                if (c == '\r') continue;
                if (c == '\n')
                    escaped.append(m_format == FormatHtml ? L"<br>" : L"\n");
                else
                    EncodeChar(c, escaped);
            }
            break;
        case FormatText:
            for (size_t i = 0; i < n; ++i) {
                const int mapped = ToCp1252(chars[i]);
                if (mapped <= 256)
                    AppendChar(escaped, mapped);
                else
                    EncodeChar(chars[i], escaped);
            }
            break;
        default: escaped.append(chars, n); break;
    }
    return escaped;
}

void BStream::WriteEscaped(const wxString& text) { WriteEscaped(text.wc_str(), text.length()); }

void BStream::WriteEscaped(const wchar_t* chars, size_t length) {
    if (m_raw) {
        m_utf8.clear();
        for (size_t i = 0; i < length; ++i) AppendUtf8Char(static_cast<uint32_t>(chars[i]), m_utf8);
        WriteBytes(m_utf8.data(), m_utf8.size());
        return;
    }
    if (WritesToFile() && (m_format == FormatXml || m_format == FormatHtml)) {
        AppendEscapedUtf8(chars, length, m_pending);
        WriteIfFull();
        return;
    }
    WriteText(Escape(wxString(chars, length)));
}

void BStream::OpenTag(const wxString& tag) {
    WriteAscii("<");
    WriteText(tag);
    WriteAscii(">");
}

void BStream::CloseTag(const wxString& tag) {
    WriteAscii("</");
    WriteText(tag);
    WriteAscii(">\n");
}

void BStream::WriteElement(const wxString& tag, const wxString& value) {
    if (tag.empty()) return;
    OpenTag(tag);
    WriteEscaped(value);
    CloseTag(tag);
}

void BStream::WriteInt(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%d,", n);
    WriteAscii(text);
}

void BStream::WritePending() {
    if (std::fwrite(m_pending.data(), 1, m_pending.size(), m_file.fp()) != m_pending.size()) m_writeFailed = true;
    m_notHandedOn += m_pending.size();
    m_pending.clear();
    if (m_earlyWriteback && m_notHandedOn >= kWritebackStep) StartWriteback();
}

// Only starts the disk's writing; a failure of the disk is left to the sync that follows.
void BStream::StartWriteback() {
    m_notHandedOn = 0;
#ifdef SYNC_FILE_RANGE_WRITE
    if (std::fflush(m_file.fp()) != 0) {
        m_writeFailed = true;
        return;
    }
    ::sync_file_range(::fileno(m_file.fp()), 0, 0, SYNC_FILE_RANGE_WRITE);
#endif
}

void BStream::Flush() {
    if (m_kind != KindFile || !IsWriting()) return;
    WritePending();
    if (std::fflush(m_file.fp()) != 0) m_writeFailed = true;
}

void BStream::BeginTable(const wxString& caption) {
    if (m_format != FormatHtml) return;
    WriteAscii("<table class=\"KettlewiseTable\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">\n");
    if (caption.empty()) return;
    WriteAscii("<caption>");
    WriteEscaped(caption);
    WriteAscii("</caption>\n");
}

void BStream::BeginRow() {
    if (m_format == FormatHtml) WriteAscii("<tr>\n");
}

void BStream::WriteCell(const wxString& text, int width, int align) {
    if (m_format == FormatHtml) {
        WriteAscii(align == 1 ? "<td align=\"right\">\n" : "<td align=\"left\">\n");
        WriteEscaped(text);
        WriteAscii("</td>\n");
        return;
    }
    if (m_format != FormatText) return;
    const int length = static_cast<int>(text.length());
    if (width <= 0) {
        WriteEscaped(text);
    } else if (length >= width) {
        WriteEscaped(text.Left(width));
    } else {
        static const std::string blanks(kMaxCellPadding, ' ');
        const int padding = std::min(width - length, kMaxCellPadding);
        if (align == 1) WriteBytes(blanks.data(), padding);
        WriteEscaped(text);
        if (align != 1) WriteBytes(blanks.data(), padding);
    }
    WriteAscii(" ");
}

void BStream::EndRow() {
    if (m_format == FormatHtml)
        WriteAscii("</tr>\n");
    else if (m_format == FormatText)
        WriteAscii("\n");
}

void BStream::EndTable() {
    if (m_format == FormatHtml) WriteAscii("</table>\n");
}

// ---- Reading ----

size_t BStream::ReadInput(unsigned char* into, size_t count) {
    if (m_kind == KindFile) return std::fread(into, 1, count, m_file.fp());
    if (m_kind != KindInput) return 0;
    m_input->Read(into, count);
    return m_input->LastRead();
}

bool BStream::Fill() {
    if (m_endOfInput || !IsReading()) return false;
    m_bufferOffset += m_length;
    const size_t count = ReadInput(m_buffer, kBufferSize);
    m_length = static_cast<int>(count);
    m_position = 0;
    if (count < static_cast<size_t>(kBufferSize)) m_endOfInput = true;
    // Asking the file where it stands costs a call into the system: only for a progress shown.
    if (m_kind == KindFile && m_progress) UpdateProgress(m_file.Tell(), m_fileLength);
    return count > 0;
}

// Makes the next count bytes (fewer at the end of input) stand in the buffer together, moving
// what is left to its front and reading on.
bool BStream::EnsureAhead(int count) {
    if (m_length - m_position >= count) return true;
    if (m_endOfInput || !IsReading()) return false;
    m_bufferOffset += m_position;
    std::memmove(m_buffer, m_buffer + m_position, static_cast<size_t>(m_length - m_position));
    m_length -= m_position;
    m_position = 0;
    const size_t wanted = static_cast<size_t>(kBufferSize - m_length);
    const size_t count2 = ReadInput(m_buffer + m_length, wanted);
    m_length += static_cast<int>(count2);
    if (count2 < wanted) m_endOfInput = true;
    return m_length >= count;
}

// The encoding of other programs' XML, from a byte-order mark or the declaration's
// encoding="..."; anything but the ISO-8859-1 family is read as UTF-8.
void BStream::DecideEncoding() {
    m_encodingDecided = true;
    m_latin1 = false;
    EnsureAhead(kBufferSize);
    const std::string_view head(reinterpret_cast<const char*>(m_buffer + m_position),
                                static_cast<size_t>(m_length - m_position));
    if (head.substr(0, 3) == "\xEF\xBB\xBF") {
        m_position += 3;
        return;
    }
    const size_t start = head.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos || head.substr(start, 5) != "<?xml") return;
    const std::string_view declaration = head.substr(start, head.find("?>", start) - start);
    const size_t key = declaration.find("encoding");
    if (key == std::string_view::npos) return;
    const size_t open = declaration.find_first_of("\"'", key);
    if (open == std::string_view::npos) return;
    const size_t close = declaration.find(declaration[open], open + 1);
    if (close == std::string_view::npos) return;
    std::string name(declaration.substr(open + 1, close - open - 1));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const char* const kLatin1Names[] = {"iso-8859-1", "iso8859-1", "iso_8859-1", "latin1", "latin-1",
                                               "l1", "windows-1252", "cp1252", "iso-8859-15", "latin-9"};
    for (const char* latin : kLatin1Names)
        if (name == latin) m_latin1 = true;
}

// A byte of 128 or more in foreign XML: the character of the UTF-8 sequence it starts, or, when
// the bytes are no UTF-8, the byte alone as ISO-8859-1 (Windows-1252 in 128-159).
int BStream::DecodeUtf8(int lead) {
    int more = 0;
    int code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        code = lead & 0x07;
    } else {
        return FromCp1252(lead);
    }
    if (!EnsureAhead(more)) return FromCp1252(lead);
    for (int i = 0; i < more; ++i) {
        const int next = m_buffer[m_position + i];
        if ((next & 0xC0) != 0x80) return FromCp1252(lead);
        code = (code << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and codes past the last character are no UTF-8.
    static constexpr int kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (code < kLeast[more] || (code >= 0xD800 && code <= 0xDFFF) || code > kMaxCodePoint) return FromCp1252(lead);
    m_position += more;
    return code;
}

int BStream::SkipChars(const wxString& set) {
    int c = GetChar();
    while (c != kEndOfInput && InSet(set, c)) c = GetChar();
    return c;
}

// Collects a reference after its '&'. Answers 0 when a ';' completed it (the decoded character,
// or the reference itself when unknown, is appended to out); otherwise the '&' and what was
// collected go to out as text and the character that ended the collection is answered.
template <typename Text>
int BStream::CollectReference(Text& out, bool lineEndsReference) {
    wchar_t reference[kMaxReferenceChars + 1];
    int length = 0;
    reference[length++] = '&';
    for (int i = 1;; ++i) {
        const int c = GetChar();
        if (c == ';') {
            reference[length++] = ';';
            const int code = DecodeReference(std::wstring_view(reference, length), m_foreignXml);
            if (code >= 0)
                out.append(1, static_cast<wchar_t>(code));
            else
                out.append(reference, length);
            return 0;
        }
        const bool ends = c == ' ' || c == '<' || c == kEndOfInput || i == kMaxReferenceChars ||
                          (lineEndsReference && (c == '\n' || c == '\r'));
        if (ends) {
            out.append(reference, length);
            return c;
        }
        reference[length++] = static_cast<wchar_t>(c);
    }
}

// One of XML's own references ("&amp;", "&lt;", "&gt;", "&quot;", "&apos;") lying whole in the
// buffer after its '&', read at once: its character, or 0 (nothing read). Any other reference
// takes CollectReference's way, which decodes these five the same.
int BStream::XmlReferenceAhead() {
    static constexpr std::pair<std::string_view, int> kReferences[] = {
        {"amp;", '&'}, {"lt;", '<'}, {"gt;", '>'}, {"quot;", '"'}, {"apos;", '\''}};
    const std::string_view ahead(reinterpret_cast<const char*>(m_buffer + m_position),
                                 static_cast<size_t>(m_length - m_position));
    for (const auto& [name, code] : kReferences) {
        if (ahead.starts_with(name)) {
            m_position += static_cast<int>(name.size());
            return code;
        }
    }
    return 0;
}

// Takes the bytes from the reading position up to the first one that ends the run (find
// answers where), or to the end of the buffer, whichever comes first: the common bytes are taken
// a run at a time, not one by one.
std::string_view BStream::TakeRun(RunEnd find) {
    const unsigned char* begin = m_buffer + m_position;
    const unsigned char* at = find(begin, m_buffer + m_length);
    m_position += static_cast<int>(at - begin);
    return {reinterpret_cast<const char*>(begin), static_cast<size_t>(at - begin)};
}

// Reads a tag after its '<'. Answers the token, or 0 when the tag produces nothing.
int BStream::ReadTag() {
    if (const int token = ReadPlainTag(m_buffer + m_position)) return token;
    m_tagName.clear();
    int c = GetChar();
    while (c == ' ' || c == '\t' || c == '\r' || c == '\n') c = GetChar();
    const bool closing = c == '/';
    if (closing) c = GetChar();
    bool empty = false;
    while (c != ' ' && c != '\t' && c != '\n' && c != '>' && c != kEndOfInput) {
        if (c == '/') {
            empty = true;
            break;
        }
        m_tagName += static_cast<char>(c);
        m_tagName.append(TakeRun(byte_scan::FindNameEnd));
        c = GetChar();
    }
    // Attributes are never read; a '/' anywhere in them marks the tag empty.
    while (c != '>' && c != kEndOfInput) {
        c = GetChar();
        if (c == '/') empty = true;
    }
    if (!empty && !m_tagName.empty() && (closing || (m_tagName[0] != '?' && m_tagName[0] != '!'))) {
        m_tagNameRead = m_tagName;
        return closing ? TokenClose : TokenOpen;
    }
    return 0;  // a skipped tag leaves no name behind
}

bool BStream::SkipElement() {
    for (int depth = 1; depth > 0;) {
        const int token = ReadToken();
        if (token == TokenEnd) return false;
        depth += token == TokenOpen ? 1 : (token == TokenClose ? -1 : 0);
    }
    return true;
}

int BStream::ReadToken(wxString& name, wxString& value) {
    const int token = ReadToken();
    name = TagNameText(m_tagNameRead);
    value.assign(TokenText().data(), TokenText().size());
    return token;
}

// Text in pieces: references, carriage returns, decoded bytes, the buffer's end, or a tag that is
// more than a name.
int BStream::ReadTokenInPieces() {
    const bool decodeUtf8 = m_foreignXml && !m_latin1;
    for (;;) {
        m_tokenText.AppendBytes(TakeRun(byte_scan::FindTextEnd));
        const int c = GetChar();
        switch (c) {
            case '\r': break;
            case '&': {
                if (const int code = XmlReferenceAhead()) {
                    m_tokenText.append(1, static_cast<wchar_t>(code));
                    break;
                }
                const int ended = CollectReference(m_tokenText, false);
                if (ended == kEndOfInput) return TokenEnd;
                if (ended != 0) m_tokenText.append(1, static_cast<wchar_t>(ended));
                break;
            }
            case '<': {
                const int token = ReadTag();
                if (token != 0) return token;
                break;
            }
            case kEndOfInput: return TokenEnd;
            default:
                m_tokenText.append(1, static_cast<wchar_t>(c >= 0x80 && decodeUtf8 ? DecodeUtf8(c) : FromCp1252(c)));
                break;
        }
    }
}

bool BStream::ReadLine(wxString& out, bool decode) {
    out.clear();
    for (;;) {
        int c = GetChar();
        if (decode && c == '&') {
            c = CollectReference(out, true);
            if (c == 0) continue;
        }
        if (c == kEndOfInput || c == '\n') break;
        if (c != '\r') AppendChar(out, c);
    }
    return !out.empty();
}

bool BStream::ReadCsvLine(std::vector<wxString>& values) {
    wxString line;
    if (!ReadLine(line, true)) return false;
    values.clear();
    // A field that starts with a double quote keeps its commas up to the quote that closes it
    // (one followed by a separator or the line's end); empty fields keep their column.
    const auto isSeparator = [](wchar_t c) { return c == ',' || c == '\r' || c == '\n'; };
    wxString piece;
    bool quoted = false;
    const wchar_t* chars = line.wc_str();
    for (size_t i = 0, n = line.length(); i < n; ++i) {
        const wchar_t c = chars[i];
        if (c == '"') {
            if (piece.empty())
                quoted = true;
            else if (quoted && (i + 1 == n || isSeparator(chars[i + 1])))
                quoted = false;
        }
        if (!quoted && isSeparator(c)) {
            values.push_back(StripOneQuote(piece));
            piece.clear();
        } else {
            piece.append(1, c);
        }
    }
    values.push_back(StripOneQuote(piece));
    while (!values.empty() && values.back().empty()) values.pop_back();
    return true;
}

bool BStream::ReadInt(int& out, const wxString& delimiters) {
    int c = SkipChars(delimiters);
    if (c == kEndOfInput) return false;
    // Only the leading digits count; the value saturates at the int range.
    constexpr int64_t kLimit = 2147483648LL;
    int64_t magnitude = 0;
    bool negative = false;
    bool inNumber = true;
    for (int index = 0; c != kEndOfInput && !InSet(delimiters, c); ++index, c = GetChar()) {
        if (!inNumber) continue;
        if (index == 0 && (c == '-' || c == '+'))
            negative = c == '-';
        else if (c >= '0' && c <= '9')
            magnitude = std::min(magnitude * 10 + (c - '0'), kLimit);
        else
            inNumber = false;
    }
    const int64_t value = negative ? -magnitude : std::min(magnitude, kLimit - 1);
    out = static_cast<int>(value);
    return true;
}

size_t BStream::Read(void* buffer, size_t length) {
    if (!buffer || !IsReading()) {
        SAssert(false, kFile, 717, __DATE__);
        return 0;
    }
    auto* target = static_cast<unsigned char*>(buffer);
    size_t copied = 0;
    while (copied < length) {
        if (m_position >= m_length && !Fill()) break;
        const size_t count = std::min(length - copied, static_cast<size_t>(m_length - m_position));
        std::memcpy(target + copied, m_buffer + m_position, count);
        m_position += static_cast<int>(count);
        copied += count;
    }
    return copied;
}

bool BStream::ReadAll(wxString& out) {
    if (!IsReading()) return false;
    std::string bytes;
    do {
        bytes.append(reinterpret_cast<const char*>(m_buffer) + m_position, m_length - m_position);
        m_position = m_length;
    } while (Fill());
    if (m_kind == KindInput) {
        out = wxString::FromUTF8(bytes.data(), bytes.size());
        // Text that is not UTF-8 converts to nothing: say so rather than hand back an empty text.
        return bytes.empty() || !out.empty();
    }
    out = wxString(bytes.data(), wxConvAuto(), bytes.size());
    return true;
}

bool BStream::Rewind() {
    if (m_kind != KindFile || !IsReading()) return false;
    if (std::fseek(m_file.fp(), 0, SEEK_SET) != 0) return false;
    ResetBuffer();
    return true;
}

wxString BStream::DecodeEntity(const wxString& entity) {
    const int code = DecodeReference(std::wstring_view(entity.wc_str(), entity.length()));
    return code >= 0 ? wxString(1, static_cast<wchar_t>(code)) : entity;
}

wxString BStream::DecodeEntities(const wxString& text) {
    wxString decoded;
    const wchar_t* chars = text.wc_str();
    const size_t n = text.length();
    for (size_t i = 0; i < n;) {
        if (chars[i] != '&') {
            decoded.append(1, chars[i++]);
            continue;
        }
        size_t end = i + 1;
        while (end < n) {
            const wchar_t c = chars[end++];
            if (c == ';' || c == '\n' || c == '<' || c == ' ' || c == 0) break;
        }
        const std::wstring_view reference(chars + i, end - i);
        const int code = reference.back() == ';' ? DecodeReference(reference) : -1;
        if (code >= 0)
            decoded.append(1, static_cast<wchar_t>(code));
        else
            decoded.append(reference.data(), reference.size());
        i = end;
    }
    return decoded;
}
