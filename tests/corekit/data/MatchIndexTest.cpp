// The match index must answer exactly as a search of the whole table, while the table grows and
// shrinks under it, and fall back to that search for record types it cannot group.
#include <gtest/gtest.h>

#include "corekit/data/BMatchIndex.h"
#include "support/TestSupport.h"

namespace match_index_test {
constexpr int kName = 9401, kOrigin = 9402, kAlpha = 9403, kKind = 9404, kLabel = 9405;
constexpr int kOtherType = 9499;

void Label(BData& record, wxString& out) { out = record.GetStringValue(kName); }

class MatchIndexTest : public ::testing::Test {
protected:
    // A hop-like type with the given match settings (lists end at 0).
    int Type(std::initializer_list<int> fields, std::initializer_list<int> weights, int minScore) {
        const int id = 9410 + m_types++;
        auto* s = new BSchema(&db, id, wxString::Format("Hop%d", id));
        s->AddString(kName, "name", 32, "");
        s->AddString(kOrigin, "origin", 32, "");
        s->AddDouble(kAlpha, "alpha", 0, 0.0);
        s->AddChoice(kKind, "kind", {"Bittering", "Aroma"}, 0);
        s->AddComputedString(kLabel, "label", Label, 0);
        std::vector<int> f(fields), w(weights);
        f.push_back(0);
        s->SetMatch(f.data(), w.data(), minScore);
        return id;
    }
    int CachedOriginType() {
        const int id = Type({kOrigin, kName}, {2, 1}, 3);
        db.FindSchema(id)->SetWrittenWhenShown(kOrigin);
        return id;
    }
    int Hop(int type, const char* name, const char* origin, double alpha) {
        BData hop(&db, db.NewRecordById(type));
        hop.SetString(kName, wxString(name));
        hop.SetString(kOrigin, wxString(origin));
        hop.SetDouble(kAlpha, alpha);
        hop.SetDate(Fid::Mod, testsupport::kTestNowMs);
        return hop.GetId();
    }
    // The first live record equal to the probe, as a removal looked for it before the index.
    int FirstEqual(const BData& table, const BData& probe) {
        for (int handle : table.TableItems()) {
            const BData item(&db, handle);
            if (item.IsValid() && !item.IsTable() && item.IsEqual(probe)) return handle;
        }
        return 0;
    }

