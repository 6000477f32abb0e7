#pragma once
#include <climits>
#include <cstdint>
#include <string_view>
#include <vector>
#include <wx/string.h>

#include "corekit/data/BDb.h"
#include "corekit/data/BStream.h"
#include "corekit/data/FieldIds.h"
#include "corekit/data/RecordXmlTags.h"

class BFilter;
class FreshRecords;
class SDialogTemplate;
class SDX;
class SListColumns;
class SPanel;
class wxSize;
class wxSizer;
class wxWindow;


// The toolkit's invalid date-time value: "no date" at the accessors.
constexpr int64_t kInvalidDateMs = INT64_MIN;

// Flags of BData::ToString and BData::FromString; callers combine them.
enum : int {
    TextWithUnits = 0x1,        // units text, money or pounds and ounces after the value
    TextStored = 0x2,           // the stored form: plain ints, doubles in the stored unit with '.', ISO dates
    TextNoUnits = 0x80,         // doubles: no units even with TextWithUnits
    TextInStoredUnit = 0x10000,  // parsing doubles: the text is already in the stored unit
    TextAlt = 0x1000000,        // alternative choice texts; doubles with '.'
    TextWithTime = 0x40000000,  // dates: the time of day follows the date
};

// A small non-owning handle on one record of a database: typed reads and writes by field id.
// Computed fields answer through their getters, aliases through their source and indirect
// fields through the record their link points to. Every operation on an invalid handle is
// quiet: 0, 0.0, false, or the out value left as it was.
class BData final : public BObject {
    friend class FreshRecords;  // makes records for a read as AllocRecord does, from their bytes

public:
    BData() = default;
    BData(BDb* db, int handle) { Attach(db, handle); }
    BData(BDb* db, BSchema* schema);  // creates a new record with the type's defaults
    BData(const BData&) = default;
    BData& operator=(const BData&) = default;
    ~BData() override { Detach(); }

    bool IsValid() const override { return m_db && m_schema && m_record; }
    void Delete() override;
    void Attach(BDb* db, int handle);
    void Detach();

    BDb* GetDb() const { return m_db; }
    BSchema* GetSchema() const { return m_schema; }
    int GetId() const { return GetInt(Fid::Id); }
    int GetSchemaId() const { return IsValid() ? m_schema->GetId() : 0; }
    bool HasField(int id) const { return IsValid() && m_schema->HasField(id); }
    BFieldFlags GetFieldFlags(int id) const { return HasField(id) ? m_schema->FieldById(id)->flags : 0; }
    int GetFieldType(int id) const { return HasField(id) ? m_schema->FieldById(id)->type : 0; }
    int GetSubtypeField() const;
    int GetIconIndex() const;  // in corekit_ui: the record's icon in the current image list, -1 none
    bool IsTextField(int id) const;
    int GetNameFieldId() const;
    int GetFieldIdAt(int index) const;
    // The template of that id registered on the record's type; null when none. An invalid
    // handle asserts.
    SDialogTemplate* GetDialogTemplate(int templateId) const;
    // The boolean companion that records that the user typed over a computed estimate; 0 when
    // the field has none.
    int GetOverrideFieldId(int fieldId) const;
    bool HasDialogTemplate(int templateId) const;
    // The template's zero-terminated field list; null for an invalid record or no template.
    const int* GetTemplateFields(int templateId) const;

    // Field definitions as the field controls read them.
    bool IsAliasField(int id) const { return GetFieldFlags(id) & FieldAlias; }
    bool IsComputedOrCustom(int id) const { return GetFieldFlags(id) & (FieldComputed | FieldCustom); }
    bool IsCustom(int id) const { return GetFieldFlags(id) & FieldCustom; }
    // The Label of the field's resource, else the field's name.
    void GetFieldLabel(int id, wxString& out) const;
    // out is left as it was for an invalid record or a foreign id.
    void GetFieldName(int id, wxString& out) const;
    static int GetLabelId(int id) { return id + 5000; }
    // The record type's icon hook, else its icon id; -1 for an invalid record.
    int GetIconId() const;
    // "Label: value units".
    void GetLabelAndValue(int id, wxString& out) const;
    // An invalid record or a foreign id asserts and answers false.
    bool HasValidator(int id) const;
    // The status icon (7383 ok, 7384 warning, 7382 error) and the message resource id; 0 when
    // the field has no validator.
    int ValidateField(int id, int* messageRid);
    // 0 stores the current time, -1 leaves the field as it was, any other value is the date in
    // seconds since 1970.
    void SetDateFromTime(int id, int64_t seconds);
    // Choice fields only: the index of the exact choice text, else the text as an index within
    // the list, else 0.
    void SetChoiceFromText(int id, const wxString& text);

