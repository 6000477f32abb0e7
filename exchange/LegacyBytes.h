#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <wx/string.h>

// Bytes of the older fixed-block record files (.kwm): little-endian numbers, length-prefixed
// strings and 8-bit text (UTF-8, read back with ISO-8859-1 for bytes that are no UTF-8).

// A number as its little-endian bytes at `at`, and back.
template <typename T>
void StoreLittleEndian(char* at, T value) {
    using U = std::make_unsigned_t<T>;
    U bits = static_cast<U>(value);
    for (size_t i = 0; i < sizeof(T); ++i) {
        at[i] = static_cast<char>(bits & 0xFF);
        bits = static_cast<U>(bits >> 8);
    }
}
template <typename T>
T LoadLittleEndian(const char* at) {
    using U = std::make_unsigned_t<T>;
    U bits = 0;
    for (size_t i = sizeof(T); i-- > 0;) bits = static_cast<U>((bits << 8) | static_cast<unsigned char>(at[i]));
    return static_cast<T>(bits);
}

// Appends to a byte string in memory; the caller hands the whole to its stream.
class LegacyWriter {
public:
    void Int32(int32_t value);
    void Int64(int64_t value);
    void Bytes(const void* data, size_t length) { m_bytes.append(static_cast<const char*>(data), length); }
    void Zeros(size_t count) { m_bytes.append(count, '\0'); }
    // The length prefix: one byte up to 254, else 255 and a uint16 up to 65,534, else 255,
    // 65,535 and a uint32.
    void Length(uint32_t length);
    // The text's bytes (at most kMaxWrittenString of them) after their length.
    void String(const wxString& text);

    const std::string& Data() const { return m_bytes; }

    static constexpr size_t kMaxWrittenString = 32767;

private:
    std::string m_bytes;
};

// Reads from bytes held in memory. Every read checks the bytes left and fails (false) rather
// than reading past the end; a failed read leaves the position where it was.
class LegacyReader {
public:
    explicit LegacyReader(std::string_view bytes) : m_bytes(bytes) {}

    size_t Left() const { return m_bytes.size() - m_position; }
    bool Int32(int32_t& out);
    bool Int64(int64_t& out);
    bool Skip(size_t count);
    // A view of the next count bytes, taken.
    bool Take(size_t count, std::string_view& out);
    // A length prefix; the 0xFFFE marker is followed once. A length beyond the bytes left fails.
    bool Length(uint32_t& out);
    bool String(wxString& out);

private:
    bool LengthOnce(uint32_t& out, bool markerAllowed);

    std::string_view m_bytes;
    size_t m_position = 0;
};

// The text as written to a file: UTF-8 whatever the locale.
std::string LegacyTextBytes(const wxString& text);
// Shortens UTF-8 bytes to at most `most`, never inside a character.
void CutAtCharacter(std::string& utf8, size_t most);
// The text of bytes from a file, up to the first zero byte: UTF-8, else ISO-8859-1 when UTF-8
// gives nothing for a non-empty run.
wxString LegacyTextFromBytes(std::string_view bytes);
