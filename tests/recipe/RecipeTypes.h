#pragma once
// A database holding every record type a recipe links to and the recipe types, built on the
// shipped resources (the Fields table names the "res" fields) and the options start-up builds.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "corekit/data/BData.h"
#include "corekit/data/BDb.h"
#include "corekit/data/BStream.h"
#include "corekit/data/XmlStreams.h"
#include "recipe/RecipeSchema.h"
#include "RegisterRecipeTypes.h"
#include "support/ScratchFolder.h"
#include "support/ShippedOptions.h"

class RecipeTypesTest : public testsupport::ShippedOptionsTest {
protected:
    void SetUp() override {
        ShippedOptionsTest::SetUp();
        RegisterRecipeTypes(db);
    }
    BData New(int typeId) { return BData(&db, db.NewRecordById(typeId)); }
    BData NewRecipe() { return New(RecipeField::TypeId); }
    // The record a link field of the recipe holds.
    BData LinkedOf(const BData& record, int linkId) { return BData(&db, record.GetLink(linkId)); }

    // One RECIPE element of a BeerXML file read into a new recipe, as the document reads it.
    BData ReadForeignRecipe(const std::string& innerXml) {
        BData recipe = NewRecipe();
        XmlInput in("<RECIPE>" + innerXml + "</RECIPE>", true);
        wxString name, value;
        in.stream.ReadToken(name, value);
        recipe.ReadRecordXml(in.stream, name);
        FixRecipeAfterLoad(recipe);
        return recipe;
    }

    // A BeerXML file's RECIPES read into a new table of recipes.
    BData ReadBeerXmlFile(const wxString& path) {
        BData table(&db, db.NewTable(1, RecipeField::TypeId, L"Import", true, 16));
        BStream stream;
        if (!stream.Open(path, BStream::ModeRead, BStream::FormatXml)) return table;
        stream.SetForeignXml(true);
        wxString name, value;
        for (int token; (token = stream.ReadToken(name, value)) != BStream::TokenEnd;) {
            if (token == BStream::TokenOpen && name == "RECIPES") {
                table.ReadRecordXml(stream, "RECIPES");
                break;
            }
        }
        return table;
    }

    // The checked-in BeerXML recipe with every nested element.
    static wxString FixturePath() { return wxString(KW_TEST_SOURCE_DIR) + "/fixtures/PaleAleRecipe.xml"; }

    BDb db;
};
