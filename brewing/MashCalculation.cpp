/*
 * Works out the water, temperatures and decoction amounts of a mash's steps and derives totals and
 * thickness from them. RecalcMash picks one of two passes: RecalcNormal runs forward and adds up
 * water, while RecalcMashFullVolume starts from a fixed total and runs backward. Both copy the
 * mash's grain and tun values into a step and set the water already present before ComputeStep,
 * which reads that water back from the step. The getters at the end read step and mash fields
 * without running a pass themselves.
 */
#include "brewing/MashCalculation.h"

#include <cmath>
#include <vector>

#include "brewing/Kettlewise.h"
#include "brewing/MashSchema.h"
#include "brewing/MashStepSchema.h"
#include "corekit/data/BData.h"
#include "corekit/services/Corekit.h"
#include "corekit/services/Failure.h"
#include "corekit/services/NumberFormat.h"

namespace {
namespace M = MashField;
namespace S = MashStepField;

constexpr const char* kSource = "KWMash";
constexpr int kThicknessTempOption = 7537;
// Litres per kilogram from fluid ounces per ounce.
constexpr double kLitresPerKgFromFlOzPerOz = 1.0431928076064294;

// The valid steps of the mash, in table order; an invalid step table gives none.
std::vector<BData> Steps(const BData& mash) {
    // Indexes into this vector count valid steps only, so the "first step" elsewhere is the first
    // valid one, not necessarily the first table row.
    std::vector<BData> steps;
    BData table(mash.GetDb(), mash.GetInt(M::Steps));
    if (!table.IsTable()) return steps;
    for (int i = 0; i < table.TableSize(); ++i) {
        BData step(mash.GetDb(), table.TableGetAt(i));
        if (step.IsValid()) steps.push_back(step);
    }
    return steps;
}

bool IsDecoction(const BData& step) { return step.GetInt(S::StepType) == MashStepType::Decoction; }

// A decoction adds no water, except as the first step: its strike water is the mash's water.
bool AddsWater(const BData& step, size_t index) { return index == 0 || !IsDecoction(step); }

// Mash values read once per pass and used for all its steps. A tunWeight of 0 stands for a mash
// that does not adjust for the tun.
struct MashContext {
    double tunWeight;  // counted only when the mash adjusts for the tun
    double tunSpecificHeat, tunVolume, tunTemp, grainTemp, grainWeight, decoctionTemp;

    explicit MashContext(const BData& m)
        : tunWeight(m.GetInt(M::EquipAdjust) ? m.GetDouble(M::TunWeight) : 0),
          tunSpecificHeat(m.GetDouble(M::TunSpecificHeat)),
          tunVolume(m.GetDouble(M::TunVolume)),
          tunTemp(m.GetDouble(M::TunTemp)),
          grainTemp(m.GetDouble(M::GrainTemp)),
          grainWeight(m.GetDouble(M::GrainWeight)),
          decoctionTemp(m.GetDouble(M::DecoctionTemp)) {}

    void WriteInto(BData& step) const {
        step.SetDouble(S::GrainWeight, grainWeight);
        step.SetDouble(S::TunSpecificHeat, tunSpecificHeat);
        step.SetDouble(S::TunVolume, tunVolume);
        step.SetDouble(S::TunTemp, tunTemp);
        step.SetDouble(S::GrainTemp, grainTemp);
        step.SetDouble(S::TunWeight, tunWeight);
    }
    // The infusion is passed in and not read from the step, because RecalcNormal may have added
    // the first-step addition to it.
    double Strike(const BData& step, double infusion) const {
        return Kettlewise::StrikeTemp(infusion, step.GetDouble(S::StepTemp), grainWeight, grainTemp, tunWeight,
                                      tunSpecificHeat, tunVolume, tunTemp);
    }
    // MashWater must already hold the water present before this step; Decoction needs the same.
    double Infusion(const BData& step, double infusion, double previousTemp) const {
        return Kettlewise::InfusionTemp(infusion, step.GetDouble(S::StepTemp), step.GetDouble(S::MashWater),
                                        previousTemp, grainWeight, tunWeight, tunSpecificHeat, tunVolume);
    }
    double Decoction(const BData& step, double previousTemp) const {
        return Kettlewise::DecoctionAmount(step.GetDouble(S::StepTemp), step.GetDouble(S::MashWater), previousTemp,
                                           grainWeight, tunWeight, tunSpecificHeat, tunVolume, decoctionTemp);
    }
};

// The temperatures and amounts of one step once its water and context are in place; the
// first step is struck with `infusion` whatever its type.
void ComputeStep(const MashContext& context, BData& step, const BData* previous, double infusion) {
    const int type = step.GetInt(S::StepType);
    if (!previous) {
        if (type == MashStepType::Infusion) step.SetDouble(S::PreviousTemp, 0);
        if (type == MashStepType::Infusion || type == MashStepType::Decoction) {
            step.SetDouble(S::InfuseTemp, context.Strike(step, infusion));
            step.SetDouble(S::DecoctionAmount, 0);
        }
        // A first step of any other type keeps the values it had.
        return;
    }
    // This is the previous step's target temperature, which no pass changes, so steps can be
    // computed in either direction.
    const double previousTemp = previous->GetDouble(S::StepTemp);
    if (type == MashStepType::Decoction) {
        step.SetDouble(S::DecoctionAmount, context.Decoction(step, previousTemp));
        step.SetDouble(S::InfuseTemp, 0);
    } else if (type == MashStepType::Infusion) {
        step.SetDouble(S::PreviousTemp, previousTemp);
        step.SetDouble(S::InfuseTemp, context.Infusion(step, infusion, previousTemp));
        step.SetDouble(S::DecoctionAmount, 0);
    }
}

void RecalcNormal(BData& mash) {
    const MashContext context(mash);
    std::vector<BData> steps = Steps(mash);
    const double addition = mash.GetDouble(M::FirstStepAddition);
    double water = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        BData& step = steps[i];
        context.WriteInto(step);
        // Stored before this step's own water is added. With infusions of 400 and 100 followed by
        // a decoction, the steps get 0, 400 and 500; a first-step addition of 50 raises the last
        // two to 450 and 550.
        step.SetDouble(S::MashWater, water);
        double infusion = step.GetDouble(S::InfuseAmount);
        const bool addsFirstWater = i == 0 && !IsZero(addition);
        step.SetDouble(S::Addition, addsFirstWater ? addition : 0);
        if (addsFirstWater) infusion += addition;
        ComputeStep(context, step, i > 0 ? &steps[i - 1] : nullptr, infusion);
        if (AddsWater(step, i)) water += infusion;
    }
}
}  // namespace

