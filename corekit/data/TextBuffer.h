#pragma once
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string_view>

// Characters collected by one read and overwritten by the next: the buffer grows and never
// shrinks, and appending writes only the characters appended. Its clear and append are those
// of the standard strings, so that code for both takes it.
class TextBuffer {
public:
    TextBuffer() : m_chars(std::make_unique_for_overwrite<wchar_t[]>(kFirstCapacity)), m_capacity(kFirstCapacity) {}

    void clear() { m_length = 0; }
    void append(size_t count, wchar_t c) { std::fill_n(Extend(count), count, c); }
    void append(const wchar_t* chars, size_t count) { std::copy_n(chars, count, Extend(count)); }
    // Each byte as the character of its code.
    void AppendBytes(std::string_view bytes) {
        wchar_t* at = Extend(bytes.size());
        for (const char byte : bytes) *at++ = static_cast<unsigned char>(byte);
    }
    std::wstring_view View() const { return {m_chars.get(), m_length}; }

private:
    static constexpr size_t kFirstCapacity = 256;

    // Room for count more characters at the end: where they go.
    wchar_t* Extend(size_t count) {
        if (m_length + count > m_capacity) {
            const size_t capacity = std::max(m_length + count, 2 * m_capacity);
            auto chars = std::make_unique_for_overwrite<wchar_t[]>(capacity);
            std::copy_n(m_chars.get(), m_length, chars.get());
            m_chars = std::move(chars);
            m_capacity = capacity;
        }
        wchar_t* at = m_chars.get() + m_length;
        m_length += count;
        return at;
    }

    std::unique_ptr<wchar_t[]> m_chars;
    size_t m_length = 0;
    size_t m_capacity;
};
