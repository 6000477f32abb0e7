// Writes the starter library the program ships: the table files a new data folder is filled
// from and DefRecipe.kwopt. The ingredients, profiles and sample recipes are written by the team
// as BeerXML in scripts/starter/; the carbonation, ageing and note records are made here. Every
// record carries one fixed old modification date, so that anything the brewer changes or
// imports later counts as newer. Run it under a display (it builds the document) and check the
// files in:
//   xvfb-run -a build/kw_make_starter_library scripts/starter/ resources/
#include <cstdio>
#include <cstdlib>
#include <set>
#include <wx/app.h>
#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>

#include "brewing/AgeSchema.h"
#include "brewing/CarbonationSchema.h"
#include "brewing/GrainSchema.h"
#include "brewing/HopsSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/NotesSchema.h"
#include "brewing/WaterSchema.h"
#include "brewing/YeastSchema.h"
#include "corekit/data/BData.h"
#include "corekit/data/BField.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/MessageBoxHook.h"
#include "corekit/services/Units.h"
#include "documents/KWDocument.h"
#include "recipe/RecipeSchema.h"

wxIMPLEMENT_APP_NO_MAIN(wxApp);

namespace {
// The tables the loader reads, by root-table id; the first nine come from BeerXML files.
struct BeerXmlSource {
    int table;
    const char* file;
    const char* list;
};
constexpr BeerXmlSource kSources[] = {
    {7403, "Hops.xml", "HOPS"},          {7406, "Grain.xml", "FERMENTABLES"}, {7426, "Yeast.xml", "YEASTS"},
    {7421, "Misc.xml", "MISCS"},         {7423, "Water.xml", "WATERS"},       {7428, "Style.xml", "STYLES"},
    {7430, "Equipment.xml", "EQUIPMENTS"}, {7434, "Mash.xml", "MASHS"},     {7372, "Recipe.xml", "RECIPES"},
};
constexpr int kShippedTables[] = {7391, 7403, 7406, 7421, 7423, 7426, 7428, 7430, 7434,
                                  7372, 8031, 7448, 7478, 7482, 8344};

bool ReadBeerXml(BData& table, const wxString& path, const wxString& list) {
    BStream stream;
    if (!stream.Open(path, BStream::ModeRead, BStream::FormatXml)) return false;
    stream.SetForeignXml(true);
    wxString name, value;
    for (int token; (token = stream.ReadToken(name, value)) != BStream::TokenEnd;)
        if (token == BStream::TokenOpen && name == list) return table.ReadRecordXml(stream, list);
    return false;
}

// What each starter ingredient costs, in the unit it is shown in: grains and sugars per pound,
// hops per ounce, yeast per package, water per gallon, miscs per ounce (the unit their amounts
// are read in). BeerXML has no price, and the record types' default grain price is per ounce.
struct StarterPrice {
    int type;
    const wchar_t* name;
    double shown;
};
constexpr StarterPrice kPrices[] = {
    {GrainField::TypeId, L"Pale Malt (2 Row)", 1.60},
    {GrainField::TypeId, L"Pilsner Malt", 1.70},
    {GrainField::TypeId, L"Maris Otter Pale Malt", 1.95},
    {GrainField::TypeId, L"Munich Malt", 1.80},
    {GrainField::TypeId, L"Vienna Malt", 1.80},
    {GrainField::TypeId, L"Caramel 40", 1.95},
    {GrainField::TypeId, L"Caramel 120", 1.95},
    {GrainField::TypeId, L"Chocolate Malt", 2.00},
    {GrainField::TypeId, L"Roasted Barley", 1.95},
    {GrainField::TypeId, L"Wheat Malt", 1.75},
    {GrainField::TypeId, L"Light Dry Extract", 4.50},
    {GrainField::TypeId, L"Corn Sugar (Dextrose)", 2.50},
    {HopsField::TypeId, L"Cascade", 2.00},
    {HopsField::TypeId, L"Centennial", 2.25},
    {HopsField::TypeId, L"Chinook", 2.00},
    {HopsField::TypeId, L"East Kent Goldings", 2.50},
    {HopsField::TypeId, L"Fuggle", 2.25},
    {HopsField::TypeId, L"Hallertauer Mittelfrueh", 2.50},
    {HopsField::TypeId, L"Magnum", 1.75},
    {HopsField::TypeId, L"Saaz", 2.50},
    {YeastField::TypeId, L"Clean American Ale", 5.00},
    {YeastField::TypeId, L"English Ale", 9.00},
    {YeastField::TypeId, L"German Lager", 6.00},
    {YeastField::TypeId, L"Bavarian Wheat", 9.00},
    {YeastField::TypeId, L"Champagne", 1.50},
    {WaterField::Type, L"Distilled Water", 1.00},
    {WaterField::Type, L"Soft Lager Water", 0.50},
    {WaterField::Type, L"Hoppy Pale Ale Water", 0.50},
    {WaterField::Type, L"Dark Ale Water", 0.50},
    {MiscField::Type, L"Irish Moss", 2.00},
    {MiscField::Type, L"Whirlfloc Tablet", 2.80},
    {MiscField::Type, L"Gypsum (Calcium Sulfate)", 0.50},
    {MiscField::Type, L"Calcium Chloride", 0.60},
    {MiscField::Type, L"Coriander Seed", 1.00},
};

// The price field of an ingredient type and the stored price of one shown per the usual unit:
// grain prices are kept per ounce, water prices per fluid ounce.
struct PriceField {
    int field;
    double storedPerShown;
};
PriceField PriceFieldOf(int type) {
    switch (type) {
        case GrainField::TypeId: return {GrainField::Price, ConvertWeight(Unit::Oz, Unit::Lb, 1)};
        case HopsField::TypeId: return {HopsField::Price, 1};
        case YeastField::TypeId: return {YeastField::Price, 1};
        case WaterField::Type: return {WaterField::Price, ConvertVolume(Unit::FlOz, Unit::Gal, 1)};
        case MiscField::Type: return {MiscField::Price, 1};
        default: return {0, 0};
    }
}

// Gives a library ingredient, or a recipe's copy of one, its price; false for an ingredient
// without one in the list.
bool SetStarterPrice(BData record) {
    const PriceField price = PriceFieldOf(record.GetSchemaId());
    if (price.field == 0) return true;  // not an ingredient
    for (const StarterPrice& entry : kPrices) {
        if (entry.type == record.GetSchemaId() && record.GetName() == entry.name) {
            record.SetDouble(price.field, entry.shown * price.storedPerShown);
            return true;
        }
    }
    std::fprintf(stderr, "no price for %s\n", static_cast<const char*>(record.GetName().utf8_str()));
    return false;
}

bool SetStarterPrices(BDb& db) {
    bool ok = true;
    for (int table : {GrainField::TypeId, HopsField::TypeId, YeastField::TypeId, WaterField::Type, MiscField::Type})
        for (int item : BData(&db, db.GetTable(table)).TableItems()) ok &= SetStarterPrice(BData(&db, item));
    for (int recipe : BData(&db, db.GetTable(RecipeField::TypeId)).TableItems()) {
        const BData ingredients(&db, BData(&db, recipe).GetLink(RecipeField::Ingredients));
        for (int item : ingredients.TableItems()) ok &= SetStarterPrice(BData(&db, item));
    }
    return ok;
}

void Stamp(BData record, int64_t when, std::set<int>& seen) {
    if (!record.IsValid() || !seen.insert(record.GetId()).second) return;
    record.SetDate(Fid::Mod, when);
    if (record.IsTable())
        for (int item : record.TableItems()) Stamp(BData(record.GetDb(), item), when, seen);
    BSchema* type = record.GetSchema();
    for (int i = BSchema::kReservedFieldCount; i < type->GetFieldCount(); ++i) {
        const BField* field = type->FieldAt(i);
        if (field->type == FieldLink && !(field->flags & (FieldComputed | FieldAlias)))
            Stamp(BData(record.GetDb(), record.GetLink(field->id)), when, seen);
    }
}

BData Add(KWDocument& doc, int table, const wchar_t* name) {
    BDb& db = doc.GetDb();
    BData record(&db, db.NewRecordById(table));
    record.SetName(name);
    BData(&db, db.GetTable(table)).TableAppend(record.GetId());
    return record;
}

void AddCarbonation(KWDocument& doc) {
    namespace C = CarbonationField;
    struct Row {
        const wchar_t* name;
        int kind;  // 0 bottle, 1 keg, 2 keg with half the primer
        double temperatureF;
        const wchar_t* primer;
    };
    for (const Row& row : {Row{L"Bottles with Corn Sugar", 0, 68, L"Corn Sugar"},
                           Row{L"Bottles with Table Sugar", 0, 68, L"Table Sugar"},
                           Row{L"Keg, Forced CO2", 1, 40, L""}}) {
        BData record = Add(doc, C::Type, row.name);
        record.SetInt(C::Kind, row.kind);
        record.SetDouble(C::Temperature, row.temperatureF);
        record.SetString(C::PrimerName, row.primer);
    }
}

void AddAgeing(KWDocument& doc) {
    namespace G = AgeField;
    struct Row {
        const wchar_t* name;
        int stages;  // 0 primary only .. 3 four stages
        int primaryDays;
        double primaryF;
        int secondaryDays;
        double secondaryF;
    };
    for (const Row& row : {Row{L"Ale, One Stage", 0, 14, 66, 0, 0}, Row{L"Ale, Two Stages", 1, 7, 66, 14, 66},
                           Row{L"Lager", 1, 14, 50, 30, 35}}) {
        BData record = Add(doc, G::Type, row.name);
        record.SetInt(G::StageCount, row.stages);
        record.SetInt(G::PrimaryDays, row.primaryDays);
        record.SetDouble(G::PrimaryTemp, row.primaryF);
        record.SetDouble(G::PrimaryEndTemp, row.primaryF);
        record.SetInt(G::SecondaryDays, row.secondaryDays);
        record.SetDouble(G::SecondaryTemp, row.secondaryF);
        record.SetDouble(G::SecondaryEndTemp, row.secondaryF);
        record.SetInt(G::AgeDays, 14);
        record.SetDouble(G::AgeStartTemp, 65);
        record.SetDouble(G::AgeEndTemp, 65);
    }
}

void AddNote(KWDocument& doc) {
    BData note = Add(doc, NotesField::Type, L"Welcome to your brewing notes");
    note.SetInt(NotesField::Kind, 0);
    note.SetString(NotesField::Notes,
                   L"Keep brew-day observations, tasting notes and reminders here. Delete this note whenever you like.");
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kw_make_starter_library <starter sources folder> <resources folder>\n");
        return 2;
    }
    wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk()) {
        std::fprintf(stderr, "the window toolkit did not start (run under xvfb-run)\n");
        return 2;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);  // no message box at the end of a script
    wxString sources = wxString::FromUTF8(argv[1]), output = wxString::FromUTF8(argv[2]);
    if (!sources.EndsWith("/")) sources << "/";
    if (!output.EndsWith("/")) output << "/";
    const wxString scratch = wxFileName::CreateTempFileName("kwstarter");
    wxRemoveFile(scratch);
    wxFileName::Mkdir(scratch + "/appdata", 0700, wxPATH_MKDIR_FULL);
    wxSetEnv("KW_RESOURCES_DIR", output);
    wxSetEnv("KW_APPDATA_DIR", scratch + "/appdata");
    SetMessageBoxHook([](const wxString&, const wxString&, int) { return 4; });
    Corekit::Init("Kettlewise3");
    bool ok = true;
    {
        KWDocument doc({}, scratch + "/data/");
        BDb& db = doc.GetDb();
        for (const BeerXmlSource& source : kSources) {
            BData table(&db, db.GetTable(source.table));
            if (!ReadBeerXml(table, sources + source.file, source.list) || table.TableSize() == 0) {
                std::fprintf(stderr, "nothing read from %s\n", source.file);
                ok = false;
            }
        }
        ok &= SetStarterPrices(db);
        // Stored recipes are kept recalculated, as imports and edits leave them: an editor opened
        // on a sample then finds nothing to change.
        for (int recipe : BData(&db, db.GetTable(RecipeField::TypeId)).TableItems())
            BData(&db, recipe).GetDouble(RecipeField::Recalc);
        AddCarbonation(doc);
        AddAgeing(doc);
        AddNote(doc);
        const int64_t shipped = wxDateTime(1, wxDateTime::Jan, 2020).GetValue().GetValue();
        std::set<int> seen;
        for (int id : kShippedTables) {
            BData table(&db, db.GetTable(id));
            const wxString path = output + table.TableFileName() + ".kwmx";
            Stamp(table, shipped, seen);
            wxRemoveFile(path);
            if (!table.SaveTable(path)) {
                std::fprintf(stderr, "cannot write %s\n", static_cast<const char*>(path.utf8_str()));
                ok = false;
            }
        }
        BData defaults(&db, db.NewRecordById(RecipeField::TypeId));
        Stamp(defaults, shipped, seen);
        ok &= defaults.SaveXmlFile(output + "DefRecipe.kwopt", "DefRecipe");
        defaults.Delete();
    }
    wxFileName::Rmdir(scratch, wxPATH_RMDIR_RECURSIVE);
    return ok ? 0 : 1;
}
