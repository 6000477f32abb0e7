#pragma once
// Older fixed-block record files: writing a table to bytes and reading bytes into a new folder
// through KWImporter, building files byte by byte, and field maps other than the shipped one.
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ExchangeFixture.h"
#include "corekit/data/BStream.h"
#include "exchange/KWImporter.h"
#include "exchange/LegacyBytes.h"

class LegacyTest : public ExchangeTest {
protected:
    // The bytes ExportLegacy writes for the table; written tells its answer.
    std::string Export(BData& table, int tableType, bool* written = nullptr) {
        const wxString path = scratch / "out.kwm";
        {
            BStream out;
            EXPECT_TRUE(out.Open(path, BStream::ModeWrite, BStream::FormatBytes));
            const bool answer = exporter.ExportLegacy(table, out, tableType);
            if (written) *written = answer;
        }
        return testsupport::ReadBytes(path);
    }

    // Reads the bytes into `into` (a new folder when none is given) and answers ImportLegacy.
    bool Import(const std::string& bytes, BData& into) {
        const wxString path = Scratch("in.kwm", bytes);
        BStream in;
        EXPECT_TRUE(in.Open(path, BStream::ModeRead, BStream::FormatBytes));
        return importer.ImportLegacy(into, in);
    }

    // A library table of the type with the given records appended.
    BData Library(int type, const std::vector<int>& items) {
        BData table(&db, db.NewTable(100, type, L"Library", true, 16));
        for (int item : items) table.TableAppend(item);
        return table;
    }
    BData NewRecord(int type) { return BData(&db, db.NewRecordById(type)); }

    // Writes a field map: table name -> entries {id, offset, encoding, length}.
    wxString WriteMap(const std::map<std::string, std::vector<KWImporter::Entry>>& tables) {
        std::string xml = "<Database>\n<_BaseKey>101</_BaseKey>\n";
        for (const auto& [name, entries] : tables) {
            xml += "<" + name + "><Data>\n";
            for (const KWImporter::Entry& e : entries)
                xml += "<Importer><I_ID>" + std::to_string(e.id) + "</I_ID><I_OFF>" + std::to_string(e.offset) +
                       "</I_OFF><I_TYPE>" + std::to_string(e.encoding) + "</I_TYPE><I_LEN>" +
                       std::to_string(e.length) + "</I_LEN></Importer>\n";
            xml += "</Data></" + name + ">\n";
        }
        xml += "</Database>\n";
        return Scratch("Map.xml", xml);
    }
    // Both the writer and the reader on that map.
    void UseMap(const wxString& path) {
        exporter.LoadImportMap(path);
        importer.LoadImportMap(path);
    }

    // The start of a file: the top code, the top folder's header, name, flags and count.
    static LegacyWriter FileStart(int code, int count, const wxString& name = "Top") {
        LegacyWriter file;
        file.Int32(code);
        file.Int32(302);
        file.Int32(1);
        FolderBody(file, name, code, count);
        return file;
    }
    static void FolderBody(LegacyWriter& file, const wxString& name, int itemKind, int count) {
        file.String(name);
        file.Int32(0);
        file.Int32(itemKind);
        file.Zeros(128);
        file.Int32(count);
    }

    // Where the block of the one item of a table named "Library" starts in its file: the file's
    // code, the folder's header, name, flags, reserved bytes and count, then the item's code,
    // repeated code and version.
    static constexpr size_t kFirstBlock = 4 + 8 + 8 + 8 + 128 + 4 + 12;

    // The shipped map's entry of the id in the named map table; a zero entry when there is none.
    KWImporter::Entry MapEntry(const wxString& table, int id) {
        BDb* map = ShippedMap();
        for (int handle : BData(map, map->GetTableByName(table)).TableItems()) {
            const BData entry(map, handle);
            if (entry.GetInt(KWImporter::kEntryId) == id)
                return {id, entry.GetInt(KWImporter::kEntryOffset), entry.GetInt(KWImporter::kEntryEncoding),
                        entry.GetInt(KWImporter::kEntryLength)};
        }
        return {};
    }
    BDb* ShippedMap() {
        if (!m_shippedMap) m_shippedMap = m_mapReader.LoadImportMap();
        return m_shippedMap;
    }

    template <typename T>
    static T At(const std::string& bytes, size_t position) {
        T value{};
        if (position + sizeof(T) <= bytes.size()) std::memcpy(&value, bytes.data() + position, sizeof(T));
        return value;
    }
    template <typename T>
    static void PutAt(std::string& bytes, size_t position, T value) {
        ASSERT_LE(position + sizeof(T), bytes.size());
        std::memcpy(bytes.data() + position, &value, sizeof(T));
    }

    KWImporter exporter;
    KWImporter importer;

private:
    KWImporter m_mapReader;
    BDb* m_shippedMap = nullptr;
};