    // Field controls and the transfer of values (defined in corekit_ui: they create and read
    // windows). Window ids: the field id, its label +5000, units text or time picker +10000,
    // status icon +15000, spin button +20000.
    wxSizer* CreateFieldControl(wxWindow* parent, int fieldId, int flags, wxSizer* sizer);
    wxSize GetDisplaySize(int id) const;
    // Answers the previous size; nothing is stored for an invalid record or a foreign id.
    wxSize SetDisplaySize(int id, const wxSize& size);
    void SetUnitsLabel(wxWindow* panel, int id);
    void EnableFieldControls(wxWindow* parent, int id, bool enable);
    void UpdateFieldIcon(wxWindow* window, int id);
    bool TransferToWindow(SDX* sdx, int id);
    bool TransferFromWindow(SDX* sdx, int id);
    // Every field of the template's list, in the direction of sdx.
    bool TransferDialog(SDX* sdx, int templateId);
    void RefreshFieldFromWindow(SDX* sdx, int id);
    bool RefreshAliasControls(SDX* sdx, int id, int exceptId);
    wxSizer* CreateTemplateLayout(SPanel* panel, int templateId, int flags);
    // Edits the record in a modal dialog of the template; true when it ended with Ok, which
    // copied the edits into the record. closeOnly offers Help and Close.
    bool EditInDialog(wxWindow* parent, int templateId, const wxString& title, bool closeOnly);
    // The field's control (label, control, units) for the pane, added to the sizer; nothing for
    // an invalid record or a field its type lacks.
    void AddFieldGroup(SPanel* pane, wxSizer* sizer, int fieldId, int proportion, int flag, int border,
                       int parameter);
    // Makes the control read-only and disabled, or editable and enabled; a missing control is
    // ignored.
    static void SetFieldReadOnly(wxWindow* parent, int controlId, bool readOnly);

    // Typed access.
    int GetInt(int id) const;
    void SetInt(int id, int value);
    int GetLink(int id) const { return GetInt(id); }
    double GetDouble(int id) const;
    void SetDouble(int id, double value);
    void GetString(int id, wxString& out) const;
    wxString GetStringValue(int id) const;
    void SetString(int id, const wxString& text);
    void SetString(int id, const wchar_t* text) { SetString(id, wxString(text ? text : L"")); }
    void GetDate(int id, int64_t& milliseconds) const;
    // Null, the invalid date, a negative value or one past 2,147,483,646 seconds store "now".
    void SetDate(int id, const int64_t* milliseconds);
    void SetDate(int id, int64_t milliseconds) { SetDate(id, &milliseconds); }
    void SetBlob(int id, const void* bytes, int length);
    void SetDefault(int id);
    void SetDefaults();
    void Reset();

    // Variable-length values (blobs and texts).
    int GetVarSize(int id) const;
    int GetVarHandle(int id) const;
    const void* GetVarBytes(int id) const;
    void ReleaseVar(int id) const;
    void ResizeVar(int id, int size, bool keep);
    void FreeVarField(int id);
    void ClearVarFields();
    void FreeVarFields();
    void FreeLinks();

    // Tables.
    static void InitTableSchema(BDb* db);
    bool IsTable() const { return IsValid() && m_schema->GetId() == Sid::Table; }
    int TableSize() const;
    int TableGetAt(int index) const;
    // The item handles in order, read in one pass: for walking a table that the walk leaves alone.
    std::vector<int> TableItems() const;
    int* TableItemSlot(int index);
    int TableAppend(int handle);
    void TableSetAt(int index, int handle);
    void TableInsertAt(int index, int handle);
    bool TableRemoveAt(int index);
    bool TableFreeAt(int index);
    void TableRemove(int index);
    void TableDelete(int index);
    void ClearTable(bool detachOnly);
    void SetDirty(bool dirty);
    void SetOwnData(bool owns);
    void Touch();
    wxString TGetName() const;

