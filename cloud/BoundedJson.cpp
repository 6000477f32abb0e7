/*
 * Builds a JSON document within limits on size and nesting. ParseBoundedJson checks the size, then
 * Populate calls BoundedText, which runs the reader with a DepthGuard between it and the document.
 * An event that returns false stops the parse.
 */
#include "cloud/BoundedJson.h"

#include <rapidjson/memorystream.h>
#include <rapidjson/reader.h>

namespace {
// Hands every event on to the document being built and refuses to go deeper than the bound.
template <typename Handler>
class DepthGuard {
public:
    explicit DepthGuard(Handler& handler) : m_handler(handler) {}

    bool Null() { return m_handler.Null(); }
    bool Bool(bool b) { return m_handler.Bool(b); }
    bool Int(int i) { return m_handler.Int(i); }
    bool Uint(unsigned u) { return m_handler.Uint(u); }
    bool Int64(int64_t i) { return m_handler.Int64(i); }
    bool Uint64(uint64_t u) { return m_handler.Uint64(u); }
    bool Double(double d) { return m_handler.Double(d); }
    bool RawNumber(const char* s, rapidjson::SizeType n, bool copy) { return m_handler.RawNumber(s, n, copy); }
    bool String(const char* s, rapidjson::SizeType n, bool copy) { return m_handler.String(s, n, copy); }
    bool Key(const char* s, rapidjson::SizeType n, bool copy) { return m_handler.Key(s, n, copy); }
    bool StartObject() { return Enter() && m_handler.StartObject(); }
    bool EndObject(rapidjson::SizeType members) { return Leave() && m_handler.EndObject(members); }
    bool StartArray() { return Enter() && m_handler.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) { return Leave() && m_handler.EndArray(elements); }

private:
    // Objects and arrays share one count. The 64th open level passes and the 65th ends the parse;
    // levels side by side do not add up, since Leave takes each one off again.
    bool Enter() { return ++m_depth <= kMaxJsonDepth; }
    bool Leave() {
        --m_depth;
        return true;
    }

    Handler& m_handler;
    unsigned m_depth = 0;
};

class BoundedText {
public:
    explicit BoundedText(std::string_view text) : m_text(text) {}

    template <typename Handler>
    bool operator()(Handler& handler) {
        DepthGuard<Handler> guard(handler);
        // The length is given, so the text needs no closing zero.
        rapidjson::MemoryStream stream(m_text.data(), m_text.size());
        rapidjson::Reader reader;
        constexpr unsigned kFlags = rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;
        parsed = !reader.Parse<kFlags>(stream, guard).IsError();
        return parsed;
    }

    // Kept as a member because Populate does not return the outcome.
    bool parsed = false;

private:
    std::string_view m_text;
};
}  // namespace

bool ParseBoundedJson(std::string_view utf8, rapidjson::Document& out) {
    // Set first, so the early return leaves null; Populate replaces it only after a successful
    // parse.
    out.SetNull();
    if (utf8.size() > kMaxJsonBytes) return false;
    BoundedText text(utf8);
    out.Populate(text);
    return text.parsed;
}
