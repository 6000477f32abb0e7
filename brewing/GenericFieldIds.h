#pragma once

// Field ids that every ingredient record type answers, so that lists, the recipe and the
// inventory treat all ingredients alike. The generic ids are mapped onto each type's own field
// (BSchema::MapFieldId); the common fields are declared by each type under these ids.
namespace GenericId {
constexpr int Name = 7235;
constexpr int Amount = 7236;
constexpr int TypeText = 7237;
constexpr int LongName = 7238;
constexpr int Percent = 7239;
constexpr int Bitterness = 7240;
constexpr int Inventory = 7355;  // amount in stock, in the field's stored unit
constexpr int Price = 7357;
constexpr int Time = 7670;
constexpr int Alpha = 8990;
constexpr int PhaseString = 8992;
constexpr int Origin = 8993;
constexpr int Colour = 8994;
constexpr int Form = 8995;
constexpr int Volume = 9515;

// Common fields.
constexpr int Cost = 8175;              // price x amount
constexpr int InventoryValue = 8178;    // price x inventory
constexpr int LibraryInventory = 8179;  // inventory of the matching library record
constexpr int Phase = 8409;             // brewing-order key: the thousands give the phase
constexpr int BrewOrder = 8410;         // 1-based position in the recipe's brewing order
constexpr int TipText = 8543;
}  // namespace GenericId