    // Transaction log of logged tables: each change is appended to the table file at once.
    static void InitTxSchema(BDb* db);
    void SetTxLogged(bool logged);
    int GetPermCount() const;
    int NextPermId();
    int AssignPermIds(int root);
    int IndexPermIds(int root) { return AssignPermIds(root); }
    int GetFolderRoot(int folder) const;
    bool TLogInsert(int item, int subFolder);
    bool TLogEdit(int oldItem, int newRecord, int subFolder);
    bool TLogRename(int item, const wxString& newName, int subFolder);
    bool TLogDelete(int item, int subFolder);
    bool EditItem(int item, int source);
    int TableAddItem(int handle);
    int AddTx(int type, int permId, int record, int subFolderPermId, const wxString& name);
    int AppendTxToTable(int tx);
    bool AppendTxToFile(int tx);
    void WriteTx(int tx, BStream& stream);
    bool ReadTxData(BStream& stream);
    int ApplyTransactions();
    bool TDoTransaction(int tx);

    // Table files: the table element, then the transactions appended since the last full write.
    static wxString BuildTablePath(const wxString& dir, const wxString& name, int n, const wxString& ext);
    wxString TableFileName() const;
    bool WriteTable(BStream& stream);
    bool WriteTableFile(const wxString& path, const BStream::ProgressReporter& progress = {});
    bool SaveTable(const wxString& path, const BStream::ProgressReporter& progress = {});
    bool SaveTableFile(const wxString& dir, const wxString& backupDir, const wxString& ext, int backupCount,
                       const BStream::ProgressReporter& progress = {});
    bool ReadTable(BStream& stream, wxString& tag);
    bool LoadTable(const wxString& path, const BStream::ProgressReporter& progress = {});
    bool LoadAndApply(const wxString& path, const BStream::ProgressReporter& progress = {});
    bool LoadTableWithBackup(const wxString& dir, const wxString& backupDir, const wxString& ext, int backupCount,
                             const BStream::ProgressReporter& progress = {});
    bool RotateBackups(const wxString& dir, const wxString& backupDir, const wxString& ext, int backupCount);
    static bool CopyFileKeepTimes(const wxString& source, const wxString& target, bool copy);
    double GetFragmentPct() const;
    bool Defragment(const wxString& path);
    bool AllItemsLogged(int root) const;
    // True when a logged table's file may stay as it is: the file and its log hold every change.
    bool IsCoveredByLog() const;
    // True when the table (or a folder in it) holds a change that is in no file yet: marked
    // dirty, or changed where no log entry on the disk covers it.
    bool HasUnsavedChanges() const;
    // The table and its folders hold what their file holds (just read from it): no change is unsaved.
    void MarkUnchanged();

    // Copies.
    void CopyField(const BData& source, int id);
    void CopyFieldFrom(int handle, int id);
    void CopyFromRecord(const BData& source);
    void CopyFrom(int handle);
    int NewSibling() const;
    int Duplicate() const;

    static void FormatDateTime(wxString& out, int64_t milliseconds, wchar_t separator);
    static void FormatTime(wxString& out, int64_t milliseconds);

    wxString GetName() const;
    bool SetName(const wxString& name);
    void GetTipText(wxString& out) const;
    bool IsBoolean(int id) const;

    // Record XML.
    void GetXmlTag(int id, wxString& out) const;
    bool HasFieldNamed(const wxString& name) const;
    const BField* FieldByName(const wxString& name) const;
    int GetFieldCount() const;
    bool WriteRecordXml(BStream& stream, bool wrap, bool progress);
    bool WriteItemsXml(BStream& stream, bool progress);
    bool ReadRecordXml(BStream& stream, const wxString& tag);
    // closed tells whether the element's close tag was read (false: the input ended inside it).
    bool ReadRecordXml(BStream& stream, const wxString& tag, bool& closed) {
        return ReadRecordXml(stream, tag, 0, &closed);
    }
    bool ReadDataXml(BStream& stream);
    bool LoadXmlFile(const wxString& path, const wxString& tag);
    bool SaveXmlFile(const wxString& path, const wxString& tag);
    bool AppendXmlFile(const wxString& path, const wxString& tag);

    // JSON.
    void RecordToJson(BDb* db, wxString& out) const;
    void LinkToJson(int id, wxString& out) const;
    static void JsonEscape(const wxString& text, wxString& out);

