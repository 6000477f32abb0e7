#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <wx/ffile.h>
#include <wx/string.h>

#include "corekit/data/BObject.h"
#include "corekit/data/ByteScan.h"
#include "corekit/data/TextBuffer.h"

class wxInputStream;
class wxOutputStream;

// The one text stream of the record store: writes text, HTML and XML with the store's own
// escaping, and reads XML as a flat run of open tags, close tags and text, byte by byte from
// an 8192-byte buffer. Bytes are never decoded as UTF-8 on reading; files are written as
// UTF-8, and escaped HTML and XML are 7-bit.
class BStream : public BObject {
public:
    static constexpr int kBufferSize = 8192;
    static constexpr size_t kReadAhead = 256 * 1024;
    static constexpr int kEndOfInput = 127;
    static constexpr size_t kWriteChunk = 1 << 16;
    static constexpr size_t kWritebackStep = 1 << 20;

    enum Kind { KindFile = 0, KindInput = 2, KindOutput = 4, KindString = 8 };
    enum Mode { ModeRead = 0, ModeWrite = 1, ModeAppend = 2 };
    enum Format { FormatText = 0, FormatHtml = 1, FormatXml = 2, FormatBytes = 4 };
    enum Token { TokenOpen = 1, TokenClose = 2, TokenEnd = 8 };

    // Receives the percentage read so far; the window side (gauge or progress dialog) lives in the UI.
    using ProgressReporter = std::function<void(int percent)>;

    BStream() = default;
    BStream(const BStream&) = delete;
    BStream& operator=(const BStream&) = delete;
    ~BStream() override;

    // Opening and closing.
    bool Open(const wxString& path, int mode, int format);
    void OpenString(int format);
    void AttachInput(wxInputStream* input, int format);
    // Writes into a toolkit stream; with urlEncode every byte is percent-encoded on the way.
    void AttachOutput(wxOutputStream* output, int format, bool urlEncode);
    void Close();
    bool IsOpen() const { return m_open; }
    int GetMode() const { return m_mode; }
    int GetFormat() const { return m_format; }
    const wxString& GetPath() const { return m_path; }
    const wxString& GetString() const { return m_text; }  // what a string stream has written
    // Other programs' XML: on reading, text is decoded as the file's declaration says
    // (ISO-8859-1 or UTF-8; without one UTF-8, single bytes that are not UTF-8 as ISO-8859-1)
    // and hexadecimal character references are decoded too. The program's own files hold
    // 7-bit text and are read byte by byte, as ever.
    void SetForeignXml(bool on) {
        m_foreignXml = on;
        m_encodingDecided = false;
    }
    bool IsForeignXml() const { return m_foreignXml; }
    void SetRaw(bool on) { m_raw = on; }
    // For a file that is synced once written: its bytes are handed on to the disk while the rest
    // is made, so that the sync at the end waits only for the last of them. Safety still rests
    // on that sync.
    void SetEarlyWriteback(bool on) { m_earlyWriteback = on; }
    // True once a write or the closing flush of the last output failed: the output is incomplete.
    bool WriteFailed() const { return m_writeFailed; }
    // True while written bytes go to a file as they are (not to a text or a toolkit stream).
    bool WritesToFile() const;
    void SetProgress(ProgressReporter reporter);
    void UpdateProgress(int64_t position, int64_t total);

    // Writing.
    void WriteBytes(const void* data, size_t length);
    void WriteText(const wxString& text);
    // Valid until the next call: one buffer serves the whole process.
    const wxString& Escape(const wxString& text);
    void WriteEscaped(const wxString& text);
    void WriteEscaped(const wchar_t* chars, size_t length);
    // Bytes for a file being written (WritesToFile), taken as they are.
    void AppendToFile(std::string_view bytes) {
        m_pending.append(bytes);
        if (m_pending.size() >= kWriteChunk) WritePending();
    }
    void EncodeChar(int c, wxString& out) const;  // appends the escaped form of c
    void EscapeString(const wxString& in, wxString& out) const;
    void OpenTag(const wxString& tag);
    void CloseTag(const wxString& tag);
    void WriteElement(const wxString& tag, const wxString& value);
    void WriteInt(int n);
    void Flush();

    // Report tables: HTML or fixed-width text; other formats write nothing.
    void BeginTable(const wxString& caption);
    void BeginRow();
    void WriteCell(const wxString& text, int width, int align);
    void EndRow();
    void EndTable();

