// Arbitrary bytes as a report template, expanded for a recipe-like record in every output
// format, with and without tables: no crash, no sanitizer report, and the record's own
// sub-table keeps its order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>
#include <wx/mstream.h>

#include "corekit/data/BData.h"
#include "corekit/data/BStream.h"
#include "corekit/data/SListColumns.h"
#include "corekit/services/Failure.h"

namespace {
constexpr int kRecipe = 7000;
constexpr int kHop = 7100;
constexpr int kMashStep = 7432;
constexpr int kHops = 7008;
constexpr int kSteps = 7009;
constexpr int kStyleLink = 7185;
constexpr int kMashLink = 7184;

void Check(bool condition) {
    if (!condition) std::abort();
}

// Writes the same fixed HTML whatever record, field or output format it is given; the schema
// attaches it to field 7010 below.
void WriteMaltBill(BStream& out, BData& record, int fieldId) { out.WriteText("<ul>malt</ul>"); }

// One recipe with its hops and steps, shared by all inputs. The database is given the addresses of
// both column sets, so they are members that live as long as it does, and db is declared first
// because the recipe refers to it.
struct Fixture {
    BDb db;
    SListColumns hopColumns;
    SListColumns stepColumns;
    BData recipe;

    Fixture() {
        auto* hop = new BSchema(&db, kHop, "Hop");
        hop->AddString(7101, "name", 32, "");
        hop->AddDouble(7102, "alpha", 0, 5.5);
        hop->AddInt(7103, "minutes", 60, 0);
        auto* step = new BSchema(&db, kMashStep, "MashStep");
        step->AddString(7441, "name", 32, "Rest");

        auto* r = new BSchema(&db, kRecipe, "Recipe");
        // The default text holds markup characters and quotes, so the HTML and XML passes meet a
        // value that is not plain text.
        r->AddString(7001, "name", 32, "Amber <&> \"Ale\"");
        r->AddText(7002, "notes", "Line one\nLine two");
        r->AddInt(7003, "x", 1, 0);
        r->AddInt(7004, "zero", 0, 0);
        r->AddInt(7005, "filtered", 1, FieldBoolean);
        r->AddDouble(7006, "gravity", 0, 1.052);
        r->AddDate(7007, "brewed", 0, 0);
        r->AddTableLink(kHops, "hops", kHop);
        r->AddTableLink(kSteps, "steps", kMashStep);
        r->AddInt(7010, "malt_bill", 0, 0);
        r->SetReportWriter(7010, WriteMaltBill);
        r->AddChoice(7011, "kind", {"All Grain", "Extract"}, 1);
        r->AddLink(kStyleLink, 0, 0);
        r->AddLink(kMashLink, 0, 0);

        recipe = BData(&db, db.NewRecordById(kRecipe));
        // Prefixes that lead back to the record itself: $style.style.mash.name and so on.
        recipe.SetInt(kStyleLink, recipe.GetId());
        recipe.SetInt(kMashLink, recipe.GetId());
        BData hops(&db, recipe.GetLink(kHops));
        // The names are not in alphabetical order: sorting the sub-table itself by name would put
        // Cascade before Saaz and change what HopOrder returns.
        for (const wchar_t* name : {L"Saaz", L"Cascade", L"<b>Magnum</b>", L"Citra"}) {
            BData item(&db, db.NewRecordById(kHop));
            item.SetString(7101, name);
            hops.TableAppend(item.GetId());
        }
        BData steps(&db, recipe.GetLink(kSteps));
        for (int i = 0; i < 3; ++i) steps.TableAppend(db.NewRecordById(kMashStep));

        hopColumns.AddColumn(7101, 20, 0, L"Hop");
        hopColumns.AddColumn(7102, 0, 0, nullptr);
        hopColumns.AddColumn(7103, 8, -7103, nullptr);
        db.SetColumns(kHop, &hopColumns);
        db.SetColumns(kMashStep, &stepColumns);  // no columns
    }

    // The record handles in the order the sub-table stores them, so both a reordering and an added
    // or lost hop show up as a difference.
    std::vector<int> HopOrder() {
        BData hops(&db, recipe.GetLink(kHops));
        std::vector<int> order;
        for (int i = 0; i < hops.TableSize(); ++i) order.push_back(hops.TableGetAt(i));
        return order;
    }
};

// Built on the first input and never deleted, so no destructor runs at exit. The failure sink is
// set before the fixture is built, so failures reported during its construction are dropped too.
Fixture& TheFixture() {
    static Fixture* fixture = [] {
        SetFailureSink([](const FailureReport&) {});
        return new Fixture;
    }();
    return *fixture;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fixture& f = TheFixture();
    // Taken anew for each input, because the fixture carries over from one input to the next.
    const std::vector<int> before = f.HopOrder();
    for (int format : {BStream::FormatText, BStream::FormatHtml, BStream::FormatXml}) {
        for (bool allowTables : {true, false}) {
            // Reading uses up the stream, so each of the six passes opens the template again from
            // its first byte.
            wxMemoryInputStream input(data, size);
            BStream in;
            in.AttachInput(&input, BStream::FormatText);
            BStream out;
            out.OpenString(format);
            // Expansion must succeed for any bytes, an empty template included; false aborts the
            // run.
            Check(f.recipe.ExpandTemplate(in, out, allowTables));
        }
    }
    Check(f.HopOrder() == before);
    return 0;
}
