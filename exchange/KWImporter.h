#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#include <wx/string.h>

#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"

class BStream;
class LegacyReader;
class LegacyWriter;

// Reads and writes the older fixed-block record files (.kwm). The place and encoding of every
// field of a block come from the field map resources/Import.xml; the rules per record type that
// go beyond the map (units, fields only the older blocks have, defaults, repairs) live here.
// One object serves one file operation: its map is loaded on first use and kept.
//
// A file comes from outside: every count, length and nesting depth read from it is checked
// against the bytes left before it is used, and a file that breaks a bound ends the read with
// false. What was read before stays in the target folder; the caller deletes it and reports.
class KWImporter {
public:
    // Map database: the record type of the entries and the eleven tables, one per block type.
    static constexpr int kEntryType = 7576;
    static constexpr int kEntryId = 7577;
    static constexpr int kEntryOffset = 7578;
    static constexpr int kEntryEncoding = 7579;
    static constexpr int kEntryLength = 7580;
    // Kind codes of the file.
    static constexpr int kFolderCode = 302;
    static constexpr int kRecipeCode = 209;
    static constexpr int kNotesCode = 939;
    static constexpr int kMiscCode = 343;
    static constexpr int kIngredientFolderKind = 2999;
    // Nested folders deeper than this end the read: a hostile file cannot exhaust the stack.
    static constexpr int kMaxFolderDepth = 32;

    KWImporter();
    ~KWImporter();
    KWImporter(const KWImporter&) = delete;
    KWImporter& operator=(const KWImporter&) = delete;

    // Writes the table as a file; false (the file then holds only the code) for a type without a
    // kind code, or when the stream could not take the bytes.
    bool ExportLegacy(BData& table, BStream& out, int tableType);
    // Reads a file into the target, a new empty table; false when the file cannot be followed.
    bool ImportLegacy(BData& target, BStream& in);
    // The map database, loaded from Import.xml in the resources folder (an error box and an
    // empty map when it is missing).
    BDb* LoadImportMap();
    // The same from a given file, for a map other than the shipped one.
    BDb* LoadImportMap(const wxString& path);

    // The kind code of a record type (0 for none); the block size of a code and version (0 for
    // a code without a block).
    static int KindCode(int recordType);
    static int BlockSize(int code, int version);
    // The record type a kind code reads into; 0 for none.
    static int RecordTypeOf(int code);

    // Ounces of 8 % hops boiled 60 minutes in a gallon of 1.045 wort that give the bitterness,
    // and back, by the bitterness model option.
    static double HopAmountForBitterness(double bitterness);
    static double BitternessOfHops(double ounces, double alpha, double minutes);
    // The grain's extract substitute from the built-in pairs; false (nothing changed) for none.
    static bool SetExtractSubstitute(BData& grain);

    // One entry of the field map.
    struct Entry {
        int id = 0;
        int offset = 0;
        int encoding = 0;
        int length = 0;
    };

private:
    using Block = std::string;

    // Map.
    void EnsureMap();
    void BuildIdIndex();
    const std::vector<Entry>& MapTable(int code) const;
    // The index's entry of an id; null when the index does not hold it.
    const Entry* FieldAddress(int id) const;

    // Writing.
    void WriteFolder(LegacyWriter& out, const BData& table, int itemKind, bool withHeader);
    void WriteRecord(LegacyWriter& out, const BData& record, int code, bool repeatCode);
    void WriteMappedFields(int code, const BData& record, Block& block) const;
    void WriteBlockRules(int code, const BData& record, Block& block) const;
    void WriteRecipeTail(LegacyWriter& out, const BData& recipe);
    static void WriteFixedText(Block& block, int offset, int length, const wxString& text);
    static void WriteTime(LegacyWriter& out, int64_t milliseconds);
    static void WriteModificationTime(const BData& record, Block& block);
    // A value placed by a fixed rule through the index, in the width its entry gives (its own
    // number, never shifted as an encoding would), else at offset 0 in the natural width.
    void PutNumber(Block& block, int id, double value, int naturalEncoding) const;
    void PutText(Block& block, int id, const wxString& text) const;

    // Reading.
    bool ReadFolder(LegacyReader& in, BData& table, int kind, bool withHeader, int depth);
    // expectCode: a repeated code that differs ends the read (a recipe's style must be a style).
    int ReadRecord(LegacyReader& in, BData& table, int code, bool repeatCode, bool add, int depth,
                   bool expectCode = false);
    bool ReadLinkedRecord(LegacyReader& in, BData& owner, int linkField, int code, int depth);
    void ReadMappedFields(int code, BData& record, const Block& block) const;
    bool ReadBlockRules(LegacyReader& in, int code, BData& record, const Block& block, int depth);
    // Repairs of the block's bytes before its fields are read.
    void PrepareBlock(int code, int version, Block& block) const;
    void ReadHopsBlock(BData& hop, const Block& block) const;
    void ReadGrainBlock(BData& grain, const Block& block) const;
    void ReadYeastBlock(BData& yeast, const Block& block) const;
    void ReadEquipmentBlock(BData& equipment, const Block& block) const;
    void ReadMiscBlock(BData& misc, const Block& block) const;
    void ReadStyleBlock(BData& style, const Block& block) const;
    bool ReadMashBlock(LegacyReader& in, BData& mash, const Block& block, int depth);
    bool ReadRecipeBlock(LegacyReader& in, BData& recipe, const Block& block, int depth);
    static wxString ReadFixedText(const Block& block, int offset, int length);
    static void ReadTime(BData& record, int field, int64_t seconds);
    double GetNumber(const Block& block, int id, int naturalEncoding) const;
    wxString GetText(const Block& block, int id) const;
    double BitternessFromBlock(const Block& block) const;

    std::unique_ptr<BDb> m_map;
    std::unordered_map<int, std::vector<Entry>> m_tables;  // by kind code
    std::unordered_map<int, Entry> m_index;
};
