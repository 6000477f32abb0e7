/*
 * Turns numbers and strings into little-endian bytes and back. The writer appends to one growing
 * buffer; the reader moves a position through its bytes, and its reads all go through Take, which
 * refuses to pass the end. Strings carry a length of varying width before their text, which is
 * written as UTF-8 and read as UTF-8 or, failing that, as ISO-8859-1.
 */
#include "exchange/LegacyBytes.h"

#include <algorithm>
#include <cstring>

namespace {
constexpr unsigned char kLongLength = 255;
constexpr uint16_t kMarker = 0xFFFE;
constexpr uint16_t kLengthFollows = 0xFFFF;

template <typename T>
void AppendLittleEndian(std::string& out, T value) {
    char bytes[sizeof(T)];
    StoreLittleEndian(bytes, value);
    out.append(bytes, sizeof(T));
}
}  // namespace

void LegacyWriter::Int32(int32_t value) { AppendLittleEndian(m_bytes, value); }

void LegacyWriter::Int64(int64_t value) { AppendLittleEndian(m_bytes, value); }

// Short lengths take one byte: 200 is C8. From 255 on, a byte of 255 announces a wider number, so
// 300 is FF 2C 01.
void LegacyWriter::Length(uint32_t length) {
    if (length <= 254) {
        m_bytes.push_back(static_cast<char>(length));
        return;
    }
    m_bytes.push_back(static_cast<char>(kLongLength));
    if (length <= 65534) {
        AppendLittleEndian(m_bytes, static_cast<uint16_t>(length));
        return;
    }
    AppendLittleEndian(m_bytes, kLengthFollows);
    AppendLittleEndian(m_bytes, length);
}

void LegacyWriter::String(const wxString& text) {
    std::string bytes = LegacyTextBytes(text);
    CutAtCharacter(bytes, kMaxWrittenString);
    Length(static_cast<uint32_t>(bytes.size()));
    m_bytes += bytes;
}

bool LegacyReader::Int32(int32_t& out) {
    std::string_view bytes;
    if (!Take(4, bytes)) return false;
    out = LoadLittleEndian<int32_t>(bytes.data());
    return true;
}

bool LegacyReader::Int64(int64_t& out) {
    std::string_view bytes;
    if (!Take(8, bytes)) return false;
    out = LoadLittleEndian<int64_t>(bytes.data());
    return true;
}

bool LegacyReader::Skip(size_t count) {
    std::string_view ignored;
    return Take(count, ignored);
}

bool LegacyReader::Take(size_t count, std::string_view& out) {
    // Comparing with the bytes left avoids adding a large count to the position, which could
    // overflow. On failure the position does not move.
    if (count > Left()) return false;
    out = m_bytes.substr(m_position, count);
    m_position += count;
    return true;
}

// Also rejects a length greater than the bytes left, and puts the position back on failure.
bool LegacyReader::Length(uint32_t& out) {
    const size_t start = m_position;
    if (LengthOnce(out, true) && out <= Left()) return true;
    m_position = start;
    return false;
}

bool LegacyReader::LengthOnce(uint32_t& out, bool markerAllowed) {
    std::string_view bytes;
    if (!Take(1, bytes)) return false;
    if (static_cast<unsigned char>(bytes[0]) != kLongLength) {
        out = static_cast<unsigned char>(bytes[0]);
        return true;
    }
    if (!Take(2, bytes)) return false;
    const auto word = LoadLittleEndian<uint16_t>(bytes.data());
    // The marker may stand once before the real length; a second one fails, so the recursion goes
    // no deeper than one call.
    if (word == kMarker) return markerAllowed && LengthOnce(out, false);
    if (word != kLengthFollows) {
        out = word;
        return true;
    }
    if (!Take(4, bytes)) return false;
    out = LoadLittleEndian<uint32_t>(bytes.data());
    return true;
}

bool LegacyReader::String(wxString& out) {
    const size_t start = m_position;
    uint32_t length = 0;
    std::string_view bytes;
    if (!Length(length) || !Take(length, bytes)) {
        // Undoes the length as well, so that a failed string consumes nothing.
        m_position = start;
        return false;
    }
    out = LegacyTextFromBytes(bytes);
    return true;
}

void CutAtCharacter(std::string& utf8, size_t most) {
    if (utf8.size() <= most) return;
    // A character cut in two would make the whole text read back as ISO-8859-1.
    size_t end = most;
    while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) --end;
    utf8.resize(end);
}

std::string LegacyTextBytes(const wxString& text) {
    const wxScopedCharBuffer utf8 = text.utf8_str();
    return std::string(utf8.data(), utf8.length());
}

wxString LegacyTextFromBytes(std::string_view bytes) {
    // Text ends at the first zero byte; without one, find gives npos and the size is the smaller.
    bytes = bytes.substr(0, std::min(bytes.size(), bytes.find('\0')));
    if (bytes.empty()) return wxString();
    const wxString utf8 = wxString::FromUTF8(bytes.data(), bytes.size());
    // FromUTF8 gives an empty string for invalid UTF-8. Each byte then becomes the character of
    // the same number, so E9 reads as é.
    if (!utf8.empty()) return utf8;
    wxString latin1;
    latin1.reserve(bytes.size());
    for (char c : bytes) latin1 += static_cast<wchar_t>(static_cast<unsigned char>(c));
    return latin1;
}
