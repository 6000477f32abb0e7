#pragma once
// A document-like database with the Grain, Hops and Yeast types and their library root tables,
// on the options and resources the program starts with.
#include <string>
#include <wx/mstream.h>

#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/data/BData.h"
#include "support/ShippedOptions.h"

class IngredientTypesTest : public testsupport::ShippedOptionsTest {
protected:
    void SetUp() override {
        ShippedOptionsTest::SetUp();
        CreateHopsSchema(&db);
        CreateGrainSchema(&db);
        CreateYeastSchema(&db);
        for (auto [id, name] : {std::pair{HopsField::TypeId, L"Hops"}, {GrainField::TypeId, L"Grain"},
                                {YeastField::TypeId, L"Yeast"}})
            db.RegisterTable(db.NewTable(id, id, name, true, 16), false);
    }

    BData New(int typeId) { return BData(&db, db.NewRecordById(typeId)); }
    BData Library(int typeId) { return BData(&db, db.GetTable(typeId)); }
    BData AddToLibrary(int typeId) {
        BData record = New(typeId);
        Library(typeId).TableAppend(record.GetId());
        return record;
    }

    // Reads BeerXML records (wrapped in a list element) the way a BeerXML file is read: each
    // record through the type's tag reader and field names, then its after-read fix-up.
    BData ReadBeerXml(const std::string& records) {
        const std::string bytes = "<LIST>" + records + "</LIST>";
        wxMemoryInputStream input(bytes.data(), bytes.size());
        BStream stream;
        stream.AttachInput(&input, BStream::FormatXml);
        stream.SetForeignXml(true);
        BData table(&db, db.NewTable(1, 3530, L"Import", true, 16));
        wxString name, value;
        stream.ReadToken(name, value);  // the list's open tag: the reader starts inside it
        table.ReadRecordXml(stream, name);
        return table;
    }
    BData Item(const BData& table, int index) { return BData(&db, table.TableGetAt(index)); }
    wxString Text(const BData& record, int id, int flags = 0) {
        wxString out;
        record.ToString(id, out, flags);
        return out;
    }

    BDb db;
};
