/*
 * Builds a BResource from a short list of texts and puts it where Corekit looks for its resources,
 * then removes it again.
 */
#pragma once
// Installs a resource database whose field records give labels and column names, for the life
// of the object.
#include <initializer_list>

#include "corekit/data/BData.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"

class ScopedFieldTexts {
public:
    struct Texts {
        int rid;
        const wchar_t* label;
        const wchar_t* columnName;
    };
    explicit ScopedFieldTexts(std::initializer_list<Texts> texts) {
        auto* res = new BResource;
        BData table(res, res->GetTable(BResource::kFields));
        for (const Texts& t : texts) {
            BData record(res, res->NewRecordById(BResource::kFields));
            record.SetInt(BResource::kRidField, t.rid);
            record.SetString(Fid::ResLabel, t.label);
            record.SetString(Fid::ResColumnName, t.columnName);
            table.TableAppend(record.GetId());
        }
        // The ids are remapped only once every record is in the table.
        res->RemapIds(BResource::kFields);
        Corekit::Get().m_resource = res;
    }
    // The pointer goes back to null, not to an earlier resource, so these objects must not
    // overlap.
    ~ScopedFieldTexts() {
        delete Corekit::Get().m_resource;
        Corekit::Get().m_resource = nullptr;
    }
    // A copy would delete the same resource a second time.
    ScopedFieldTexts(const ScopedFieldTexts&) = delete;
    ScopedFieldTexts& operator=(const ScopedFieldTexts&) = delete;
};
