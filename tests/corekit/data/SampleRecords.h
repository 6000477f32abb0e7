/*
 * Defines the ids, callbacks and schemas of a two-type sample database, in which a record links to
 * a mash. Build must run on a BDb before records of either type are made in it. The callbacks
 * compute from the record passed in, so changing count, gravity, brewed or notes changes what the
 * derived fields give. The link field gets no name in Build; that text comes from the resource
 * database that SampleFieldNames installs, which has to stay alive while names are needed.
 */
#pragma once
// A small database with a record type that has every kind of field, shared by the record tests.
#include <wx/string.h>

#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/services/BResource.h"
#include "corekit/services/Corekit.h"

namespace sample {
constexpr int kMash = 7300;
constexpr int kMashName = 7301;
constexpr int kMashTemp = 7302;

constexpr int kRecord = 7000;
constexpr int kName = 7001;
constexpr int kCount = 7002;
constexpr int kGravity = 7003;
constexpr int kBrewed = 7004;
constexpr int kPicture = 7005;
constexpr int kMashLink = 7006;
constexpr int kNotes = 7007;
constexpr int kSteps = 7008;
constexpr int kDoubleCount = 7009;
constexpr int kPoints = 7010;
constexpr int kSummary = 7011;
constexpr int kGravityAlias = 7012;
constexpr int kMashTempIndirect = 7013;
constexpr int kShout = 7014;
constexpr int kBrewedPlusDay = 7015;
constexpr int kMashNameIndirect = 7016;
constexpr int kPointsById = 7017;

// The length must agree with the size of 3 that Build gives the picture field.
inline const unsigned char kDefaultPicture[3] = {1, 2, 3};

inline int DoubleCount(BData& r) { return 2 * r.GetInt(kCount); }
// With the default gravity of 1.05 this gives about 50: (1.05 - 1.0) * 1000.
inline double Points(BData& r) { return (r.GetDouble(kGravity) - 1.0) * 1000.0; }
// The field's id is passed in, so one function could serve several fields. An id it does not know
// gives -1.
inline double PointsById(BData& r, int id) { return id == kPointsById ? Points(r) + 0.5 : -1.0; }
inline void Summary(BData& r, wxString& out) { out = wxString::Format("Count=%d", r.GetInt(kCount)); }
// A custom field kept in the notes, upper-cased on the way in.
inline void Shout(BData& r, wxString& text, int get) {
    // Nonzero get reads the notes as they stand; zero stores. Writing "abc" here leaves "ABC" in
    // the notes themselves.
    if (get)
        r.GetString(kNotes, text);
    else
        r.SetString(kNotes, text.Upper());
}
// Dates are in milliseconds, so one day is 24 * 60 * 60 * 1000 = 86400000.
inline int64_t BrewedPlusDay(BData& r) {
    int64_t ms = 0;
    r.GetDate(kBrewed, ms);
    return ms + 86400000;
}

// Installs a resource database holding the given (id, Short Name or field Name) texts for
// the life of the object.
class ScopedResources {
public:
    struct Text {
        int table;  // BResource::kFields or kMenus
        int rid;
        const wchar_t* name;
    };
    // The table id also serves as the record type, so each text becomes one record appended to its
    // own table. Menus carry the text in a different field from the rest.
    explicit ScopedResources(std::initializer_list<Text> texts) {
        auto* res = new BResource;
        for (const Text& t : texts) {
            BData table(res, res->GetTable(t.table));
            BData record(res, res->NewRecordById(t.table));
            record.SetInt(BResource::kRidField, t.rid);
            record.SetString(t.table == BResource::kMenus ? Fid::ResShortName : Fid::ResName, t.name);
            table.TableAppend(record.GetId());
        }
        // Remapping comes after the appends, so it sees the finished tables.
        for (int table : {BResource::kStrings, BResource::kFields, BResource::kMenus, BResource::kOptions})
            res->RemapIds(table);
        // The earlier pointer is not remembered and the destructor leaves null, so two of these
        // objects must not overlap.
        Corekit::Get().m_resource = res;
    }
    ~ScopedResources() {
        delete Corekit::Get().m_resource;
        Corekit::Get().m_resource = nullptr;
    }
    // A copy's destructor would delete the global resource while the other object still relied on
    // it.
    ScopedResources(const ScopedResources&) = delete;
    ScopedResources& operator=(const ScopedResources&) = delete;
};

inline ScopedResources SampleFieldNames() {
    return ScopedResources{{BResource::kFields, kMashLink, L"mash"}};
}

// Builds the two record types in db and returns the sample type.
inline BSchema* Build(BDb& db) {
    auto* mash = new BSchema(&db, kMash, "Mash");
    mash->AddString(kMashName, "name", 32, "Single infusion");
    mash->AddDouble(kMashTemp, "temp", 0, 152.0);

    auto* s = new BSchema(&db, kRecord, "Sample");
    // The default has 29 characters against a size of 16, so a new record meets the length limit
    // before anything is set.
    s->AddString(kName, "name", 16, "A default longer than fifteen");
    s->AddInt(kCount, "count", 3, 0);
    s->AddDouble(kGravity, "gravity", 0, 1.05);
    s->AddDate(kBrewed, "brewed", 0, 0);
    s->AddBlob(kPicture, "picture", 3, kDefaultPicture);
    s->AddLink(kMashLink, kMash, 0);
    s->AddText(kNotes, "notes", "");
    s->AddTableLink(kSteps, "steps", kMash);
    s->AddComputedInt(kDoubleCount, "double_count", DoubleCount, 0);
    s->AddComputedDouble(kPoints, "points", Points, 0);
    s->AddComputedString(kSummary, "summary", Summary, 0);
    s->AddAlias(kGravityAlias, "display_gravity", kGravity, 0, 0);
    // The value is reached through the link, so the last id must be a field of the type that
    // kMashLink points to.
    s->AddIndirect(kMashTempIndirect, kMashLink, kMashTemp);
    s->AddCustomString(kShout, "shout", Shout, 0);
    s->AddComputedDate(kBrewedPlusDay, "brewed_plus_day", BrewedPlusDay, 0);
    s->AddIndirect(kMashNameIndirect, kMashLink, kMashName);
    s->AddComputedDoubleById(kPointsById, PointsById, 0, "points_by_id");
    return s;
}
}  // namespace sample