    // Comparing, sorting and finding.
    int CompareField(const BData& other, int id) const;
    int CompareByFields(const BData& other, const std::vector<int>& fields) const;
    // Equal in every stored field but the reserved ones and those written while shown.
    bool IsEqual(const BData& other) const;
    // Whether this working copy differs from the stored record only by what showing writes: the
    // type's shown hook runs on this copy and on a scratch copy of the stored record (which
    // itself is left as it is), then IsEqual compares. A record stored before the pass ran
    // (an earlier build, an import, a download) thus asks nothing when it is only looked at.
    bool IsUnchangedWhenShown(const BData& stored);
    // When the type's version field differs from old's, asks whether to save under another
    // name; true for Yes.
    bool ConfirmVersionChange(const BData& old) const;
    void SortTable(const std::vector<int>& fields);
    int TableIndexOf(int handle) const;
    bool TableDeleteItem(int handle);
    bool TableFreeItem(int handle);
    bool TableRemoveItem(int handle);
    int FindItemByInt(int id, int value) const;
    static int FindParentTable(BDb* db, int table, int item);
    static bool GetFolderPath(std::vector<int>& out, BDb* db, int root, int item);
    int CopyFiltered(const BData& source, const BFilter* filter, void* user);
    bool IsTxLogged() const;
    wxString TGetXMLName() const;

    // Matching records by weighted fields and merging tables with their folders (add-on
    // libraries, the previous version's data). Both tables of a merge live in this database.
    int MatchScore(const BData& other, const std::vector<int>& fields, const std::vector<int>& weights) const;
    // The best matching item of this table: a score of at least minScore - 1, the later item
    // at equal scores, an item equal in every stored field at once; 0 for none.
    int FindBestMatch(const BData& record, const std::vector<int>& fields, const std::vector<int>& weights,
                      int minScore) const;
    int FindBestMatch(const BData& record) const;  // with the record type's own match settings
    std::vector<int> GetMatchFields() const;
    std::vector<int> GetMatchWeights() const;
    int GetMatchMinScore() const;
    // Adds unmatched items (addNew), copies the given fields into matched ones, or without fields
    // replaces a matched item by a newer one; answers how many records and folders it added or
    // updated. Logged where the table logs; any other change marks the table for the next save.
    int MergeTable(const BData& source, const std::vector<int>* fields, bool addNew, bool logEdits);
    int RemoveMatching(const BData& source);
    int AppendTable(const BData& source, int flags);
    int FindItemByName(const wxString& name) const;
    int FindSubTableByName(const wxString& name) const;
    int GetAliasSource(int fieldId) const;

    // Reports: a template copied from in to out with this record's values in place of its
    // tokens. False, with nothing written, when in is not open for reading or out not for writing.
    bool ExpandTemplate(BStream& in, BStream& out, bool allowTables);
    // The text of one token (without its "$"), which is lower-cased in place; false when the
    // token names nothing that has a text.
    bool GetTemplateValue(wxString& token, wxString& out, int flags) const;
    // The items of a table as report rows with the given columns; the table's own order is kept.
    static bool WriteHtmlTable(BStream& out, const BData& table, const wxString& caption,
                               const SListColumns& columns, bool sort);

    // Values as text. ToString answers false for an invalid handle or a link, FromString also for
    // a computed field; bad text never fails, it leaves 0, the old choice or the current time.
    bool ToString(int id, wxString& out, int flags) const;
    bool FromString(int id, const wxString& text, int flags);
    // FromString(id, text, TextStored), for values read from a file.
    void FromStoredText(int id, std::wstring_view text);
    // The same for a number field, of a text's bytes (each byte the character of its code);
    // false, with nothing stored, for a field of any other kind.
    bool FromStoredNumber(int id, std::string_view bytes);
    void GetChoiceText(int id, int index, wxString& out) const;
    void GetChoiceAltText(int id, int index, wxString& out) const;

