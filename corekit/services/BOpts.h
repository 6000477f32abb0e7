#pragma once
#include <vector>
#include <wx/string.h>

#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"

// The options database: the options record, whose fields are the Option resources (field id
// = RID, name = Res Name), and the report tables: the report formats and, per record type,
// its default report. Files live in the data folder; the resources folder may ship first copies.
class BOpts : public BDb {
public:
    static constexpr int kOptionsType = 3603;
    static constexpr int kFormats = 3550;
    static constexpr int kCurrentReports = 3555;

    // Report.Formats fields.
    static constexpr int kFormatName = 3551;
    static constexpr int kFormatSchemaName = 3552;
    static constexpr int kFormatType = 3553;
    static constexpr int kFormatFile = 3554;
    static constexpr int kFormatSystem = 3557;
    static constexpr int kFormatSort = 3569;
    static constexpr int kFormatSubtype = 3573;
    // Reports.Current fields (and kFormatSchemaName).
    static constexpr int kCurrentIndex = 3556;

    // definitions: the resource database's Options table.
    explicit BOpts(const BData& definitions);

    BData& GetOptions() { return m_options; }

    bool LoadAll();
    bool LoadOptions();
    bool SaveAll();
    bool SaveOptions();
    // Options the options file is written without (held as empty there): the passwords, which
    // a secret store keeps. The options record still answers them.
    void KeepOutOfFile(const std::vector<int>& optionIds) { m_keptOutOfFile = optionIds; }
    // Empties those options in the options file and its numbered copies where an older build
    // wrote them; false when a file that holds one could not be rewritten.
    bool ScrubKeptOptionsFromFiles() const;
    // Data folder + name (the options file when name is empty); with fallback, the resources
    // folder's copy when the data folder has none.
    void GetFilePath(wxString& path, bool fallback, const wxString& name = wxString()) const;

    void AddReportFormat(const wxString& name, const wxString& schemaName, int type, const wxString& file, int system,
                         int subtype);
    // Whether the application's own formats are registered in this options database yet.
    bool HasSystemFormats() const;
    void GetReportNames(const wxString& schemaName, std::vector<wxString>& names) const;
    int GetCurrentReport(const wxString& schemaName) const;
    void SetCurrentReport(const wxString& schemaName, int index);
    // The template of the index-th offered format of the record type (a variant for the
    // subtype when one exists); "File Not Found" and kind unchanged when there is none.
    wxString GetReportFileName(wxString& file, const wxString& schemaName, int index, int subtype, int& kind) const;
    void FindReportVariant(const wxString& name, int subtype, wxString& file) const;

private:
    void BuildSchema(const BData& definitions);
    void SortFormats();
    bool WriteOptionsFile(const wxString& path);
    BData Formats() const { return BData(const_cast<BOpts*>(this), GetTable(kFormats)); }

    BData m_options;
    std::vector<int> m_keptOutOfFile;
};

// Data folder + "opts.xml" for 0, else data folder + "opts<n>.xml".
void GetOptionsFileName(wxString& path, int n);