    BDb db;
    int m_types = 0;
};

TEST_F(MatchIndexTest, KeyIsAStoredPlainTextNoRecordMatchesWithout) {
    const struct {
        const char* why;
        int type;
        int key;
    } cases[] = {
        {"the name alone outweighs the rest", Type({kName, kOrigin}, {2, 1}, 3), kName},
        {"a negative id compares the same", Type({-kName, kOrigin}, {2, 1}, 3), kName},
        {"the origin can stand in for the name", Type({kName, kOrigin}, {2, 2}, 3), 0},
        {"any record passes a minimum of 1", Type({kName, kOrigin}, {2, 1}, 1), 0},
        {"a choice compares its shown text", Type({kKind, kName, kOrigin}, {4, 2, 1}, 7), kName},
        {"a number compares within a tolerance", Type({kAlpha, kName}, {4, 1}, 5), 0},
        {"a computed text is not stored", Type({kLabel, kOrigin}, {2, 1}, 3), 0},
        {"a field the type lacks", Type({9777, kOrigin}, {2, 1}, 3), 0},
        {"a field written while shown is not compared", CachedOriginType(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(BMatchIndex::KeyField(*db.FindSchema(c.type)), c.key) << c.why;
}

TEST_F(MatchIndexTest, AnswersAsTheWholeTableWhileItChanges) {
    const char* names[] = {"Saaz", "Citra", "Mosaic"};
    const char* origins[] = {"CZ", "US"};
    const double alphas[] = {4.0, 7.0};
    // Grouped by name, and a type it cannot group (the origin may stand in for the name).
    for (int type : {Type({kName, kOrigin}, {2, 1}, 3), Type({kName, kOrigin}, {2, 2}, 3)}) {
        SCOPED_TRACE(type);
        BData table(&db, db.NewTable(type, type, L"Hops", true, 16));
        // Repeats, an identical record after a weaker one, a folder and a record of another
        // type under a searched name.
        for (const auto& [name, origin, alpha] : {std::tuple{"Saaz", "CZ", 4.0}, {"Saaz", "US", 4.0}, {"Saaz", "CZ", 7.0},
                                                  {"Citra", "US", 7.0}, {"Citra", "US", 7.0}, {"Mosaic", "CZ", 4.0}})
            table.TableAppend(Hop(type, name, origin, alpha));
        table.TableAppend(db.NewTable(type, type, L"Saaz", true, 16));
        if (!db.HasSchema(kOtherType)) (new BSchema(&db, kOtherType, "Other"))->AddString(kName, "name", 32, "");
        BData stranger(&db, db.NewRecordById(kOtherType));
        stranger.SetString(kName, "Citra");
        table.TableAppend(stranger.GetId());

        BMatchIndex index(table);
        auto expectSameAnswers = [&](const char* when) {
            SCOPED_TRACE(when);
            for (const char* name : names)
                for (const char* origin : origins)
                    for (double alpha : alphas) {
                        BData probe(&db, Hop(type, name, origin, alpha));
                        EXPECT_EQ(index.FindBestMatch(probe), table.FindBestMatch(probe)) << name << origin << alpha;
                        EXPECT_EQ(index.FindEqual(probe), FirstEqual(table, probe)) << name << origin << alpha;
                        probe.Delete();
                    }
        };
        expectSameAnswers("as built");
        // A later record of an equal score wins; an identical one is found first.
        index.Added(table.TableGetAt(table.TableAppend(Hop(type, "Saaz", "CZ", 9.0))));
        index.Added(table.TableGetAt(table.TableAppend(Hop(type, "Mosaic", "US", 7.0))));
        expectSameAnswers("after appending");
        for (int at : {0, 2}) {
            const int handle = table.TableGetAt(at);
            index.Removed(handle);
            table.TableDeleteItem(handle);
        }
        expectSameAnswers("after removing");
    }
    EXPECT_TRUE(testsupport::Failures().assertions.empty());
}

// A table's own search with the type's match settings looks only at the items of the record's
// key text; it must answer as the search that scores every item.
TEST_F(MatchIndexTest, TableSearchAnswersAsScoringEveryItem) {
    for (int type : {Type({kName, kOrigin}, {2, 1}, 3), Type({kKind, kName, kOrigin}, {4, 2, 1}, 7),
                     Type({kName, kOrigin}, {2, 2}, 3)}) {
        SCOPED_TRACE(type);
        const BSchema& schema = *db.FindSchema(type);
        BData table(&db, db.NewTable(type, type, L"Hops", true, 16));
        for (const auto& [name, origin, alpha] : {std::tuple{"Saaz", "CZ", 4.0}, {"Saaz", "US", 4.0}, {"saaz", "CZ", 4.0},
                                                  {"Citra", "US", 7.0}, {"Citra", "US", 7.0}, {"Mosaic", "CZ", 4.0}})
            table.TableAppend(Hop(type, name, origin, alpha));
        table.TableAppend(db.NewTable(type, type, L"Saaz", true, 16));
        for (const char* name : {"Saaz", "saaz", "Citra", "Mosaic", "Simcoe"})
            for (const char* origin : {"CZ", "US"}) {
                BData probe(&db, Hop(type, name, origin, 4.0));
                EXPECT_EQ(table.FindBestMatch(probe),
                          table.FindBestMatch(probe, schema.matchFields, schema.matchWeights, schema.matchMinScore))
                    << name << origin;
                probe.Delete();
            }
    }
}

// Two records of one name in a merged table: the second merges into what the first added.
TEST_F(MatchIndexTest, MergeFindsWhatItAddedItself) {
    const int type = Type({kName, kOrigin}, {2, 1}, 3);
    BData table(&db, db.NewTable(type, type, L"Hops", true, 16));
    table.TableAppend(Hop(type, "Saaz", "CZ", 4.0));
    BData addOn(&db, db.NewTable(type, type, L"Add-on", true, 16));
    addOn.TableAppend(Hop(type, "Mosaic", "US", 11.0));
    BData newer(&db, Hop(type, "Mosaic", "US", 12.0));
    newer.SetDate(Fid::Mod, testsupport::kTestNowMs + 1000);
    addOn.TableAppend(newer.GetId());

    EXPECT_EQ(table.MergeTable(addOn, nullptr, true, false), 2);
    ASSERT_EQ(table.TableSize(), 2);
    EXPECT_EQ(BData(&db, table.TableGetAt(1)).GetDouble(kAlpha), 12.0);
}
}  // namespace
