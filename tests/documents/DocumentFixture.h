#pragma once
// A document built on the options the program starts with, with its data folder in a scratch
// folder of its own.
#include <gtest/gtest.h>

#include <memory>

#include "corekit/data/BData.h"
#include "documents/KWDocument.h"
#include "support/ScratchFolder.h"
#include "support/ShippedOptions.h"

class DocumentTest : public testsupport::ShippedOptionsTest {
protected:
    std::unique_ptr<KWDocument> MakeDocument(const DocumentBuilders& builders = {}) {
        return std::make_unique<KWDocument>(builders, m_data.Path());
    }
    BData Root(KWDocument& doc, int id) { return BData(&doc.GetDb(), doc.GetDb().GetTable(id)); }
    const wxString& DataFolder() const { return m_data.Path(); }

private:
    testsupport::ScratchFolder m_data{"kwdocs"};
};

// A record type standing in for a later layer's: a name field and nothing more.
void RegisterStandInType(BDb* db, int typeId, const wxString& name);