    // Units of double fields: the display unit, the stored unit and the decimals shown.
    void GetUnitsText(int id, wxString& out) const;
    int GetUnitType(int id) const;
    int GetStoredUnit(int id) const;
    int GetDecimals(int id) const;
    bool IsCostPerUnit(int id) const;
    bool IsCurrency(int id) const;
    double ConvertUnit(int id, int fromUnit, int toUnit, double value) const;
    double GetDisplayValue(int id) const;

private:
    // The list of a field that links to a table (corekit_ui); null when the link is no table.
    wxSizer* CreateTableLinkList(wxWindow* parent, int fieldId, int flags);
    const BField* StoredField(int id) const { return m_schema->FieldById(id); }
    // The field FromStoredText stores id into itself; null when FromString has to.
    const BField* StoredTextTarget(int id) const;
    unsigned char* At(const BField* field) const { return m_record + field->offset; }
    int ReadInt(const BField* field) const;
    void WriteInt(const BField* field, int value);
    // {data handle, length} of a blob or text field.
    void ReadVar(const BField* field, int& handle, int& length) const;
    // The characters a string or text field stores, where the record keeps them (valid until the
    // field changes); false when a text field holds none.
    bool StoredText(const BField* field, std::wstring_view& out) const;
    bool WriteRecordXml(BStream& stream, bool wrap, bool progress, RecordXmlTags& tags);
    void WriteItemsXml(BStream& stream, bool progress, RecordXmlTags& tags);
    void WriteValueToFile(BStream& stream, const RecordXmlTags::WrittenField& written, wxString& scratch) const;
    void WriteVar(const BField* field, int handle, int length);
    BData Linked(const BField* field) const;
    void AllocRecord(BDb* db, BSchema* schema);
    void MakeLinkedRecords();
    void MakeLinkedRecord(const BField* link);
    void StoreString(const BField* field, std::wstring_view text);
    void SetFixedString(const BField* field, std::wstring_view text);
    void SetVarText(const BField* field, std::wstring_view text);
    void StoreDate(const BField* field, const int64_t* milliseconds);
    // SetInt, SetDouble and SetDate of the field an id names.
    void SetFieldInt(const BField* field, int value);
    void SetFieldDouble(const BField* field, double value);
    void SetFieldDate(const BField* field, const int64_t* milliseconds);
    int TableCapacity() const;
    const BField* DoubleField(int id, int assertLine) const;
    int UnitOfOption(const BField* field) const;
    double ToDisplayUnit(const BField* field, int displayUnit, double value) const;
    double FromDisplayUnit(const BField* field, int displayUnit, double value) const;
    void FormatDoubleText(const BField* field, wxString& out, int flags) const;
    void FormatDateText(const BField* field, wxString& out, int flags) const;
    void ParseIntText(const BField* field, const wxString& text, int flags);
    void ParseDoubleText(const BField* field, const wxString& text, int flags);
    void ParseDateText(const BField* field, const wxString& text);
    void TableWrite(int index, int handle);
    void SetTableSize(int size);
    bool ReadRecordXml(BStream& stream, const wxString& tag, int nesting, bool* closed = nullptr);
    // fresh: what made the record, when a run of a table's items is read.
    bool ReadOwnRecordXml(BStream& stream, std::string_view closeTag, int nesting, bool* closed,
                          FreshRecords* fresh = nullptr);
    bool ReadForeignRecordXml(BStream& stream, const wxString& ownTag, int nesting, bool* closed);
    void ReadDataItems(BStream& stream, int nesting);
    const BField* ForeignField(const wxString& name) const;
    bool IsIgnoredOnRead(const BField* f) const;
    void StoreReadValue(const BField* f, std::wstring_view text);
    // The text before the tag just read, stored into f.
    void StoreReadValue(const BField* f, BStream& stream);
    bool WriteXmlFile(const wxString& path, const wxString& tag, bool append);
    int CompareDisplayTexts(const BData& other, int id) const;
    int SortOrder(const BData& other, const std::vector<int>& fields) const;
    BData TxList() const;
    BData LogTarget(int& subFolder);
    int NewFolderRecord(int itemType) const;
    bool LoadTable(const wxString& path, const BStream::ProgressReporter& progress, bool& cleanLog);
    bool LoadAndApply(const wxString& path, const BStream::ProgressReporter& progress, bool& cleanLog);
    bool ReadTxData(BStream& stream, bool& cleanLog);
    enum class TxCopy { None, Read, Skipped, Truncated };
    TxCopy ReadTxCopy(BStream& stream, BData& tx);
    void ResetForLoad();
    bool RecoverMainFile(const wxString& mainPath);
    bool WriteTableAtomically(const wxString& path, const BStream::ProgressReporter& progress);
    bool WriteTableFile(BStream& stream, const wxString& path, const BStream::ProgressReporter& progress);
    void ClearTreeChanges();
    void StartLogAfresh();
    bool TreeHasUnloggedChange() const;

    BDb* m_db = nullptr;
    BSchema* m_schema = nullptr;
    unsigned char* m_record = nullptr;
    // Kept so that detaching never reads the record, which may be gone by then.
    int m_handle = 0;
};

// Sets (on) or clears the override companion of a field; nothing when the field has none.
// The pane calls it while the user types a measured value, the editor's copy-estimate
// commands to clear it.
void SetFieldOverride(BData* record, int fieldId, bool on);

// Tx record fields (record type 3580).
namespace TxField {
constexpr int Id = 3581;
constexpr int PermId = 3582;
constexpr int Type = 3583;
constexpr int Object = 3584;
constexpr int ObjType = 3585;
constexpr int SubFolder = 3586;
constexpr int Name = 3587;
}  // namespace TxField

enum TxType { TxAdd = 1, TxDelete = 2, TxEdit = 3, TxRename = 4, TxAddFolder = 5 };