    // Reading.
    int GetChar() {
        if (m_position < m_length) {
            const unsigned char byte = m_buffer[m_position++];
            return byte == kEndOfInput ? ' ' : byte;
        }
        return Fill() ? GetChar() : kEndOfInput;
    }
    int SkipChars(const wxString& set);
    int ReadToken(wxString& name, wxString& value);
    // The same, keeping the tag's name and the text before it in the stream, valid until the next
    // read: the name as its bytes (TagNameText makes the text ReadToken gives), the text as read.
    // The program's own files are read this way, without texts made per element.
    // Inline in every reader's loop: the call alone cost about a twentieth of a table file's load.
    [[gnu::always_inline]] int ReadToken() {
        m_tagNameRead = {};
        m_tokenText.clear();
        m_textInBytes = false;
        if (m_foreignXml && !m_encodingDecided) DecideEncoding();
        // Most tokens: text that is one run up to a plain tag, both whole in the buffer. The text
        // stays where it lies, as its bytes.
        const unsigned char* begin = m_buffer + m_position;
        const unsigned char* textEnd = byte_scan::FindTextEnd(begin, m_buffer + m_length);
        if (textEnd < m_buffer + m_length && *textEnd == '<') {
            if (const int token = ReadPlainTag(textEnd + 1)) {
                m_tokenBytes = {reinterpret_cast<const char*>(begin), static_cast<size_t>(textEnd - begin)};
                m_textInBytes = true;
                return token;
            }
        }
        return ReadTokenInPieces();
    }
    std::string_view TagName() const { return m_tagNameRead; }
    std::wstring_view TokenText() {
        if (m_textInBytes && m_tokenText.View().empty()) m_tokenText.AppendBytes(m_tokenBytes);
        return m_tokenText.View();
    }
    // The text before the tag as its bytes, each byte the character of its code, when it was
    // 7-bit text read as it lay (no reference, no carriage return); nothing otherwise. Most
    // values are read so: a number then never becomes a text of wide characters.
    std::optional<std::string_view> PlainTokenText() const {
        return m_textInBytes ? std::optional<std::string_view>(m_tokenBytes) : std::nullopt;
    }
    // Reads past the element whose open tag was just read, with everything inside it, counting
    // depth rather than recursing; false when the input ends first.
    bool SkipElement();
    bool ReadLine(wxString& out, bool decode = false);
    bool ReadCsvLine(std::vector<wxString>& values);
    bool ReadInt(int& out, const wxString& delimiters);
    size_t Read(void* buffer, size_t length);
    bool ReadAll(wxString& out);
    bool Rewind();

    // Bytes of the input taken so far (a position in the file, for messages).
    int64_t BytesRead() const { return m_bufferOffset + m_position; }

    static wxString DecodeEntity(const wxString& entity);
    static wxString DecodeEntities(const wxString& text);

private:
    bool IsWriting() const { return m_open && (m_mode == ModeWrite || m_mode == ModeAppend); }
    bool IsReading() const { return m_open && m_mode == ModeRead; }
    bool Fill();
    size_t ReadInput(unsigned char* into, size_t count);
    bool EnsureAhead(int count);
    void DecideEncoding();
    int DecodeUtf8(int lead);
    void ResetBuffer();
    void WriteAscii(const char* text);
    void WriteIfFull();
    void WritePending();
    void StartWriteback();
    std::string_view ReferenceFor(int c, char (&buffer)[16]) const;
    void AppendEscapedUtf8(const wchar_t* chars, size_t length, std::string& out) const;
    template <typename Text>
    int CollectReference(Text& out, bool lineEndsReference);
    int XmlReferenceAhead();
    int ReadTokenInPieces();
    int ReadTag();
    // A tag that is only a name ("<name>" or "</name>") and lies whole in the buffer, read at once
    // from begin, just after its '<': the token, or 0 (nothing read) for any other tag.
    [[gnu::always_inline]] int ReadPlainTag(const unsigned char* begin) {
        const unsigned char* end = m_buffer + m_length;
        const bool closing = begin < end && *begin == '/';
        const unsigned char* name = closing ? begin + 1 : begin;
        const unsigned char* at = byte_scan::FindNameEnd(name, end);
        // A name that starts with a blank, '?' or '!' is left to ReadTag's rules.
        const bool plain = at < end && *at == '>' && at > name && *name != '\r' && *name != '?' && *name != '!';
        if (!plain) return 0;
        m_tagNameRead = {reinterpret_cast<const char*>(name), static_cast<size_t>(at - name)};
        m_position = static_cast<int>(at + 1 - m_buffer);
        return closing ? TokenClose : TokenOpen;
    }
    using RunEnd = const unsigned char* (*)(const unsigned char* at, const unsigned char* end);
    std::string_view TakeRun(RunEnd find);

    bool m_open = false;
    int m_kind = KindFile;
    int m_mode = ModeRead;
    int m_format = FormatText;
    wxString m_path;
    // The C library's buffer of a large file read: the file comes in large reads, not one a fill.
    // Declared before the file, which uses it up to its close.
    std::unique_ptr<char[]> m_readAhead;
    wxFFile m_file;
    unsigned char m_buffer[kBufferSize];
    int m_length = 0;
    int m_position = 0;
    bool m_endOfInput = false;
    int64_t m_fileLength = 0;
    wxString m_text;
    wxInputStream* m_input = nullptr;
    wxOutputStream* m_output = nullptr;
    bool m_urlEncode = false;
    bool m_foreignXml = false;
    bool m_encodingDecided = false;
    bool m_latin1 = false;  // foreign XML declared ISO-8859-1 (or a relative of it)
    int64_t m_bufferOffset = 0;  // where in the input the buffer starts
    bool m_raw = false;
    bool m_writeFailed = false;
    bool m_earlyWriteback = false;
    size_t m_notHandedOn = 0;  // bytes written since the disk was last asked to take them
    ProgressReporter m_progress;
    int m_lastPercent = 0;
    std::string m_utf8;     // reused for every text written
    std::string m_pending;  // written bytes not yet handed to the file
    // Of the last token read: its tag's name, in the buffer where the tag lies there whole, else
    // in m_tagName; and the text before it.
    std::string_view m_tagNameRead;
    std::string m_tagName;
    // The text before it: as its bytes in the buffer (m_textInBytes), widened into m_tokenText
    // when asked for, or else collected there.
    std::string_view m_tokenBytes;
    bool m_textInBytes = false;
    TextBuffer m_tokenText;
};
