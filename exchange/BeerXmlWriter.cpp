/*
 * Writes records as BeerXML by expanding a template chosen by record type. SaveBeerXmlFile first
 * asks BeerXmlWriteProblem, then has WriteBeerXml fill a temporary file; a single record is
 * expanded directly, while a folder goes on to WriteBeerXmlFolder, which flattens its subfolders
 * and expands the one template for each item. Units and date format are shared settings, so
 * WriteBeerXml switches them for the length of its run. WriteXmlTable leads back into WriteBeerXml
 * for tables inside XML output, so the writing can nest.
 */
#include "exchange/BeerXmlWriter.h"

#include <iterator>
#include <set>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "corekit/data/BStream.h"
#include "corekit/data/FieldIds.h"
#include "corekit/data/SListColumns.h"
#include "corekit/services/AtomicFile.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "corekit/services/FileUtils.h"
#include "corekit/services/Units.h"
#include "exchange/BeerXmlGroups.h"
#include "exchange/ExchangeTexts.h"

const char* const kBeerXmlDeclaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";

namespace {
constexpr const char* kFile = "exchange/BeerXmlWriter.cpp";
constexpr int kMashStepType = 7432;

// Gravities and colours are written in the units BeerXML gives them (specific gravity, SRM),
// whichever units the brewer reads them in, and dates as ISO dates; the settings are put back
// afterwards. Amounts, volumes and temperatures have fields of fixed units that the templates name.
class BeerXmlUnits {
public:
    // With nested runs the inner object saves the values already switched and puts those back, and
    // the outermost one restores the user's own. The objects must therefore end in the reverse
    // order of their making, as locals do.
    explicit BeerXmlUnits(BDb* db) : m_db(db), m_dateFormat(db->GetDateFormat()) {
        db->SetDateFormat(kIsoDates);
        BData& options = Corekit::GetOptions();
        for (size_t i = 0; i < std::size(kOptions); ++i) {
            m_saved[i] = options.GetInt(kOptions[i].option);
            options.SetInt(kOptions[i].option, kOptions[i].unit);
        }
    }
    ~BeerXmlUnits() {
        m_db->SetDateFormat(m_dateFormat);
        for (size_t i = 0; i < std::size(kOptions); ++i) Corekit::GetOptions().SetInt(kOptions[i].option, m_saved[i]);
    }
    // A copy would put the settings back a second time, perhaps while a run still needs them
    // switched.
    BeerXmlUnits(const BeerXmlUnits&) = delete;
    BeerXmlUnits& operator=(const BeerXmlUnits&) = delete;

private:
    struct UnitOption {
        int option;
        int unit;
    };
    static constexpr UnitOption kOptions[] = {{7515, Unit::SG}, {7530, Unit::SRM}};  // gravity, colour
    static constexpr int kIsoDates = 3;
    BDb* m_db;
    int m_dateFormat;
    int m_saved[std::size(kOptions)] = {};
};

int RecordTypeOf(const BData& record) {
    return record.IsTable() ? record.GetInt(Fid::TableType) : record.GetSchemaId();
}

// The items of a folder in order, those of its subfolders in their place. A folder met again
// (a table that holds itself) is not walked twice.
void CollectItems(const BData& folder, std::vector<int>& items, std::set<int>& seen) {
    // Only folder ids are remembered, so a record listed in two folders is collected twice.
    if (!seen.insert(folder.GetId()).second) return;
    for (int handle : folder.TableItems()) {
        BData item(folder.GetDb(), handle);
        if (!item.IsValid()) continue;
        // A folder of A, a subfolder with B and C, and D gives A, B, C, D.
        if (item.IsTable())
            CollectItems(item, items, seen);
        else
            items.push_back(handle);
    }
}
}  // namespace

bool FindTemplateFile(const TemplateFolders& folders, const wxString& fileName, wxString& path) {
    // An absolute path stands alone: when its file is missing the folders are not searched, and
    // path stays unchanged.
    if (wxFileName(fileName).IsAbsolute()) {
        if (!wxFileExists(fileName)) return false;
        path = fileName;
        return true;
    }
    return FindFileInDirs(folders, fileName, path);
}

