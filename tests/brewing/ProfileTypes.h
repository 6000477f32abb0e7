#pragma once
// A database holding the profile record types (equipment, mash step, mash, style) built on the
// shipped resources, whose Fields table names the "res" fields.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "brewing/EquipmentSchema.h"
#include "brewing/MashSchema.h"
#include "brewing/MashStepSchema.h"
#include "brewing/StyleSchema.h"
#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/XmlStreams.h"
#include "corekit/services/NumberFormat.h"
#include "corekit/services/Units.h"
#include "corekit/ui/SDialogTemplate.h"
#include "support/ShippedOptions.h"

class ProfileTypesTest : public testsupport::ShippedOptionsTest {
protected:
    void SetUp() override {
        ShippedOptionsTest::SetUp();
        CreateEquipmentSchema(&db);
        CreateMashStepSchema(&db);
        CreateMashSchema(&db);
        CreateStyleSchema(&db);
    }
    // Options a test changed go back to their shipped values: other tests share the record.
    void TearDown() override {
        for (const auto& [id, value] : m_savedOptions) SetOptionValue(id, value);
        ShippedOptionsTest::TearDown();
    }
    // Sets an int or a double option for the length of the test.
    void SetOption(int id, double value) {
        BData& options = Corekit::GetOptions();
        m_savedOptions.emplace(id, options.GetFieldType(id) == FieldDouble ? options.GetDouble(id) : options.GetInt(id));
        SetOptionValue(id, value);
    }

    BData New(int typeId) { return BData(&db, db.NewRecordById(typeId)); }
    // A record of the type read from foreign XML such as a BeerXML file.
    BData ReadForeign(int typeId, const std::string& xml) {
        BData record = New(typeId);
        XmlInput in(xml, true);
        wxString name, value;
        in.stream.ReadToken(name, value);
        record.ReadRecordXml(in.stream, name);
        if (record.GetSchema()->afterReadHook) record.GetSchema()->afterReadHook(record);
        return record;
    }
    // A record written as this program writes it and read back into a new record.
    BData WrittenAndRead(BData& record) {
        const wxString xml = WrittenXml([&](BStream& out) { record.WriteRecordXml(out, true, false); });
        BData copy = New(record.GetSchemaId());
        XmlInput in(std::string(xml.utf8_str()));
        wxString name, value;
        in.stream.ReadToken(name, value);
        copy.ReadRecordXml(in.stream, name);
        if (copy.GetSchema()->afterReadHook) copy.GetSchema()->afterReadHook(copy);
        return copy;
    }

    // The field list of a template the type registered.
    std::vector<int> TemplateFields(int typeId, int templateId) {
        std::vector<int> list;
        const SDialogTemplate* t = db.FindSchema(typeId)->GetDialogTemplate(templateId);
        if (t)
            for (const int* f = t->fieldList; *f; ++f) list.push_back(*f);
        return list;
    }

    BDb db;

private:
    static void SetOptionValue(int id, double value) {
        BData& options = Corekit::GetOptions();
        if (options.GetFieldType(id) == FieldDouble)
            options.SetDouble(id, value);
        else
            options.SetInt(id, static_cast<int>(value));
    }
    std::map<int, double> m_savedOptions;
};
