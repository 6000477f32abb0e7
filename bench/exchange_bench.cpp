// BeerXML exchange: opening a 2 MB file of 300 recipes, each with its nested groups, and
// exporting a library of 2,000 ingredients through the shipped templates.
#include <benchmark/benchmark.h>

#include <string>
#include <wx/ffile.h>
#include <wx/filename.h>

#include "bench/RecipeBenchSupport.h"
#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "corekit/data/FieldIds.h"
#include "corekit/services/Folders.h"
#include "exchange/BeerXmlReader.h"
#include "exchange/BeerXmlWriter.h"

namespace {
constexpr int kRecipes = 300;
constexpr int kIngredients = 2000;

// Builds one recipe as a single BeerXML element. The notes supply most of its size: 300 recipes of
// 4,700 characters make 1.41 million bytes before any tags.
std::string RecipeXml(int i) {
    std::string notes(4700, 'n');
    std::string text = "<RECIPE><NAME>Recipe " + std::to_string(i) +
                       "</NAME><VERSION>1</VERSION><TYPE>All Grain</TYPE><BREWER>Bench</BREWER>"
                       "<BATCH_SIZE>20</BATCH_SIZE><BOIL_SIZE>25</BOIL_SIZE><BOIL_TIME>60</BOIL_TIME>"
                       "<EFFICIENCY>72</EFFICIENCY><NOTES>" + notes + "</NOTES><HOPS>";
    // Each recipe gets the same four hops, "Hop 0" to "Hop 3", and below them four malts; only the
    // recipe's own name differs.
    for (int h = 0; h < 4; ++h)
        text += "<HOP><NAME>Hop " + std::to_string(h) + "</NAME><VERSION>1</VERSION><ALPHA>6.5</ALPHA>"
                "<AMOUNT>0.02</AMOUNT><USE>Boil</USE><TIME>60</TIME><FORM>Pellet</FORM><TYPE>Bittering</TYPE></HOP>";
    text += "</HOPS><FERMENTABLES>";
    for (int g = 0; g < 4; ++g)
        text += "<FERMENTABLE><NAME>Malt " + std::to_string(g) + "</NAME><VERSION>1</VERSION><TYPE>Grain</TYPE>"
                "<AMOUNT>1.5</AMOUNT><YIELD>78</YIELD><COLOR>4</COLOR></FERMENTABLE>";
    text += "</FERMENTABLES><YEASTS><YEAST><NAME>Ale</NAME><VERSION>1</VERSION><TYPE>Ale</TYPE><FORM>Dry</FORM>"
            "<AMOUNT>0.011</AMOUNT></YEAST></YEASTS><STYLE><NAME>Pale Ale</NAME><VERSION>1</VERSION>"
            "<CATEGORY>Ale</CATEGORY><TYPE>Ale</TYPE><OG_MIN>1.045</OG_MIN><OG_MAX>1.06</OG_MAX></STYLE>"
            "<EQUIPMENT><NAME>Pot</NAME><VERSION>1</VERSION><BOIL_SIZE>25</BOIL_SIZE><BATCH_SIZE>20</BATCH_SIZE></EQUIPMENT>"
            "<MASH><NAME>Single</NAME><VERSION>1</VERSION><GRAIN_TEMP>20</GRAIN_TEMP><MASH_STEPS>"
            "<MASH_STEP><NAME>Rest</NAME><VERSION>1</VERSION><TYPE>Infusion</TYPE><STEP_TEMP>66</STEP_TEMP>"
            "<STEP_TIME>60</STEP_TIME></MASH_STEP></MASH_STEPS></MASH></RECIPE>\n";
    return text;
}

// The text is plain ASCII, so it fits the declared encoding with one byte a character. Binary mode
// keeps the line ends as written, and the file is closed when the function returns, before anyone
// reads the path.
wxString WriteRecipesFile() {
    std::string file = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<RECIPES>\n";
    for (int i = 0; i < kRecipes; ++i) file += RecipeXml(i);
    file += "</RECIPES>\n";
    const wxString path = wxFileName::CreateTempFileName("kwbench") + ".xml";
    wxFFile out(path, "wb");
    out.Write(file.data(), file.size());
    return path;
}

// The file is written once, ahead of the loop, so the time covers creating the folder table,
// reading into it and deleting it.
void BM_OpenBeerXmlRecipes(benchmark::State& state) {
    BDb& db = bench::SharedRecipeSetup().db;
    const wxString path = WriteRecipesFile();
    for (auto _ : state) {
        // A new folder for each pass starts the count at nothing, so the check below can expect
        // exactly 300 recipes.
        BData folder(&db, db.NewTable(100, 7362, L"Folder", true, 16));
        const BeerXmlRead read = ReadBeerXml(folder, path);
        if (!read.ok || folder.TableSize() != kRecipes) state.SkipWithError("the file did not read");
        folder.Delete();
    }
    // The size has to be taken before the file is removed.
    state.counters["bytes"] = static_cast<double>(wxFileName::GetSize(path).GetValue());
    wxRemoveFile(path);
}
BENCHMARK(BM_OpenBeerXmlRecipes)->Unit(benchmark::kMillisecond);

// Times both exports as one pass; filling the two tables stays outside the loop.
void BM_ExportIngredients(benchmark::State& state) {
    BDb& db = bench::SharedRecipeSetup().db;
    BData hops(&db, db.NewTable(100, HopsField::TypeId, L"Hops", true, 16));
    BData grains(&db, db.NewTable(100, GrainField::TypeId, L"Grain", true, 16));
    // Each turn adds one hop and one grain, so 1,000 turns make the 2,000 ingredients, and "Item
    // 0" to "Item 999" occur in both tables.
    for (int i = 0; i < kIngredients / 2; ++i) {
        bench::AddIngredient(db, hops, HopsField::TypeId, i);
        bench::AddIngredient(db, grains, GrainField::TypeId, i);
    }
    const TemplateFolders templates = {GetResourcesFolder() + "Reports/"};
    const wxString path = wxFileName::CreateTempFileName("kwbench") + ".xml";
    for (auto _ : state) {
        // Zero means success. Both tables go to the same path in turn, and a failed hops export
        // skips the grains.
        if (SaveBeerXmlFile(hops, path, templates) != 0 || SaveBeerXmlFile(grains, path, templates) != 0)
            state.SkipWithError("the export failed");
    }
    wxRemoveFile(path);
    // The database is shared and outlives this benchmark, so the tables have to be deleted here.
    hops.Delete();
    grains.Delete();
}
BENCHMARK(BM_ExportIngredients)->Unit(benchmark::kMillisecond);
}  // namespace
