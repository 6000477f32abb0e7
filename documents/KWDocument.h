#pragma once
#include <array>
#include <set>
#include <vector>
#include <wx/string.h>

#include "corekit/data/BDb.h"
#include "corekit/data/SListColumns.h"
#include "corekit/ui/SDocument.h"
#include "documents/DocumentBuilders.h"

class DocumentCloud;
class wxObject;

constexpr int kColumnSetCount = 29;

// The one application document. It embeds the database of the running program: every record
// type, root table and record lives there and dies with the document. Construction registers
// the record types in their fixed order (the document's own, the builders handed in by higher
// layers at their places), creates the 25 root tables, the column sets and the report formats.
class KWDocument : public SDocument {
public:
    // dataFolder: where KWCols.BX2 and Lang.xml are looked for (ends with '/').
    KWDocument(const DocumentBuilders& builders, const wxString& dataFolder);
    ~KWDocument() override;

    BDb& GetDb() { return m_db; }
    const wxString& GetDataFolder() const { return m_dataFolder; }

    // The steps of start-up.
    void Setup();
    void RegisterUnitSettings();
    void RegisterSchemas();
    void CreateRootTables();
    void LoadListColumns();
    void SaveListColumns();
    void RegisterReportTemplates();
    void ApplyLanguageFileOption();
    void LoadColorBitmaps();

    // A root table whose items this build cannot read (no record type of them is registered:
    // the calculators' Tools, the cloud tables before the cloud layer). The loader and the
    // savers leave its file untouched, so nothing another build wrote into it is ever dropped.
    bool IsRootTableOfThisBuild(int tableId) const { return m_foreignRootTables.count(tableId) == 0; }

    // The column set the document gives record type typeId (null for a type without one).
    SListColumns* GetColumnSet(int typeId);

    // The report and BeerXML template folders, searched in order: the program's Reports/,
    // then the data folder's. An existing absolute path is used as it is.
    bool FindReportFile(const wxString& fileName, wxString& path) const;

    int FindToolRecord(int toolTypeId);
    void CleanRecipeFolder(BData& folder);

    void SetCloud(DocumentCloud* cloud) { m_cloud = cloud; }

    // SDocument.
    void GoBackInView(SView* view) override;
    bool HandlesBackInView(SView* view) override;
    bool SaveFile(BData& table, const wxString& fileName) override;
    bool GetRecordSummary(BData& record, wxArrayString& keys, wxArrayString& values) override;

    std::vector<wxString> reportFolders;
    int clipboardType = 0;
    wxObject* printPreview = nullptr;  // created on first print; owned

private:
    void BuildDefaultColumnSets();
    void ReadColumnFiles();
    void RepairColumnSets();
    int CurrentCloudFolder(SView* view);

    // Declared before the database, which holds pointers to them: the database goes first.
    std::array<SListColumns, kColumnSetCount> m_columnSets;
    BDb m_db;
    DocumentBuilders m_builders;
    wxString m_dataFolder;
    std::set<int> m_foreignRootTables;
    DocumentCloud* m_cloud = nullptr;
};
