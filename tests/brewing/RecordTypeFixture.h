#pragma once
// Record types registered in a fresh database on the options and resources the program starts
// with, since field names and default texts come from the shipped Res.xml.
#include <string>

#include "corekit/data/BData.h"
#include "corekit/data/BStream.h"
#include "corekit/services/BResource.h"
#include "support/ScratchFolder.h"
#include "support/ShippedOptions.h"

class RecordTypeTest : public testsupport::ShippedOptionsTest {
protected:
    // The options record is the one start-up built: put back what a test changes.
    void TearDown() override {
        for (int option : {7516, 7530, 8621}) Corekit::GetOptions().SetDefault(option);
        ShippedOptionsTest::TearDown();
    }
    BData New(int type) { return BData(&m_db, m_db.NewRecordById(type)); }

    // The root table of a record type, as the library keeps it.
    BData Library(int type, const wchar_t* name) {
        BData table(&m_db, m_db.NewTable(type, type, name, true, 16));
        m_db.RegisterTable(table.GetId(), false);
        return table;
    }

    // Reads a BeerXML list ("<MISCS>...</MISCS>") into a new table of the item type.
    BData ReadBeerXml(int itemType, const std::string& xml, const wxString& listTag) {
        const wxString path = m_scratch / "import.xml";
        testsupport::WriteBytes(path, xml);
        BData table(&m_db, m_db.NewTable(1, itemType, L"Import", true, 16));
        BStream stream;
        if (!stream.Open(path, BStream::ModeRead, BStream::FormatXml)) return table;
        stream.SetForeignXml(true);
        wxString name, value;
        for (int token; (token = stream.ReadToken(name, value)) != BStream::TokenEnd;) {
            if (token == BStream::TokenOpen && name == listTag) {
                table.ReadRecordXml(stream, listTag);
                break;
            }
        }
        return table;
    }

    BDb m_db;
    testsupport::ScratchFolder m_scratch;
};
