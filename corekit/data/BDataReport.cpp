// Reports: expanding a template for one record, and tables of records with a column set.
#include <algorithm>
#include <cstdint>
#include <string>

#include "corekit/data/BData.h"
#include "corekit/data/BStream.h"
#include "corekit/data/SListColumns.h"
#include "corekit/data/TemplateTokens.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"

namespace {
constexpr const char* kFile = "Corekit/BData.cpp";
constexpr int kPrintScaleOption = 9459;
constexpr int kMashStepType = 7432;
constexpr int kMinColumnWidth = 4;
constexpr int kTextCellExtraChars = 5;
constexpr int kEnd = BStream::kEndOfInput;

// Tokens are compared lower-cased. Only ASCII letters change: a template is read byte by
// byte, and changing the bytes of other characters would corrupt them when written back.
void LowerAscii(wxString& token) {
    for (size_t i = 0, n = token.length(); i < n; ++i) {
        const wchar_t c = token[i];
        if (c >= 'A' && c <= 'Z') token[i] = static_cast<wchar_t>(c + ('a' - 'A'));
    }
}

bool IsTableLink(const BField* f) { return f->type == FieldLink && f->linkedTypeId == Sid::Table; }

// The value text of a field named by a token, without prefixes.
bool FieldValueText(const BData& record, const wxString& name, wxString& out, int flags) {
    if (!record.IsValid()) {
        SAssert(false, kFile, 4211, __DATE__);
        return false;
    }
    const BField* f = record.FieldByName(name);
    if (!f || f->type == FieldLink) return false;
    record.ToString(f->id, out, flags | f->flags);
    if (f->flags & FieldBoolean) out.MakeUpper();
    return true;
}

// Copies one template to the output for one record. Literal text is collected as the bytes
// read and written in runs, so the template's own text passes through unchanged.
class TemplateExpander {
public:
    TemplateExpander(BData& record, BStream& in, BStream& out, bool allowTables)
        : m_record(record), m_in(in), m_out(out), m_allowTables(allowTables),
          m_valueFlags(out.GetFormat() == BStream::FormatXml ? TextAlt : 0) {}

    void Run() {
        int c = m_in.GetChar();
        while (c != kEnd) {
            if (c == '$') {
                c = ExpandTokens();
            } else {
                m_literal.push_back(static_cast<char>(c));
                if (m_literal.size() >= BStream::kBufferSize) FlushLiteral();
                c = m_in.GetChar();
            }
        }
        FlushLiteral();
        m_out.Flush();
    }

private:
    // After a "$": expands the token and every token that a "$" terminator starts at once;
    // answers the next character to copy.
    int ExpandTokens() {
        int next = '$';
        while (next == '$') {
            wxString token;
            const int terminator = ReadToken(token);
            next = ExpandToken(token, terminator);
        }
        return next;
    }

    int ReadToken(wxString& token) {
        token.clear();
        for (int c = m_in.GetChar();; c = m_in.GetChar()) {
            if (c == kEnd || IsTemplateDelimiter(c)) {
                LowerAscii(token);
                return c;
            }
            token.append(1, static_cast<wchar_t>(c));
        }
    }

    // Answers the next character to copy, or '$' when a new token starts.
    int ExpandToken(wxString& token, int terminator) {
        if (token.StartsWith("if_")) {
            const wxString name = token.Mid(3);
            if (const BField* f = BlockField(name))
                return m_record.GetInt(f->id) != 0 ? AfterSwallowed(terminator) : SkipBlock(terminator);
            token = name;
        }
        if (token == "endif") return AfterSwallowed(terminator);  // a stray one is dropped
        const BField* f = m_record.IsValid() ? m_record.FieldByName(token) : nullptr;
        if (f && f->reportWriter) {
            FlushLiteral();
            f->reportWriter(m_out, m_record, f->id);
        } else if (f && IsTableLink(f)) {
            if (!m_allowTables) return AfterSwallowed(terminator);
            WriteSubTable(f->id);
        } else {
            WriteValue(token);
        }
        return AfterTerminator(terminator);
    }

    // The integer field that "$if_<name>" opens a block on; any other name opens none.
    const BField* BlockField(const wxString& name) const {
        if (!m_record.IsValid()) return nullptr;
        const BField* f = m_record.FieldByName(name);
        return f && f->type == FieldInt ? f : nullptr;
    }

    // Drops a block whose field is 0 up to the first "$endif" and that token's terminator.
    // Tokens inside are not evaluated, so blocks do not nest: templates are written that way.
    int SkipBlock(int c) {
        for (;;) {
            while (c != '$' && c != kEnd) c = m_in.GetChar();
            if (c == kEnd) return kEnd;
            wxString token;
            c = ReadToken(token);
            if (token == "endif") return AfterSwallowed(c);
        }
    }

    int AfterSwallowed(int terminator) { return terminator == kEnd ? kEnd : m_in.GetChar(); }

    int AfterTerminator(int terminator) {
        if (terminator == '$' || terminator == kEnd) return terminator;
        m_literal.push_back(static_cast<char>(terminator));
        return m_in.GetChar();
    }

    void WriteValue(wxString& token) {
        wxString text;
        if (m_record.GetTemplateValue(token, text, m_valueFlags)) {
            FlushLiteral();
            m_out.WriteEscaped(text);
            return;
        }
        // Written back as it was read (lower-cased), byte for byte.
        m_literal.push_back('$');
        for (wxUniChar c : token) m_literal.push_back(static_cast<char>(c.GetValue()));
    }

