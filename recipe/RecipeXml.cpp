#include <wx/datetime.h>

#include "brewing/GrainSchema.h"
#include "brewing/IngredientXmlWords.h"
#include "brewing/MashSchema.h"
#include "corekit/data/BData.h"
#include "corekit/data/BSchema.h"
#include "corekit/services/Clock.h"
#include "corekit/services/Units.h"
#include "recipe/RecipeRecalc.h"
#include "recipe/RecipeSchema.h"
#include "recipe/WaterChemistry.h"

namespace {
namespace R = RecipeField;

double FlOzFromLitreText(const wxString& text) { return ConvertVolume(Unit::L, Unit::FlOz, XmlNumber(text)); }
double FFromCelsiusText(const wxString& text) { return ConvertTemperature(Unit::C, Unit::F, XmlNumber(text)); }

// BeerXML gives the number of fermentation stages; the age profile keeps stages - 1, 0 to 2.
int FermentationTypeFromStages(const wxString& text) {
    int stages = static_cast<int>(XmlNumber(text) + 0.1);
    if (stages < 1) stages = 1;
    if (stages >= 4) stages = 3;
    return stages - 1;
}

// "%m/%d/%Y", or the ISO date this program writes, as a local date; a text of any other form
// gives now.
int64_t BrewDateMs(const wxString& text) {
    const wxString trimmed = wxString(text).Strip(wxString::both);
    for (const char* format : {"%m/%d/%Y", "%Y-%m-%d"}) {
        wxDateTime date;
        wxString::const_iterator end;
        if (date.ParseFormat(trimmed, format, &end) && end == trimmed.end()) return date.GetValue().GetValue();
    }
    return NowMs();
}

void SetRecipeType(BData& r, const wxString& text) {
    const wxString word = wxString(text).Strip(wxString::both).Lower();
    if (word == "extract")
        r.SetInt(R::Type, RecipeType::Extract);
    else if (word == "partial mash")
        r.SetInt(R::Type, RecipeType::PartialMash);
    else if (word == "all grain")
        r.SetInt(R::Type, RecipeType::AllGrain);
}

// A BeerXML child named like a field read through a link (efficiency, boil_time, age, ...)
// goes into the recipe's own linked record: the record reader itself reads stored fields only.
bool StoreThroughLink(BData& r, const wxString& tag, const wxString& text) {
    const BField* f = r.GetSchema()->FieldByName(tag);
    if (!f || !f->IsIndirect() || (f->flags & FieldAlias)) return false;
    r.FromString(f->id, text, TextStored);
    return true;
}

// The mash holds the water the file gives for the grain the file gives: the next recalculation
// then scales no infusion. BeerXML has no mash grain weight, so without this a read mash would
// keep its default weight and every infusion would be scaled from it.
void TakeMashGrainWeightAsRead(BData& r) {
    BData mash(r.GetDb(), r.GetLink(R::Mash));
    const double mashed = MashedGrainWeight(r);
    if (mash.IsValid() && mashed > 0) mash.SetDouble(MashField::GrainWeight, mashed);
}
}  // namespace

bool ReadRecipeXmlTag(BData& r, const wxString& tagText, const wxString& text, bool /*topLevel*/) {
    const wxString tag = tagText.Lower();
    struct TemperatureTag {
        const char* tag;
        int field;
    };
    static const TemperatureTag temperatures[] = {
        {"primary_temp", R::PrimaryTemp}, {"secondary_temp", R::SecondaryTemp}, {"tertiary_temp", R::TertiaryTemp},
        {"age_temp", R::AgeTemp},         {"carbonation_temp", R::CarbTemp},
    };
    for (const TemperatureTag& t : temperatures) {
        if (tag == t.tag) {
            r.SetDouble(t.field, FFromCelsiusText(text));
            return true;
        }
    }
    if (tag == "name") {
        r.SetString(R::Name, text);
    } else if (tag == "version") {
    } else if (tag == "type") {
        SetRecipeType(r, text);
    } else if (tag == "batch_size") {
        r.SetDouble(R::BatchSize, FlOzFromLitreText(text));
    } else if (tag == "boil_size") {
        r.SetDouble(R::BoilSize, FlOzFromLitreText(text));
    } else if (tag == "fermentation_stages") {
        // Also meets the computed field of that name, which takes nothing.
        r.SetInt(R::FermentationType, FermentationTypeFromStages(text));
        return false;
    } else if (tag == "date") {
        r.SetDate(R::BrewDate, BrewDateMs(text));
    } else if (tag == "forced_carbonation") {
        r.SetInt(R::CarbonationType, wxString(text).Strip(wxString::both).Lower() == "true" ? 1 : 0);
    } else if (tag == "priming_sugar_equiv") {
        // The file gives the primer's strength relative to sugar (1.0 = sugar itself); the
        // profile keeps it as a percent rate, the inverse of what the writer puts out.
        const double equivalent = XmlNumber(text);
        if (equivalent > 0) r.SetDouble(R::CarbRate, 100 / equivalent);
    } else {
        return StoreThroughLink(r, tag, text);
    }
    return true;
}

// Each step that runs once in the life of a recipe stores its flag with the recipe.
void FixRecipeAfterLoad(BData& r) {
    BData ingredients(r.GetDb(), r.GetLink(R::Ingredients));
    const int count = ingredients.IsTable() ? ingredients.TableSize() : 0;
    if (r.GetInt(R::GrainPhasesFixed) == 0) {
        const int recipeType = r.GetInt(R::Type);
        for (int i = 0; i < count; ++i) {
            BData item(r.GetDb(), ingredients.TableGetAt(i));
            if (item.GetSchemaId() == GrainField::TypeId) SetGrainPhase(item, recipeType);
        }
        r.SetInt(R::GrainPhasesFixed, 1);
    }
    if (r.GetInt(R::WaterAgentsFixed) == 0) {
        InitWaterAgentFlag(r);
        r.SetInt(R::WaterAgentsFixed, 1);
    }
    TakeMashGrainWeightAsRead(r);
}
