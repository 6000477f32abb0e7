#pragma once
// Recipes for the brew-step texts, the list writers and the colour and carbonation figures,
// on the shipped options. Sounds go to a counting player that, like a real one, reports itself
// playing from the moment it starts until the test lets the sound end.
#include <memory>
#include <ostream>

#include "FigureFixtures.h"
#include "corekit/services/Sound.h"

// Failing checks show texts as text.
inline void PrintTo(const wxString& text, std::ostream* out) { *out << '"' << text.utf8_string() << '"'; }

class CountingSoundPlayer : public SoundPlayer {
public:
    void Play(const wxString& path) override {
        ++plays;
        lastPath = path;
        playing = true;
    }
    bool IsPlaying() const override { return playing; }

    int plays = 0;
    bool playing = false;
    wxString lastPath;
};

class RecipeTextsTest : public FigureFixtureTest {
protected:
    void SetUp() override {
        FigureFixtureTest::SetUp();
        auto player = std::make_unique<CountingSoundPlayer>();
        sound = player.get();
        m_previousPlayer = SetSoundPlayer(std::move(player));
    }
    void TearDown() override {
        SetSoundPlayer(std::move(m_previousPlayer));
        FigureFixtureTest::TearDown();
    }

    BData Step(BData& recipe, const wxString& name, double rampMinutes, double stepMinutes, double tempF) {
        BData steps(&db, LinkedOf(recipe, RecipeField::Mash).GetInt(MashField::Steps));
        BData step = New(MashStepField::TypeId);
        step.SetString(MashStepField::Name, name);
        step.SetDouble(MashStepField::RampTime, rampMinutes);
        step.SetDouble(MashStepField::StepTime, stepMinutes);
        step.SetDouble(MashStepField::StepTemp, tempF);
        steps.TableAppend(step.GetId());
        return step;
    }

    // The texts as the brew-steps pane reads them with its stopwatches at these seconds.
    wxString MashText(BData& recipe, int seconds) {
        recipe.SetInt(RecipeField::MashTimer, seconds);
        return recipe.GetStringValue(RecipeField::MashStepsHtml);
    }
    wxString BoilText(BData& recipe, int seconds) {
        recipe.SetInt(RecipeField::BoilTimer, seconds);
        return recipe.GetStringValue(RecipeField::BoilStepsHtml);
    }

public:
    // All Grain: a 10-minute and a 45-minute step (starts 0 and 600 s, mash ends at 55 min), a
    // first-wort hop, 60- and 10-minute boil hops and two hot-stand hops of 20 and 10 minutes.
    BData AllGrainWithHotStand() {
        BData recipe = MakeRecipe(RecipeType::AllGrain, {});
        Step(recipe, "Protein rest", 2, 8, 122);
        Step(recipe, "Saccharification", 5, 40, 152);
        Fermentable(recipe, "Pale", GrainType::Grain, 160, 80, 3, GrainPhase::Mash);
        Hop(recipe, "Hallertau", 1, 4, HopUse::FirstWort, 60);
        Hop(recipe, "Magnum", 1, 12, HopUse::Boil, 60);
        Hop(recipe, "Cascade", 1, 6, HopUse::Boil, 10);
        Hop(recipe, "Citra", 2, 12, HopUse::Whirlpool, 20);
        Hop(recipe, "Mosaic", 1, 12, HopUse::Whirlpool, 10);
        return Recalculated(recipe);
    }

    // Extract: 8 oz crystal steeped 30 minutes at 155 F, extract for the whole boil.
    BData ExtractWithSteepingGrains() {
        BData recipe = MakeRecipe(RecipeType::Extract, {640, 64, 384});
        Fermentable(recipe, "Crystal 40", GrainType::Grain, 8, 74, 40, GrainPhase::Steep);
        Fermentable(recipe, "Light LME", GrainType::Extract, 96, 78, 4, GrainPhase::Boil);
        recipe.SetInt(RecipeField::SteepTime, 30);
        recipe.SetDouble(RecipeField::SteepTemp, 155);
        return Recalculated(recipe);
    }

    // A 59.5-minute boil with a 90-minute hop (longer than the boil) and a 0-minute hop.
    BData ShortBoilWithLongHop() {
        BData recipe = MakeRecipe(RecipeType::AllGrain, {});
        LinkedOf(recipe, RecipeField::Equipment).SetDouble(EquipmentField::BoilTime, 59.5);
        Step(recipe, "Single infusion", 0, 60, 152);
        Fermentable(recipe, "Pale", GrainType::Grain, 160, 80, 3, GrainPhase::Mash);
        Hop(recipe, "Warrior", 1, 15, HopUse::Boil, 90);
        Hop(recipe, "Saaz", 1, 3, HopUse::Boil, 0);
        return Recalculated(recipe);
    }

    CountingSoundPlayer* sound = nullptr;

private:
    std::unique_ptr<SoundPlayer> m_previousPlayer;
};
