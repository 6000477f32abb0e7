#include <gtest/gtest.h>

#include <string>
#include <vector>
#include <wx/ffile.h>
#include <wx/mstream.h>

#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "corekit/data/BStream.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Folders.h"
#include "support/ShippedOptions.h"
#include "support/TestSupport.h"

namespace shipped_options_test {
// Reports read their zoom from the options the program starts with.
class ShippedOptions : public testsupport::ShippedOptionsTest {};

TEST_F(ShippedOptions, ReportsShowThePrintScaleOfAFreshInstall) {
    BDb db;
    auto* schema = new BSchema(&db, 7000, "Recipe");
    schema->AddString(7001, "name", 40, "Amber");
    BData recipe(&db, db.NewRecord(schema));

    const std::string text = "zoom $print_scale%";
    wxMemoryInputStream input(text.data(), text.size());
    BStream in;
    in.AttachInput(&input, BStream::FormatText);
    BStream out;
    out.OpenString(BStream::FormatText);
    ASSERT_TRUE(recipe.ExpandTemplate(in, out, true));
    EXPECT_EQ(out.GetString(), "zoom 100%");
}

// The text between <tag> and </tag> in an element's body, entities decoded.
wxString ElementText(const wxString& body, const wxString& tag) {
    const int start = body.Find("<" + tag + ">");
    const int end = body.Find("</" + tag + ">");
    if (start < 0 || end < start) return wxString();
    const size_t from = start + tag.length() + 2;
    return BStream::DecodeEntities(body.Mid(from, end - from));
}

constexpr long kTextOption = 0;

struct OptionText {
    long rid = 0;
    wxString name, byDefault;
    long type = 0;
};

// Every Option element of the shipped Res.xml as the file writes it, before any field cuts it.
std::vector<OptionText> OptionsAsWritten() {
    wxString file;
    wxFFile(GetResourcesFolder() + "Res.xml").ReadAll(&file, wxConvUTF8);
    std::vector<OptionText> options;
    for (size_t at = file.find("<Option>"); at != wxString::npos; at = file.find("<Option>", at + 1)) {
        const wxString body = file.Mid(at, file.find("</Option>", at) - at);
        OptionText option;
        ElementText(body, "RID").ToLong(&option.rid);
        ElementText(body, "Type").ToLong(&option.type);
        option.name = ElementText(body, "Res-Name");
        option.byDefault = ElementText(body, "Default");
        options.push_back(option);
    }
    return options;
}

// Every shipped default reads back whole: from its resource and, for a text option, from the
// options record the program starts with; an address the README's table shows is that default.
TEST_F(ShippedOptions, EveryDefaultReadsBackAsTheResourceFileWritesIt) {
    const std::vector<OptionText> options = OptionsAsWritten();
    ASSERT_GT(options.size(), 100u);
    wxString readme;
    ASSERT_TRUE(wxFFile(GetResourcesFolder() + "../README.md").ReadAll(&readme, wxConvUTF8));
    std::vector<wxString> cut;
    int inReadme = 0;
    for (const OptionText& option : options) {
        wxString read;
        Corekit::Get().m_resource->GetText(option.rid, BResource::kOptionDefault, read);
        if (read == option.byDefault && option.type == kTextOption) read = Corekit::GetOptions().GetStringValue(option.rid);
        if (read != option.byDefault)
            cut.push_back(wxString::Format("%ld %s: \"%s\" reads back \"%s\"", option.rid, option.name,
                                           option.byDefault, read));
        const int row = readme.Find("| `" + option.name + "` |");
        const wxString line = row < 0 ? wxString() : readme.Mid(row).BeforeFirst('\n');
        if (!line.Contains("`https://")) continue;
        ++inReadme;
        EXPECT_TRUE(line.Contains("`" + option.byDefault + "`")) << line;
    }
    EXPECT_EQ(testsupport::JoinedLines(cut), "");
    EXPECT_EQ(inReadme, 2);  // the cloud service and the download folder
}
}  // namespace
