#pragma once
// Recipes and a small library for the recipe tools: the Grain and Mash root tables hold the
// names the tools look up, and message boxes are answered OK with their texts recorded.
#include <vector>

#include "FigureFixtures.h"
#include "corekit/services/MessageBoxHook.h"

class RecipeToolsTest : public FigureFixtureTest {
protected:
    struct Message {
        wxString text, caption;
    };

    void SetUp() override {
        FigureFixtureTest::SetUp();
        SetMessageBoxHook([this](const wxString& text, const wxString& caption, int) {
            messages.push_back({text, caption});
            return 4;
        });
        grains = Library(GrainField::TypeId, L"Grain");
        mashes = Library(MashField::TypeId, L"Mash");
    }
    void TearDown() override {
        SetMessageBoxHook([](const wxString&, const wxString&, int) { return 4; });
        FigureFixtureTest::TearDown();
    }

    BData Library(int type, const wchar_t* name) {
        BData table(&db, db.NewTable(type, type, name, true, 16));
        db.RegisterTable(table.GetId(), false);
        return table;
    }

    // A fermentable outside any recipe (a new record's amount, 1 lb).
    BData NewFermentable(const wxString& name, int type, double yieldPct, double srm) {
        BData grain = New(GrainField::TypeId);
        grain.SetString(GrainField::Name, name);
        grain.SetInt(GrainField::Type, type);
        grain.SetDouble(GrainField::Yield, yieldPct);
        grain.SetDouble(GrainField::Colour, srm);
        return grain;
    }
    // A library fermentable.
    BData LibraryGrain(const wxString& name, int type, double yieldPct, double srm) {
        BData grain = NewFermentable(name, type, yieldPct, srm);
        grains.TableAppend(grain.GetId());
        return grain;
    }

    // The extracts, steeping grains and malts the conversions look for, and the default mash.
    void StockLibrary() {
        LibraryGrain("Pale Liquid Extract", GrainType::Extract, 78, 4);
        LibraryGrain("Wheat Liquid Extract", GrainType::Extract, 78, 3);
        LibraryGrain("Amber Liquid Extract", GrainType::Extract, 78, 10);
        LibraryGrain("Carafoam", GrainType::Grain, 72, 2);
        LibraryGrain("Caramel/Crystal Malt - 20L", GrainType::Grain, 75, 20);
        LibraryGrain("Caramel/Crystal Malt - 60L", GrainType::Grain, 74, 60);
        LibraryGrain("Pale Malt (2 Row) US", GrainType::Grain, 79, 2);
        LibraryGrain("Wheat Malt, Ger", GrainType::Grain, 84, 2);
        BData mash = New(MashField::TypeId);
        mash.SetString(MashField::Name, "Single Infusion, Medium Body");
        BData step = New(MashStepField::TypeId);
        step.SetDouble(MashStepField::StepTemp, 154);
        BData(&db, mash.GetInt(MashField::Steps)).TableAppend(step.GetId());
        mashes.TableAppend(mash.GetId());
    }

    BData Owned(int handle) { return BData(&db, handle); }

    std::vector<Message> messages;
    BData grains, mashes;
};
