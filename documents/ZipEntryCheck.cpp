/*
 * Lists a zip file's entries from its central directory without unpacking anything.
 * ReadZipDirectory finds the end record near the file's end, loads the directory it points to and
 * walks the headers one by one. Each raw name goes through ZipNameProblem, then the entry's
 * attributes through TypeProblem, and the entry lands in names or refused. Callers must look at
 * readable first, since a walk that breaks off leaves the entries gathered so far.
 */
#include "documents/ZipEntryCheck.h"

#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace {
constexpr uint32_t kEndSignature = 0x06054b50;
constexpr uint32_t kCentralSignature = 0x02014b50;
constexpr size_t kEndRecordSize = 22;
constexpr size_t kCentralHeaderSize = 46;
// The comment's length is a 16-bit field, which bounds how far back the end record can start.
constexpr long kLongestComment = 0xFFFF;
constexpr int kUnixHost = 3;
constexpr uint32_t kDosDirectory = 0x10;

// Built byte by byte, so neither the machine's byte order nor the alignment of p matters.
uint32_t Read16(const unsigned char* p) { return p[0] | (p[1] << 8); }
uint32_t Read32(const unsigned char* p) { return Read16(p) | (Read16(p + 2) << 16); }

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// A short read counts as failure, so callers never parse a partly filled buffer.
bool ReadAt(FILE* f, long offset, void* into, size_t size) {
    return std::fseek(f, offset, SEEK_SET) == 0 && std::fread(into, 1, size, f) == size;
}

// The end record sits in the file's last 22 + comment bytes; the last signature found wins.
bool FindEndRecord(FILE* f, long fileSize, std::string& record) {
    // At most 22 + 65535 = 65557 bytes are read, however large the archive is.
    const long tail = std::min(fileSize, static_cast<long>(kEndRecordSize) + kLongestComment);
    std::string bytes(tail, '\0');
    if (tail < static_cast<long>(kEndRecordSize) || !ReadAt(f, fileSize - tail, bytes.data(), tail)) return false;
    for (long at = tail - kEndRecordSize; at >= 0; --at) {
        if (Read32(reinterpret_cast<const unsigned char*>(bytes.data()) + at) == kEndSignature) {
            record = bytes.substr(at, kEndRecordSize);
            return true;
        }
    }
    return false;
}

// FromUTF8 gives an empty string for invalid bytes; the 8-bit reading then keeps the entry visible
// in the lists.
wxString Shown(const std::string& raw) {
    wxString name = wxString::FromUTF8(raw.data(), raw.size());
    return name.empty() && !raw.empty() ? wxString::From8BitData(raw.data(), raw.size()) : name;
}

// A plain file, by the attributes of the system that wrote the entry.
wxString TypeProblem(unsigned host, uint32_t attributes) {
    if (attributes & kDosDirectory) return "a folder";
    // The upper 16 bits are a Unix mode only when the host is Unix. 0xA1FF0000 gives mode 0xA1FF,
    // whose type bits 0xA000 mean a link; type bits of zero state no type and pass.
    const uint32_t mode = attributes >> 16;
    if (host == kUnixHost && (mode & S_IFMT) != 0 && (mode & S_IFMT) != S_IFREG)
        return (mode & S_IFMT) == S_IFLNK ? "a symbolic link" : "not a plain file";
    return {};
}
}  // namespace

// The order decides which reason is told: "../a" is reported as leading out of the folder before
// the general test for separators sees it. The empty test comes first because front and back need
// a character.
wxString ZipNameProblem(const std::string& raw) {
    if (raw.empty()) return "an empty name";
    if (raw.front() == '/' || raw.front() == '\\') return "an absolute path";
    if (raw.back() == '/' || raw.back() == '\\') return "a folder";
    if (raw == "." || raw == ".." || raw.find("../") != std::string::npos || raw.find("..\\") != std::string::npos)
        return "a path leading out of the folder";
    if (raw.find_first_of("/\\") != std::string::npos) return "a path with folders";
    for (unsigned char c : raw)
        if (c < 0x20 || c == 0x7F) return "a name with control characters";
    // Catches a drive prefix without a slash, such as "C:a", which the separator tests let
    // through.
    if (raw.size() > 1 && raw[1] == ':') return "an absolute path";
    return {};
}

ZipDirectory ReadZipDirectory(const wxString& zipPath) {
    ZipDirectory dir;
    File f(std::fopen(zipPath.fn_str(), "rb"));
    if (!f || std::fseek(f.get(), 0, SEEK_END) != 0) return dir;
    const long fileSize = std::ftell(f.get());
    std::string end;
    if (fileSize <= 0 || !FindEndRecord(f.get(), fileSize, end)) return dir;
    const auto* e = reinterpret_cast<const unsigned char*>(end.data());
    const uint32_t count = Read16(e + 10);
    const uint32_t size = Read32(e + 12);
    const uint32_t offset = Read32(e + 16);
    // Backups are far below the sizes that need the 64-bit records; larger archives are not ours.
    if (count == 0xFFFF || offset == 0xFFFFFFFF || static_cast<long>(offset) + size > fileSize) return dir;
    std::string central(size, '\0');
    if (size > 0 && !ReadAt(f.get(), offset, central.data(), size)) return dir;
    const auto* p = reinterpret_cast<const unsigned char*>(central.data());
    size_t at = 0;
    for (uint32_t i = 0; i < count; ++i) {
        // The length is tested first, so the signature and the fixed fields below are read only
        // inside the buffer.
        if (at + kCentralHeaderSize > central.size() || Read32(p + at) != kCentralSignature) return dir;
        // The high byte of the "version made by" field names the system that wrote the attributes.
        const unsigned host = p[at + 5];
        const size_t nameLength = Read16(p + at + 28);
        // The extra field and the entry's comment follow the name; they are counted only to be
        // stepped over.
        const size_t extra = Read16(p + at + 30) + Read16(p + at + 32);
        const uint32_t attributes = Read32(p + at + 38);
        if (at + kCentralHeaderSize + nameLength + extra > central.size()) return dir;
        const std::string raw(central.data() + at + kCentralHeaderSize, nameLength);
        // The raw bytes are judged, not the converted text, so conversion cannot hide a character
        // from the checks.
        wxString problem = ZipNameProblem(raw);
        if (problem.empty()) problem = TypeProblem(host, attributes);
        if (problem.empty())
            dir.names.push_back(Shown(raw));
        else
            dir.refused.push_back(Shown(raw) + " (" + problem + ")");
        // A 9-byte name without extra data or comment moves on by 46 + 9 = 55 bytes.
        at += kCentralHeaderSize + nameLength + extra;
    }
    // Reached only when as many headers were read as the end record counts; an archive with no
    // entries gets here too.
    dir.readable = true;
    return dir;
}