    void WriteSubTable(int fieldId) {
        BData table(m_record.GetDb(), m_record.GetLink(fieldId));
        const int itemType = table.GetInt(Fid::TableType);
        const SListColumns* columns = m_record.GetDb()->GetColumnsMapped(itemType);
        if (!columns) return;
        wxString caption;
        GetResourceText(fieldId, Fid::ResLabel, caption);
        FlushLiteral();
        // Mash steps are listed in the order they are done.
        BData::WriteHtmlTable(m_out, table, caption, *columns, itemType != kMashStepType);
    }

    void FlushLiteral() {
        if (m_literal.empty()) return;
        m_out.WriteBytes(m_literal.data(), m_literal.size());
        m_literal.clear();
    }

    BData& m_record;
    BStream& m_in;
    BStream& m_out;
    const bool m_allowTables;
    const int m_valueFlags;
    std::string m_literal;
};

bool IsWritable(const BStream& s) {
    return s.IsOpen() && (s.GetMode() == BStream::ModeWrite || s.GetMode() == BStream::ModeAppend);
}
}  // namespace

// The characters that end a token. Dots, hyphens, colons, digits and the like belong to it.
bool IsTemplateDelimiter(int c) {
    switch (c) {
        case '\t': case '\r': case '\n': case ' ': case '<': case '>': case '\'': case '"': case '(':
        case ')': case '[': case ']': case '!': case '@': case '#': case '%': case '^': case '&':
        case '$': case '*': case '~': case '`': case '/': case ',': case ';': return true;
        default: return false;
    }
}

int TemplatePrefixLinkField(const wxString& prefix) {
    static const std::pair<const wchar_t*, int> kPrefixes[] = {
        {L"style", 7185}, {L"equipment", 7179}, {L"age", 7318},
        {L"fermentation", 7318}, {L"mash", 7184}, {L"carbonation", 7301},
    };
    for (const auto& [name, field] : kPrefixes)
        if (prefix == name) return field;
    return 0;
}


bool BData::ExpandTemplate(BStream& in, BStream& out, bool allowTables) {
    if (!in.IsOpen() || in.GetMode() != BStream::ModeRead || !IsWritable(out)) {
        SAssert(false, kFile, 4127, __DATE__);
        return false;
    }
    TemplateExpander(*this, in, out, allowTables).Run();
    return true;
}

bool BData::GetTemplateValue(wxString& token, wxString& out, int flags) const {
    out.clear();
    LowerAscii(token);
    // A prefix and a dot, as in $style.name, read the rest on the record that prefix links to.
    BData record = *this;
    wxString name = token;
    for (;;) {
        if (name == "version") {
            out = "1";
            return true;
        }
        if (name == "print_scale") {
            Corekit::GetOptions().ToString(kPrintScaleOption, out, 0);
            return true;
        }
        const size_t dot = name.find('.');
        if (dot == wxString::npos || dot == 0) break;
        const int link = TemplatePrefixLinkField(name.Left(dot));
        const int linked = link != 0 && record.HasField(link) ? record.GetLink(link) : 0;
        if (linked == 0) return true;
        record = BData(record.m_db, linked);
        name = name.Mid(dot + 1);
    }
    return FieldValueText(record, name, out, flags);
}

bool BData::WriteHtmlTable(BStream& out, const BData& table, const wxString& caption, const SListColumns& columns,
                           bool sort) {
    out.BeginTable(caption);

    const int count = columns.GetCount();
    const int xpix = Corekit::Get().m_xpix;
    auto columnWidth = [&](int i) { return std::max(columns.GetWidth(i), kMinColumnWidth); };
    auto textChars = [&](int i) { return std::max(columns.GetWidth(i) / xpix + kTextCellExtraChars, kMinColumnWidth); };
    const bool text = out.GetFormat() == BStream::FormatText;
    int64_t total = 0;
    for (int i = 0; i < count; ++i) total += columnWidth(i);

    out.BeginRow();
    for (int i = 0; i < count; ++i) {
        wxString title;
        columns.GetColumnTitle(i, title);
        if (out.GetFormat() == BStream::FormatHtml) {
            const int64_t percent = columnWidth(i) * int64_t{100} / total;
            out.WriteText(wxString::Format("<th width=\"%lld%%\" align=\"%s\"><b>\n", static_cast<long long>(percent),
                                           columns.GetAlignment(i) == 1 ? "right" : "left"));
            out.WriteEscaped(title);
            out.WriteText("</b></th>\n");
        } else {
            out.WriteCell(title, text ? textChars(i) : -1, columns.GetAlignment(i));
        }
    }
    out.EndRow();

    // The rows are ordered on a copy of the item list: a report never reorders the record.
    std::vector<int> items;
    for (int i = 0, size = table.TableSize(); i < size; ++i) items.push_back(table.TableGetAt(i));
    if (sort) {
        const std::vector<int>& order = columns.GetSortOrder();
        std::stable_sort(items.begin(), items.end(), [&](int a, int b) {
            return BData(table.m_db, a).SortOrder(BData(table.m_db, b), order) < 0;
        });
    }
    for (int handle : items) {
        BData item(table.m_db, handle);
        out.BeginRow();
        for (int i = 0; i < count; ++i) {
            wxString value;
            item.ToString(columns.GetFieldId(i), value, TextWithUnits);
            out.WriteCell(value, text ? textChars(i) : -1, columns.GetAlignment(i));
        }
        out.EndRow();
    }

    out.EndTable();
    return true;
}
