// Matching records by weighted fields and merging whole tables with their folders: how add-on
// libraries and the previous version's data come into the user's tables.
#include <wx/evtloop.h>

#include "corekit/data/BData.h"
#include "corekit/data/BMatchIndex.h"
#include "corekit/services/Failure.h"

namespace {
constexpr const char* kFile = "Corekit/BData.cpp";

// Long merges keep the user interface responsive; without a running loop this does nothing.
void LetEventsRun() {
    if (wxEventLoopBase* loop = wxEventLoopBase::GetActive()) loop->YieldFor(wxEVT_CATEGORY_UI);
}

// A folder merges into the folder of the same name, or arrives whole as a new one. Changes
// inside an existing folder are not counted.
int MergeFolder(BData& into, const BData& folder, const std::vector<int>* fields, bool addNew, bool logEdits) {
    BData mine(into.GetDb(), into.FindSubTableByName(folder.GetName()));
    if (mine.IsValid()) {
        mine.MergeTable(folder, fields, addNew, logEdits);
        return 0;
    }
    if (!addNew) return 0;
    const int type = folder.GetInt(Fid::TableType);
    BDb* db = into.GetDb();
    BData copy(db, db->NewTable(type, type, folder.GetName().wc_str(), true, 16));
    copy.CopyFromRecord(folder);
    into.TableAddItem(copy.GetId());
    return 1;
}

bool IsOlder(const BData& stored, const BData& incoming) {
    int64_t storedMod = 0, incomingMod = 0;
    stored.GetDate(Fid::Mod, storedMod);
    incoming.GetDate(Fid::Mod, incomingMod);
    return storedMod < incomingMod;
}
}  // namespace

int BData::MatchScore(const BData& other, const std::vector<int>& fields, const std::vector<int>& weights) const {
    if (fields.size() != weights.size()) {
        SAssert(false, kFile, 4870, __DATE__);
        return 0;
    }
    int score = 0;
    for (size_t i = 0; i < fields.size(); ++i)
        if (CompareField(other, fields[i]) == 0) score += weights[i];
    return score;
}

int BData::FindBestMatch(const BData& record, const std::vector<int>& fields, const std::vector<int>& weights,
                         int minScore) const {
    if (!IsTable()) {
        SAssert(false, kFile, 4901, __DATE__);
        return 0;
    }
    return BestMatchAmong(m_db, TableItems(), record, fields, weights, minScore);
}

int BData::FindBestMatch(const BData& record) const {
    const std::vector<int> fields = record.GetMatchFields(), weights = record.GetMatchWeights();
    const int minScore = record.GetMatchMinScore();
    const int key = record.IsValid() && !record.IsTable() ? BMatchIndex::KeyField(*record.GetSchema()) : 0;
    if (!key || !IsTable()) return FindBestMatch(record, fields, weights, minScore);
    // An item whose key text differs cannot reach the minimum score (BMatchIndex): comparing
    // one text is much quicker than scoring every match field of a whole library.
    const wxString keyText = record.GetStringValue(key);
    std::vector<int> candidates;
    for (int handle : TableItems()) {
        const BData item(m_db, handle);
        if (item.IsValid() && item.GetSchemaId() == record.GetSchemaId() && item.GetStringValue(key) == keyText)
            candidates.push_back(handle);
    }
    return BestMatchAmong(m_db, candidates, record, fields, weights, minScore);
}

std::vector<int> BData::GetMatchFields() const {
    SAssert(m_schema != nullptr, kFile, 4940, __DATE__);
    return m_schema ? m_schema->matchFields : std::vector<int>();
}

std::vector<int> BData::GetMatchWeights() const {
    SAssert(m_schema != nullptr, kFile, 4946, __DATE__);
    return m_schema ? m_schema->matchWeights : std::vector<int>();
}

int BData::GetMatchMinScore() const {
    SAssert(m_schema != nullptr, kFile, 4952, __DATE__);
    return m_schema ? m_schema->matchMinScore : 0;
}

int BData::MergeTable(const BData& source, const std::vector<int>* fields, bool addNew, bool logEdits) {
    // Items are moved between the two tables by handle, so both must live in one database.
    if (!IsTable() || !source.IsTable() || source.GetDb() != m_db ||
        GetInt(Fid::TableType) != source.GetInt(Fid::TableType)) {
        SAssert(false, kFile, 4960, __DATE__);
        return 0;
    }
    int count = 0;
    // New items are appended and a matched one keeps the key it matched by, so one index serves
    // the whole merge.
    BMatchIndex index(*this);
    for (int i = 0; i < source.TableSize(); ++i) {
        LetEventsRun();
        const BData item(m_db, source.TableGetAt(i));
        if (!item.IsValid()) continue;
        if (item.IsTable()) {
            count += MergeFolder(*this, item, fields, addNew, logEdits);
            continue;
        }
        BData match(m_db, index.FindBestMatch(item));
        if (!match.IsValid()) {
            if (!addNew) continue;
            index.Added(TableAddItem(item.Duplicate()));
            ++count;
        } else if (fields) {
            for (int id : *fields)
                if (match.HasField(id)) match.CopyField(item, id);
            // Field copies reach no log: the next save writes the table.
            SetDirty(true);
            ++count;
        } else if (IsOlder(match, item)) {
            if (logEdits) {
                EditItem(match.GetId(), item.GetId());
            } else {
                match.CopyFromRecord(item);
                SetDirty(true);
            }
            ++count;
        }
    }
    return count;
}

int BData::RemoveMatching(const BData& source) {
    if (!IsTable() || !source.IsTable() || source.GetDb() != m_db) {
        SAssert(false, kFile, 5020, __DATE__);
        return 0;
    }
    int removed = 0;
    for (int i = 0; i < source.TableSize(); ++i) {
        LetEventsRun();
        const BData item(m_db, source.TableGetAt(i));
        if (!item.IsValid()) {
            SAssert(false, kFile, 5025, __DATE__);
            continue;
        }
        BData match(m_db, FindBestMatch(item));
        if (!match.IsValid()) continue;
        // A folder goes only once nothing of its own is left in it.
        if (match.IsTable() && item.IsTable()) {
            match.RemoveMatching(item);
            if (match.TableSize() > 0) continue;
        }
        if (TableDeleteItem(match.GetId())) ++removed;
    }
    return removed;
}

int BData::AppendTable(const BData& source, int flags) {
    if (!IsTable() || !source.IsTable()) {
        SAssert(false, kFile, 5050, __DATE__);
        return 0;
    }
    const bool duplicate = GetInt(Fid::OwnData) != 0 && (flags & 1) == 0;
    const int size = source.TableSize();
    for (int i = 0; i < size; ++i) {
        const int handle = source.TableGetAt(i);
        TableAppend(duplicate ? BData(source.GetDb(), handle).Duplicate() : handle);
    }
    return size;
}

int BData::FindItemByName(const wxString& name) const {
    for (int i = 0; i < TableSize(); ++i) {
        const BData item(m_db, TableGetAt(i));
        if (item.IsValid() && item.GetName() == name) return item.GetId();
    }
    return 0;
}

int BData::FindSubTableByName(const wxString& name) const {
    for (int i = 0; i < TableSize(); ++i) {
        const BData item(m_db, TableGetAt(i));
        if (item.IsTable() && item.GetName() == name) return item.GetId();
    }
    return 0;
}

int BData::GetAliasSource(int fieldId) const {
    if (!HasField(fieldId)) return 0;
    const BField* field = m_schema->FieldById(fieldId);
    return (field->flags & FieldAlias) ? field->aliasSourceId : 0;
}
