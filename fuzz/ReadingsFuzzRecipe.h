#pragma once
// A recipe of the real record types whose readings the readings imports fill, and the bytes of
// one fuzz input in a scratch file for them to read. Every reading taken must be one an import
// may take: a plausible value at a time the store holds.
#include <cstdlib>
#include <string_view>
#include <wx/ffile.h>
#include <wx/filename.h>

#include "fuzz/ShippedLibrary.h"
#include "recipe/RecipeSchema.h"

struct ReadingsFuzzRecipe {
    BDb db;
    BData recipe;
    wxString path;

    ReadingsFuzzRecipe() {
        StartShippedLibrary(db);
        recipe = BData(&db, db.NewRecordById(RecipeField::TypeId));
        path = wxFileName::CreateTempFileName("kwfuzzreadings");
    }
    // The input's first byte chooses the recipe's interval and colour, the rest is the file.
    const wxString& File(std::string_view bytes) {
        if (!bytes.empty()) {
            recipe.SetInt(RecipeField::ReadingsMinMinutes, static_cast<signed char>(bytes[0]));
            recipe.SetInt(RecipeField::TiltColor, static_cast<unsigned char>(bytes[0]) % 9);
            recipe.SetInt(RecipeField::ReadingsCelsius, bytes[0] & 1);
            bytes.remove_prefix(1);
        }
        wxFFile file(path, "wb");
        file.Write(bytes.data(), bytes.size());
        return path;
    }
    void CheckReadings() {
        BData table(&db, recipe.GetLink(RecipeField::Readings));
        for (int handle : table.TableItems()) {
            const BData reading(&db, handle);
            int64_t ms = 0;
            reading.GetDate(AgeDataField::Date, ms);
            const double t = reading.GetDouble(AgeDataField::Temperature);
            const double g = reading.GetDouble(AgeDataField::Gravity);
            if (ms < 0 || ms / 1000 >= 2147483647 || !(t >= -25 && t <= 212) || !(g >= 0.05 && g <= 1.4)) std::abort();
        }
    }
};
