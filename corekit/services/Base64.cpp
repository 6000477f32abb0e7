/*
 * Converts bytes to Base64 text and back by packing three bytes, or four characters of six bits,
 * into one 24-bit group.
 */
#include "corekit/services/Base64.h"

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives the character's place in kAlphabet, so the two must agree. Everything else, '=' included,
// gives -1, which ends decoding.
int SextetOf(wxUniChar c) {
    const auto v = c.GetValue();
    if (v >= 'A' && v <= 'Z') return static_cast<int>(v - 'A');
    if (v >= 'a' && v <= 'z') return static_cast<int>(v - 'a') + 26;
    if (v >= '0' && v <= '9') return static_cast<int>(v - '0') + 52;
    if (v == '+') return 62;
    if (v == '/') return 63;
    return -1;
}
}  // namespace

bool Base64Encode(const void* bytes, size_t count, wxString& out) {
    const auto* in = static_cast<const unsigned char*>(bytes);
    out.clear();
    // Missing bytes of the last group count as zero and their characters become '='. The single
    // byte 0x4D makes the group 0x4D0000, whose first sextets are 19 and 16, giving "TQ==".
    for (size_t i = 0; i < count; i += 3) {
        const size_t left = count - i;
        const unsigned group = in[i] << 16 | (left > 1 ? in[i + 1] << 8 : 0) | (left > 2 ? in[i + 2] : 0);
        out += kAlphabet[group >> 18];
        out += kAlphabet[(group >> 12) & 63];
        out += left > 1 ? kAlphabet[(group >> 6) & 63] : '=';
        out += left > 2 ? kAlphabet[group & 63] : '=';
    }
    return true;
}

std::vector<unsigned char> Base64Decode(const wxString& text) {
    std::vector<unsigned char> bytes;
    bytes.reserve(text.length() * 3 / 4 + 2);
    unsigned group = 0;
    int sextets = 0;
    for (wxUniChar c : text) {
        const int value = SextetOf(c);
        if (value < 0) break;
        group = group << 6 | value;
        if (++sextets == 4) {
            bytes.push_back(static_cast<unsigned char>(group >> 16));
            bytes.push_back(static_cast<unsigned char>(group >> 8));
            bytes.push_back(static_cast<unsigned char>(group));
            group = 0;
            sextets = 0;
        }
    }
    // Two or three leftover characters carry one or two bytes; a single one carries none.
    if (sextets == 2) bytes.push_back(static_cast<unsigned char>(group >> 4));
    // Three sextets make 18 bits: two bytes and two filler bits, which the shifts drop. With two
    // sextets, "TQ" gives 19 * 64 + 16 = 1232, and shifting by 4 returns 77, or 0x4D.
    if (sextets == 3) {
        bytes.push_back(static_cast<unsigned char>(group >> 10));
        bytes.push_back(static_cast<unsigned char>(group >> 2));
    }
    return bytes;
}
