#pragma once
#include <gtest/gtest.h>

#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Corekit.h"

// A small options record holding the options the brewing code reads, installed as the
// library's options for the length of a test. Every option starts at 0, as before the
// options database exists.
class OptionsRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* schema = new BSchema(&m_db, 9990, "TestOptions");
        for (int id : {7520, 7521, 7681, 7708}) schema->AddDouble(id, wxString::Format("d%d", id), 0, 0);
        for (int id : {7519, 7535, 7544, 9459}) schema->AddInt(id, wxString::Format("i%d", id), 0, 0);
        Corekit::Get().m_options = BData(&m_db, m_db.NewRecord(schema));
    }
    void TearDown() override { Corekit::Get().m_options = BData(); }

    static void SetOption(int id, double value) { Corekit::GetOptions().SetDouble(id, value); }
    static void SetIntOption(int id, int value) { Corekit::GetOptions().SetInt(id, value); }

    BDb m_db;
};
