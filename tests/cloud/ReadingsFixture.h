#pragma once
// A recipe of a loaded document whose readings the imports fill, files written for them in a
// scratch folder, and the readings as text that a failing comparison shows whole.
#include <charconv>
#include <clocale>
#include <string>
#include <vector>
#include <wx/ffile.h>

#include "corekit/data/BDb.h"
#include "recipe/RecipeSchema.h"
#include "support/ScratchFolder.h"
#include "support/TestSupport.h"
#include "support/ZoneScope.h"
#include "tests/documents/DocumentFixture.h"

using Lines = std::vector<std::string>;

class ReadingsTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        doc = MakeDocument();
        doc->LoadData();
        recipe = BData(&doc->GetDb(), doc->GetDb().NewRecordById(RecipeField::TypeId));
        ASSERT_TRUE(Readings().IsTable());
    }
    void TearDown() override {
        recipe.Delete();
        doc.reset();
        DocumentTest::TearDown();
    }

    BData Readings() const { return BData(recipe.GetDb(), recipe.GetLink(RecipeField::Readings)); }
    wxString File(const wxString& name, const std::string& bytes) {
        const wxString path = m_files / name;
        wxFFile file(path, "wb");
        file.Write(bytes.data(), bytes.size());
        return path;
    }
    // A reading as "seconds temperature gravity kind".
    Lines Taken() const {
        Lines taken;
        for (int handle : Readings().TableItems()) {
            const BData reading(recipe.GetDb(), handle);
            int64_t ms = 0;
            reading.GetDate(AgeDataField::Date, ms);
            // Numbers with '.', whatever locale the test runs under.
            taken.push_back(std::to_string(ms / 1000) + " " +
                            Fixed(reading.GetDouble(AgeDataField::Temperature), 2) + " " +
                            Fixed(reading.GetDouble(AgeDataField::Gravity), 4) + " " +
                            std::to_string(reading.GetInt(AgeDataField::Kind)));
        }
        return taken;
    }
    static std::string Fixed(double x, int decimals) {
        char text[64];
        const auto end = std::to_chars(text, text + sizeof text, x, std::chars_format::fixed, decimals).ptr;
        return std::string(text, end);
    }
    void AddReading(int64_t seconds, double fahrenheit, double gravity, int kind) {
        BData reading(recipe.GetDb(), recipe.GetDb()->NewRecordById(AgeDataField::TypeId));
        reading.SetDate(AgeDataField::Date, seconds * 1000);
        reading.SetDouble(AgeDataField::Temperature, fahrenheit);
        reading.SetDouble(AgeDataField::Gravity, gravity);
        reading.SetInt(AgeDataField::Kind, kind);
        Readings().TableAddItem(reading.GetId());
    }

    // Winter in Berlin is an hour ahead of UTC: local times in files differ from stored ones.
    testsupport::ZoneScope zone{"Europe/Berlin"};
    std::unique_ptr<KWDocument> doc;
    BData recipe;
    testsupport::ScratchFolder m_files{"kwreadings"};
};

// The user's decimal comma, and the C library's German locale where the system has it, for one
// test; both back afterwards.
class DecimalCommaScope {
public:
    DecimalCommaScope() : m_saved(Corekit::Get().m_numberFormat.decimalPoint), m_locale(std::setlocale(LC_ALL, nullptr)) {
        Corekit::Get().m_numberFormat.decimalPoint = ',';
        std::setlocale(LC_ALL, "de_DE.UTF-8");
    }
    ~DecimalCommaScope() {
        Corekit::Get().m_numberFormat.decimalPoint = m_saved;
        std::setlocale(LC_ALL, m_locale.c_str());
    }
    DecimalCommaScope(const DecimalCommaScope&) = delete;
    DecimalCommaScope& operator=(const DecimalCommaScope&) = delete;

private:
    wxChar m_saved;
    std::string m_locale;
};