bool WriteBeerXml(BData& record, BStream& out, bool withDeclaration, const TemplateFolders& folders) {
    if (!record.IsValid()) return false;
    BSchema* type = record.GetDb()->FindSchema(RecordTypeOf(record));
    if (!type) {
        SAssert(false, kFile, __LINE__, __DATE__);
        return false;
    }
    wxString path;
    BStream templateStream;
    // The template is opened before the first output, so a missing one leaves out untouched.
    if (!FindTemplateFile(folders, type->GetName() + ".xml", path) ||
        !templateStream.Open(path, BStream::ModeRead, BStream::FormatHtml)) {
        ReportExchangeError(ExchangeText::NoTemplate);
        return false;
    }
    // Must live until the expansion below has returned, because the values are turned into text
    // there.
    BeerXmlUnits units(record.GetDb());
    if (withDeclaration) out.WriteText(kBeerXmlDeclaration);
    if (!record.IsTable()) return record.ExpandTemplate(templateStream, out, true);
    return WriteBeerXmlFolder(record, templateStream, out);
}

// Expects the template stream at its start and leaves it there. The units are switched in
// WriteBeerXml, so a direct call writes in whichever units are set.
bool WriteBeerXmlFolder(BData& folder, BStream& templateStream, BStream& out) {
    const char* group = GroupElementOfType(folder.GetInt(Fid::TableType));
    if (!group) {
        ReportExchangeError(ExchangeText::NoBeerXmlGroup);
        return false;
    }
    out.WriteText(wxString::Format("<%s>\n", group));
    std::vector<int> items;
    std::set<int> seen;
    // Collecting first gives the total that the progress needs.
    CollectItems(folder, items, seen);
    const int count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i) {
        BData item(folder.GetDb(), items[i]);
        item.ExpandTemplate(templateStream, out, false);
        // Expanding reads on through the template; without the rewind the next item would not
        // start at its beginning.
        templateStream.Rewind();
        out.UpdateProgress(i + 1, count);
    }
    out.WriteText(wxString::Format("</%s>\n", group));
    return true;
}

void WriteXmlTable(BStream& out, int groupLabelId, BData& table, const TemplateFolders& folders) {
    if (!table.IsTable() || table.TableSize() == 0) return;
    // No declaration here, as the table sits inside a document already begun. The call opens a
    // template stream of its own, so an outer expansion keeps its place.
    if (out.GetFormat() == BStream::FormatXml) {
        WriteBeerXml(table, out, false, folders);
        return;
    }
    const int itemType = table.GetInt(Fid::TableType);
    const SListColumns* columns = table.GetDb()->GetColumnsMapped(itemType);
    if (!columns) return;
    wxString caption;
    GetResourceText(groupLabelId, Fid::ResLabel, caption);
    // Mash steps are listed in the order they are done.
    BData::WriteHtmlTable(out, table, caption, *columns, itemType != kMashStepType);
}

// Reports nothing itself and only returns the id, so it can run while a dialog is open. A type
// without a schema counts as one without a group.
int BeerXmlWriteProblem(const BData& table, const TemplateFolders& folders) {
    if (!table.IsTable() || table.TableSize() < 1) return ExchangeText::NothingToWrite;
    const int typeId = table.GetInt(Fid::TableType);
    const BSchema* type = table.GetDb()->FindSchema(typeId);
    if (!type || !GroupElementOfType(typeId)) return ExchangeText::NoBeerXmlGroup;
    wxString path;
    if (!FindTemplateFile(folders, type->GetName() + ".xml", path)) return ExchangeText::NoTemplate;
    return 0;
}

int SaveBeerXmlFile(BData& table, const wxString& path, const TemplateFolders& folders,
                    const std::function<void(int percent)>& progress) {
    // Checked before any file is made, so these problems leave the target alone.
    if (const int problem = BeerXmlWriteProblem(table, folders)) return problem;
    const bool replaced = WriteFileAtomically(path, [&](const wxString& temporaryPath) {
        BStream out;
        if (!out.Open(temporaryPath, BStream::ModeWrite, BStream::FormatXml)) return false;
        out.SetForeignXml(true);
        if (progress) out.SetProgress(progress);
        const bool written = WriteBeerXml(table, out, true, folders);
        // Closed inside the lambda because the temporary file is put in place after it returns,
        // and before WriteFailed is asked for the final state.
        out.Close();
        return written && !out.WriteFailed();
    });
    // Whatever failed inside the lambda, the caller gets this one id.
    return replaced ? 0 : ExchangeText::CannotWrite;
}
