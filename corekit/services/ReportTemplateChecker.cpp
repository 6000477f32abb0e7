// The shipped report templates against the record types they are expanded for.
#include <string>
#include <wx/ffile.h>

#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "corekit/data/TemplateTokens.h"
#include "corekit/services/BOpts.h"
#include "corekit/services/FileUtils.h"
#include "corekit/services/ResourceChecker.h"

namespace {
// What a token names on a record of the type, as the expansion resolves it; empty when it
// names something it renders, else the reason.
wxString TokenProblem(const BDb& db, const BSchema& schema, const wxString& token) {
    // These names pass on each record type, also behind a prefix, because they are tested before
    // the fields.
    if (token == "version" || token == "print_scale" || token == "endif") return wxString();
    const int dot = token.Find('.');
    // Without a dot Find answers -1; a dot in first place gives 0, and the whole token is then
    // looked up as a field name.
    if (dot > 0) {
        const int link = TemplatePrefixLinkField(token.Left(dot));
        const BField* f = link && schema.HasField(link) ? schema.FieldById(link) : nullptr;
        // An unknown prefix and a prefix whose link field this schema lacks both leave f null, so
        // they end in the same answer as a missing linked schema.
        const BSchema* linked = f ? db.FindSchema(f->linkedTypeId) : nullptr;
        if (!linked) return "its prefix follows no link of " + schema.GetName();
        // Each step drops one prefix, so the recursion ends: "a.b.c" follows a from this schema,
        // then checks "b.c" on the linked one.
        return TokenProblem(db, *linked, token.Mid(dot + 1));
    }
    const BField* f = schema.FieldByName(token);
    if (!f) return "no field of " + schema.GetName() + " is called so";
    // A link passes when it has a report writer or leads to a table.
    if (f->type == FieldLink && !f->reportWriter && f->linkedTypeId != Sid::Table)
        return "it names a link, which has no text";
    return wxString();
}

class TemplateChecker {
public:
    TemplateChecker(const BDb& db, const BSchema& schema, const wxString& file, std::vector<wxString>& problems)
        : m_db(db), m_schema(schema), m_file(file), m_problems(problems) {}

    void Check(const std::string& text) {
        // A flag, not a depth: in "$if_a $if_b $endif $endif" the second opening is reported, the
        // first $endif closes the block and the second is reported as well.
        bool inBlock = false;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '$') continue;
            size_t end = i + 1;
            while (end < text.size() && !IsTemplateDelimiter(static_cast<unsigned char>(text[end]))) ++end;
            const wxString token = wxString::FromUTF8(text.substr(i + 1, end - i - 1)).Lower();
            // With "$a$b" end is 2, so i becomes 1 and the loop's step lands on the second "$".
            // For a lone "$" i stays where it is, and the walk still moves on.
            i = end - 1;  // a "$" terminator starts the next token
            if (token.StartsWith("if_")) {
                // The rest of the token is looked up whole on the template's own record type; no
                // prefix is followed here.
                const BField* f = m_schema.FieldByName(token.Mid(3));
                if (!f || f->type != FieldInt) Report(token, "it opens a block on no integer field");
                if (inBlock) Report(token, "blocks do not nest: it stands inside a block");
                inBlock = true;
            } else if (token == "endif") {
                if (!inBlock) Report(token, "no block is open");
                inBlock = false;
            } else if (token.empty()) {
                Report(token, "a lone \"$\" is written back as it is");
            } else if (const wxString problem = TokenProblem(m_db, m_schema, token); !problem.empty()) {
                Report(token, problem);
            }
        }
        if (inBlock) m_problems.push_back(m_file + ": a block is never closed");
    }

private:
    void Report(const wxString& token, const wxString& why) {
        m_problems.push_back(m_file + ": $" + token + ": " + why);
    }

    const BDb& m_db;
    const BSchema& m_schema;
    const wxString m_file;
    // The caller's list, which Check appends to, so problems of several templates gather in one
    // list in the order they are found.
    std::vector<wxString>& m_problems;
};

bool ReadBytes(const wxString& path, std::string& bytes) {
    // Binary mode keeps the byte count equal to the file length, which the comparison below relies
    // on.
    wxFFile file(path, "rb");
    if (!file.IsOpened()) return false;
    const wxFileOffset length = file.Length();
    bytes.resize(length > 0 ? static_cast<size_t>(length) : 0);
    // An empty file counts as read; a short read does not.
    return bytes.empty() || file.Read(bytes.data(), bytes.size()) == bytes.size();
}
}  // namespace

std::vector<wxString> CheckReportTemplates(const BDb& db, BOpts& opts, const std::vector<wxString>& folders) {
    std::vector<wxString> problems;
    BData formats(&opts, opts.GetTable(BOpts::kFormats));
    for (int handle : formats.TableItems()) {
        const BData format(&opts, handle);
        // Only system formats are checked; others are passed over without a line.
        if (!format.GetInt(BOpts::kFormatSystem)) continue;
        const wxString file = format.GetStringValue(BOpts::kFormatFile);
        const wxString schemaName = format.GetStringValue(BOpts::kFormatSchemaName);
        const BSchema* schema = db.FindSchemaByName(schemaName);
        wxString path;
        std::string text;
        // The record type comes first because Check needs it, and the file must be found before
        // ReadBytes can use the path. A template named by two formats is checked once for each,
        // against the record type of that format.
        if (!schema)
            problems.push_back(file + ": no record type " + schemaName);
        else if (!FindFileInDirs(folders, file, path) || !ReadBytes(path, text))
            problems.push_back(file + ": not found in the report folders");
        else
            TemplateChecker(db, *schema, file, problems).Check(text);
    }
    return problems;
}
