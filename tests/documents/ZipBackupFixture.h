#pragma once
// Zip files made byte by byte, so that a test can hand the restore names, attributes and damage
// that the toolkit's writer would never produce; the data folder's files as a name-to-bytes map.
#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include "support/ScratchFolder.h"

namespace ziptest {

struct RawEntry {
    std::string name;
    std::string data;
    uint32_t unixMode = S_IFREG | 0644;  // 0: written by a DOS system, with dosAttributes
    uint32_t dosAttributes = 0;
    bool badChecksum = false;
    bool cutShort = false;  // the directory promises more bytes than the entry holds
};

inline uint32_t Crc32(const std::string& bytes) {
    uint32_t crc = 0xFFFFFFFF;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

inline void Put16(std::string& out, uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}
inline void Put32(std::string& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Stored (uncompressed) entries, each with its local header, then the directory and its end.
inline std::string RawZip(const std::vector<RawEntry>& entries) {
    std::string zip, central;
    for (const RawEntry& e : entries) {
        const uint32_t crc = Crc32(e.data) ^ (e.badChecksum ? 1u : 0u);
        const std::string stored = e.cutShort ? e.data.substr(0, e.data.size() / 2) : e.data;
        const uint32_t offset = static_cast<uint32_t>(zip.size());
        auto header = [&](std::string& out, bool local) {
            Put32(out, local ? 0x04034b50 : 0x02014b50);
            if (!local) Put16(out, ((e.unixMode ? 3 : 0) << 8) | 20);
            Put16(out, 20);
            Put16(out, 0);        // flags
            Put16(out, 0);        // stored
            Put16(out, 0);        // time
            Put16(out, 0x5921);   // date
            Put32(out, crc);
            Put32(out, static_cast<uint32_t>(e.data.size()));
            Put32(out, static_cast<uint32_t>(e.data.size()));
            Put16(out, static_cast<uint32_t>(e.name.size()));
            Put16(out, 0);  // extra
            if (!local) {
                Put16(out, 0);  // comment
                Put16(out, 0);  // disk
                Put16(out, 0);  // internal attributes
                Put32(out, (e.unixMode << 16) | e.dosAttributes);
                Put32(out, offset);
            }
            out += e.name;
        };
        header(zip, true);
        zip += stored;
        header(central, false);
    }
    const uint32_t centralOffset = static_cast<uint32_t>(zip.size());
    zip += central;
    Put32(zip, 0x06054b50);
    Put16(zip, 0);
    Put16(zip, 0);
    Put16(zip, static_cast<uint32_t>(entries.size()));
    Put16(zip, static_cast<uint32_t>(entries.size()));
    Put32(zip, static_cast<uint32_t>(central.size()));
    Put32(zip, centralOffset);
    Put16(zip, 0);
    return zip;
}

using Files = std::map<wxString, std::string>;

// Every file directly in the folder with its bytes (sub-folders are not followed).
inline Files FolderFiles(const wxString& folder) {
    Files files;
    wxArrayString paths;
    wxDir::GetAllFiles(folder, &paths, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    for (const wxString& path : paths) files[wxFileName(path).GetFullName()] = testsupport::ReadBytes(path);
    return files;
}

inline void WriteFiles(const wxString& folder, const Files& files) {
    for (const auto& [name, bytes] : files) testsupport::WriteBytes(folder + name, bytes);
}

// The entries of a zip written by the toolkit's reader: names and bytes in the zip's order.
inline std::vector<std::pair<wxString, std::string>> ZipEntries(const wxString& zipPath) {
    std::vector<std::pair<wxString, std::string>> entries;
    wxFFileInputStream file(zipPath, "rb");
    wxZipInputStream zip(file);
    for (wxZipEntry* entry; (entry = zip.GetNextEntry()) != nullptr; delete entry) {
        std::string bytes;
        char buffer[4096];
        while (zip.Read(buffer, sizeof buffer).LastRead() > 0) bytes.append(buffer, zip.LastRead());
        entries.emplace_back(entry->GetInternalName(), bytes);
    }
    return entries;
}

}  // namespace ziptest
