#pragma once
#include <utility>

// Fields that only the older fixed blocks have: the field map places them like other fields,
// the rules per record type read and write them through its id index.
namespace legacy {
// Bytes 4 to 11 of every block: the record's modification time, int64 seconds since 1970.
constexpr int kModificationTimeOffset = 4;

// Widths of a value a rule places when the map does not say (the map's encoding numbers).
constexpr int kNaturalInt = 1;
constexpr int kNaturalDouble = 2;
constexpr int kNaturalByte = 10;

// Hops: one byte per use, and the quantity the price refers to.
constexpr int HopsDryHop = 7570;
constexpr int HopsMash = 7571;
constexpr int HopsAroma = 7572;
constexpr int HopsFirstWort = 7573;
constexpr int HopsPriceQuantity = 7575;
// Hop use -> its byte; read back in this order, a later byte winning.
constexpr std::pair<int, int> kHopUseFlags[] = {{4, HopsAroma}, {1, HopsDryHop}, {2, HopsMash}, {3, HopsFirstWort}};

// Grain: the bitterness as a hop addition, the late-boil minutes as a whole number, markers.
constexpr int GrainSixteen = 7584;
constexpr int GrainLateBoilWhole = 7585;
constexpr int GrainHopOunces = 7586;
constexpr int GrainHopAlpha = 7587;
constexpr int GrainHopMinutes = 7588;
constexpr int GrainPriceMarker = 7590;
constexpr int GrainHopMarker = 7591;
constexpr int GrainAmountIsInventory = 7620;
constexpr int GrainHopSixteen = 7621;

constexpr int YeastOne = 7594;
constexpr int EquipmentOne = 7600;

// Misc: a version 1 block's amount, the weight flag and the price marker.
constexpr int MiscOldAmount = 7601;
constexpr int MiscUnitIsWeight = 7602;
constexpr int MiscPriceMarker = 7603;

constexpr int StyleCategoryNumber = 7606;
constexpr int StyleLetterText = 7607;

// Recipe: whether the notes and the equipment follow the block, the notes kept inside it, the
// estimated colour.
constexpr int RecipeNotesFollow = 7611;
constexpr int RecipeNotesText = 7612;
constexpr int RecipeEquipmentFollows = 7613;
constexpr int RecipeEstimatedColour = 7615;
constexpr int kFollows = 837;

// Texts of the format's rules.
constexpr int kPrimingSugarText = 7616;
constexpr int kNotImportableText = 7624;

// The item kinds a file may start with: the item types of the library tables.
inline bool IsTopKind(int code) {
    switch (code) {
        case 204: case 205: case 206: case 207: case 208: case 209: case 343: case 528: case 659: case 939:
            return true;
        default:
            return false;
    }
}
}  // namespace legacy
