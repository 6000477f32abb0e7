// Expanding an HTML report for a recipe with 40 ingredients: the template work of one
// preview, from a template in memory to the page in memory.
#include <benchmark/benchmark.h>

#include <string>
#include <wx/mstream.h>

#include "corekit/data/BData.h"
#include "corekit/data/BStream.h"
#include "corekit/data/SListColumns.h"

namespace {
// The template finds fields by name, so these ids only have to agree within the schemas, the
// columns and the records built below.
constexpr int kRecipe = 9000;
constexpr int kIngredient = 9100;
constexpr int kIngredients = 9008;
constexpr int kIngredientCount = 40;

// About the shape of a recipe report: a heading, figures, notes, conditional sections and
// the ingredient table.
const std::string kTemplate = R"(<html><head><title>$name</title></head><body>
<h1>$name</h1><p>Style: $style_name &mdash; $batch_size gallons, $boil_time minutes</p>
<table><tr><td>OG</td><td>$og</td><td>FG</td><td>$fg</td></tr>
<tr><td>IBU</td><td>$ibu</td><td>SRM</td><td>$srm</td></tr>
<tr><td>ABV</td><td>$abv%</td><td>Efficiency</td><td>$efficiency%</td></tr></table>
$if_show_ingredients
<h2>Ingredients</h2>
$ingredients
$endif
$if_show_notes
<h2>Notes</h2><p>$notes</p>
$endif
$if_show_water
<h2>Water</h2><p>$water_notes</p>
$endif
<p>Brewer: $brewer, $date. Report version $version.</p>
</body></html>
)";

struct Recipe {
    BDb db;
    SListColumns columns;
    BData recipe;

    Recipe() {
        // Both schemas are complete before the first record is created, and the recipe's table
        // link names this ingredient type.
        auto* item = new BSchema(&db, kIngredient, "Ingredient");
        item->AddString(9101, "name", 48, "Maris Otter");
        item->AddDouble(9102, "amount", 0, 4.5);
        item->SetUnitsText(9102, "lb", 2);
        item->AddDouble(9103, "color", 0, 3.0);
        item->AddInt(9104, "use", 0, 0);

        auto* r = new BSchema(&db, kRecipe, "Recipe");
        r->AddString(9001, "name", 64, "Best Bitter & Co");
        r->AddString(9002, "style_name", 64, "Ordinary Bitter");
        r->AddString(9003, "brewer", 64, "Sam");
        r->AddDouble(9004, "batch_size", 0, 5.5);
        r->AddDouble(9005, "boil_time", 0, 60);
        // The six figures take ids 9010 to 9015 in list order and all start at 1.05. The list can
        // grow to ten before it runs into the notes at 9020.
        int id = 9010;
        for (const char* figure : {"og", "fg", "ibu", "srm", "abv", "efficiency"}) r->AddDouble(id++, figure, 0, 1.05);
        // The line break and the angle brackets, like the & in the recipe's name, are characters
        // that cannot go into HTML unchanged and still show as typed.
        r->AddText(9020, "notes", "Mash at 152F for 60 minutes.\nFerment at 66F <cool>.");
        r->AddText(9021, "water_notes", "Burton profile");
        r->AddDate(9022, "date", 0, 0);
        // The switches are 1, 1 and 0, so the template's conditional sections are met both ways:
        // ingredients and notes on, water off.
        r->AddInt(9023, "show_ingredients", 1, 0);
        r->AddInt(9024, "show_notes", 1, 0);
        r->AddInt(9025, "show_water", 0, 0);
        r->AddTableLink(kIngredients, "ingredients", kIngredient);

        recipe = BData(&db, db.NewRecordById(kRecipe));
        BData table(&db, recipe.GetLink(kIngredients));
        for (int i = 0; i < kIngredientCount; ++i) {
            BData ingredient(&db, db.NewRecordById(kIngredient));
            // 17 and 40 share no factor, so the names use each number from 00 to 39 exactly once
            // but out of order: 00, 17, 34, 11 and so on. The amounts rise steadily from 0.25 to
            // 10, so name order and amount order differ.
            ingredient.SetString(9101, wxString::Format("Ingredient %02d", (i * 17) % kIngredientCount));
            ingredient.SetDouble(9102, 0.25 * (i + 1));
            table.TableAppend(ingredient.GetId());
        }
        columns.AddColumn(9101, 24, 0, L"Name");
        columns.AddColumn(9102, 10, -9102, L"Amount");
        columns.AddColumn(9103, 8, 0, L"Color");
        columns.AddColumn(9104, 6, 0, L"Use");
        // The current column is chosen once all four exist, and the sort order is updated before
        // the database is handed the address of the columns.
        columns.SetCurrentColumn(1);
        columns.UpdateSortOrder();
        db.SetColumns(kIngredient, &columns);
    }
};

void ExpandRecipeReport(benchmark::State& state) {
    Recipe r;
    size_t bytes = 0;
    for (auto _ : state) {
        // Reading uses up the input, so each pass needs a new stream. It reads straight from the
        // template's memory without copying it, and is declared before the BStream attached to it
        // so that it is destroyed after it.
        wxMemoryInputStream input(kTemplate.data(), kTemplate.size());
        BStream in;
        in.AttachInput(&input, BStream::FormatText);
        BStream out;
        out.OpenString(BStream::FormatHtml);
        r.recipe.ExpandTemplate(in, out, true);
        // This is a length in characters despite the variable's name, which is why the counter is
        // called page_chars.
        bytes = out.GetString().length();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["page_chars"] = static_cast<double>(bytes);
}
BENCHMARK(ExpandRecipeReport)->Unit(benchmark::kMicrosecond);
}  // namespace
