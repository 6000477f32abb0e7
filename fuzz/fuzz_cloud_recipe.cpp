// A fetched recipe's reply comes from a server: any bytes must read without a crash through the
// summary block and the recipe's table file, and a recipe part that does not read leaves the
// local recipe as it was.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <wx/ffile.h>
#include <wx/filename.h>

#include "cloud/CloudRecipeReading.h"
#include "cloud/CloudRequest.h"
#include "corekit/data/BData.h"
#include "documents/CloudFields.h"
#include "recipe/RecipeSchema.h"

namespace {
constexpr int kHops = 7403;
constexpr int kHopName = 6859;

const wxString& ReplyPath() {
    static const wxString path = wxFileName::CreateTempFileName("kwfuzzrecipe");
    return path;
}

// The reading's record types in small: a summary of every field kind and a recipe whose
// ingredient list nests records, as the real ones do.
void RegisterTypes(BDb& db) {
    auto* hop = new BSchema(&db, kHops, "Hops");
    hop->AddString(kHopName, "Name", 64, "");
    hop->AddTableLink(6860, "Notes", kHops);
    auto* recipe = new BSchema(&db, RecipeField::TypeId, "Recipe");
    recipe->AddString(RecipeField::Name, "Name", 64, "");
    recipe->AddDouble(7195, "BatchSize", 0, 640.0);
    recipe->AddTableLink(RecipeField::Ingredients, "Ingredients", kHops);
    auto* entry = new BSchema(&db, CloudField::TypeId, "Cloud");
    for (int id : {7174, 8712, 7218, 7175, 7220, 8511, 8454, 7319, 7219, 7302, 8916, 8917})
        entry->AddString(id, wxString::Format("S%d", id), 64, "");
    for (int id : {7193, 8713, 8714, 8716, 8784, 8709, 8747}) entry->AddInt(id, wxString::Format("I%d", id), 0, 0);
    for (int id : {7195, 7180, 7181, 7203, 7177, 7196, 7197, 7199, 7191, 7212})
        entry->AddDouble(id, wxString::Format("D%d", id), 0, 0.0);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    {
        wxFFile file(ReplyPath(), "wb");
        if (!file.IsOpened() || file.Write(data, size) != size || !file.Close()) std::abort();
    }
    BDb db;
    RegisterTypes(db);
    BData entry(&db, db.NewRecordById(CloudField::TypeId));
    BData recipe(&db, db.NewRecordById(RecipeField::TypeId));
    recipe.SetString(RecipeField::Name, wxString("local"));
    CloudRequest request(6, "/GetRecipe.php");
    request.replyPath = ReplyPath();
    if (!request.OpenReply()) std::abort();
    ReadSummaryBlock(request, entry, size > 0 && (data[0] & 1));
    if (!ReadReplyRecipe(request, recipe) && recipe.GetStringValue(RecipeField::Name) != "local") std::abort();
    if (!recipe.IsValid() || !entry.IsValid()) std::abort();
    return 0;
}
