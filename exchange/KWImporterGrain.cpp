// The grain rules of the older record files: bitterness as a hop addition, extract substitutes.
#include "brewing/GrainSchema.h"
#include "brewing/Kettlewise.h"
#include "brewing/OptionIds.h"
#include "corekit/services/Corekit.h"
#include "exchange/KWImporter.h"
#include "exchange/LegacyFields.h"
#include "recipe/ExtractSubstitutes.h"

using namespace legacy;

namespace {
// The hop addition the older blocks describe a grain's bitterness with: 8 % alpha acid,
// boiled 60 minutes in one gallon of 1.045 wort.
constexpr double kAlpha = 8.0;
constexpr double kMinutes = 60.0;
constexpr double kGravity = 1.045;
constexpr double kGallons = 1.0;
constexpr int kRager = 1;
constexpr int kGaretz = 2;
// The grain type whose block carries a hop addition.
constexpr int kHoppedType = 2;

int BitternessModel() { return Corekit::GetOptions().GetInt(OptionId::BitternessModel); }
}  // namespace

double KWImporter::HopAmountForBitterness(double bitterness) {
    switch (BitternessModel()) {
        case kRager: return Kettlewise::RagerHopAmount(bitterness, kAlpha, kMinutes, kGravity, kGallons);
        case kGaretz: return Kettlewise::GaretzHopAmount(bitterness, kAlpha, kMinutes, kGravity, kGallons);
        default: return Kettlewise::TinsethHopAmount(bitterness, kAlpha, kMinutes, kGravity, kGallons);
    }
}

double KWImporter::BitternessOfHops(double ounces, double alpha, double minutes) {
    switch (BitternessModel()) {
        case kRager: return Kettlewise::RagerIbu(ounces, alpha, minutes, kGravity, kGallons);
        case kGaretz: return Kettlewise::GaretzIbu(ounces, alpha, minutes, kGravity, kGallons, kGallons);
        default: return Kettlewise::TinsethIbu(ounces, alpha, minutes, kGravity, kGallons);
    }
}

double KWImporter::BitternessFromBlock(const Block& block) const {
    const double ounces = GetNumber(block, GrainHopOunces, kNaturalDouble);
    if (GetNumber(block, GrainField::Type, kNaturalInt) != kHoppedType || !(ounces > 0)) return 0;
    return BitternessOfHops(ounces, GetNumber(block, GrainHopAlpha, kNaturalDouble),
                            GetNumber(block, GrainHopMinutes, kNaturalDouble));
}

bool KWImporter::SetExtractSubstitute(BData& grain) {
    const wxString name = grain.GetStringValue(GrainField::Name);
    for (const auto& [grainName, substitute] : ExtractSubstitutePairs()) {
        if (name != grainName) continue;
        grain.SetString(GrainField::ExtractSubstitute, wxString(substitute).Left(63));
        return true;
    }
    return false;
}