void RecalcMashFullVolume(BData& mash) {
    const MashContext context(mash);
    std::vector<BData> steps = Steps(mash);
    double remaining = mash.GetDouble(M::BiabWater);
    // The test runs before the decrement, so the unsigned index reaches 0 without wrapping, and a
    // mash without steps skips the loop.
    for (size_t k = steps.size(); k-- > 0;) {
        BData& step = steps[k];
        step.SetDouble(S::Addition, 0);
        if (k == 0) {
            // The first step takes what the later infusions leave, replacing its earlier amount.
            // From 1000 with later infusions of 100 and 150, it gets 750.
            step.SetDouble(S::InfuseAmount, remaining);
            step.SetDouble(S::MashWater, 0);
        } else {
            if (!IsDecoction(step)) remaining -= step.GetDouble(S::InfuseAmount);
            step.SetDouble(S::MashWater, remaining);
        }
        context.WriteInto(step);
        ComputeStep(context, step, k > 0 ? &steps[k - 1] : nullptr, step.GetDouble(S::InfuseAmount));
    }
}

double RecalcMash(BData& mash) {
    if (mash.GetInt(M::Biab))
        RecalcMashFullVolume(mash);
    else
        RecalcNormal(mash);
    return 0;
}

double SetMashGrainWeight(BData& mash, double grainOz) {
    const double current = mash.GetDouble(M::GrainWeight);
    // A ratio needs grain on both sides, so a new or current weight of zero or less changes
    // nothing.
    if (grainOz > 0 && current > 0 && grainOz != current) {
        // Full-volume mashes are skipped because their first infusion is derived from the fixed
        // total.
        if (!mash.GetInt(M::Biab)) {
            // Each infusion keeps its water-to-grain ratio.
            for (BData& step : Steps(mash)) {
                const double infusion = step.GetDouble(S::InfuseAmount);
                // Going from 160 to 200 oz of grain turns an infusion of 240 into 300, which keeps
                // 1.5 per ounce.
                if (infusion > 0 && !IsZero(infusion)) step.SetDouble(S::InfuseAmount, infusion / current * grainOz);
            }
        }
        mash.SetDouble(M::GrainWeight, grainOz);
    }
    mash.GetDouble(M::Recalc);
    return 0;
}

double GetMashTotalWater(BData& mash) {
    // Steps gives an empty vector for a bad table as well as for an empty one, so the table is
    // checked here to report only the former.
    if (!BData(mash.GetDb(), mash.GetInt(M::Steps)).IsTable()) {
        SAssert(false, kSource, 529, __DATE__);
        return 0;
    }
    const std::vector<BData> steps = Steps(mash);
    double water = 0;
    for (size_t i = 0; i < steps.size(); ++i)
        if (AddsWater(steps[i], i)) water += steps[i].GetDouble(S::TotalWater);
    return water;
}

double GetMashVolume(BData& mash) {
    return mash.GetDouble(M::TotalWater) + Kettlewise::GrainVolume(mash.GetDouble(M::GrainWeight));
}

int GetMashStepCount(BData& mash) {
    BData table(mash.GetDb(), mash.GetInt(M::Steps));
    if (!table.IsTable()) {
        SAssert(false, kSource, 521, __DATE__);
        return 0;
    }
    // Counts table rows, including invalid ones that Steps would leave out.
    return table.TableSize();
}

double GetMashThickness(BData& mash) {
    const double target = Corekit::GetOptions().GetDouble(kThicknessTempOption);
    double ratio = 0;
    // Only steps less than 40 degrees from the target compete; the nearest wins, and a tie keeps
    // the earlier one.
    double best = 40;
    const std::vector<BData> steps = Steps(mash);
    for (size_t i = 0; i < steps.size(); ++i) {
        const BData& step = steps[i];
        const double grain = step.GetDouble(S::GrainWeight);
        if (IsZero(grain)) continue;  // a step without grain has no thickness
        const double distance = std::fabs(step.GetDouble(S::StepTemp) - target);
        if (distance >= best) continue;
        best = distance;
        // MashWater excludes the step's own water, which is added next unless the step is a later
        // decoction.
        double water = step.GetDouble(S::MashWater);
        if (AddsWater(step, i)) water += step.GetDouble(S::TotalWater);
        ratio = water / grain;
    }
    // If no step gave a ratio, the mash's total water and grain are used. 400 fl oz on 320 oz is
    // 1.25, or about 1.30 l/kg.
    if (ratio > 0) return ratio * kLitresPerKgFromFlOzPerOz;
    const double grain = mash.GetDouble(M::GrainWeight);
    return grain != 0 ? mash.GetDouble(M::TotalWater) / grain * kLitresPerKgFromFlOzPerOz : 0;
}
