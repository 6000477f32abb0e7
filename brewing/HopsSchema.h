#pragma once
#include <wx/string.h>

class BData;
class BDb;

// The Hops record type: a hop variety or a hop addition of a recipe.
namespace HopsField {
constexpr int TypeId = 7403;
constexpr int Name = 6859;
constexpr int Origin = 6860;
constexpr int Type = 6861;  // 0 bittering, 1 aroma, 2 both
constexpr int Form = 6862;  // HopForm
constexpr int Alpha = 6863;
constexpr int Beta = 6864;
constexpr int Percent = 7253;
constexpr int Inventory = 6865;
constexpr int InventoryAmount = 8545;
constexpr int Amount = 6869;
constexpr int Hsi = 6867;
constexpr int BoilTime = 6870;
constexpr int DryHopDays = 6872;
constexpr int Notes = 6868;
constexpr int WhirlpoolTemp = 9586;
constexpr int DryHopStart = 10109;
constexpr int DryHopPhase = 10110;  // 0 before bottling, 1 primary, 2 secondary, 3 third stage, 4 aging
constexpr int Ibu = 7172;
constexpr int Use = 6871;  // HopUse
constexpr int InRecipe = 6975;
constexpr int Price = 6866;
constexpr int VolumeText = 9515;
constexpr int TypeText = 7237;
constexpr int ColourText = 8994;
constexpr int AlphaNote = 9337;
constexpr int XmlAmount = 7029;
constexpr int DisplayInventory = 7030;
constexpr int DisplayAmount = 7031;
constexpr int Time = 7032;
constexpr int DisplayTime = 7036;
}  // namespace HopsField

namespace HopForm {
constexpr int Pellet = 0, Plug = 1, Leaf = 2, Co2Extract = 3, IsoExtract = 4;
}
namespace HopUse {
constexpr int Boil = 0, DryHop = 1, Mash = 2, FirstWort = 3, Whirlpool = 4;
}

// The builder: declares the type with its tag reader and the field lists of its five templates.
void CreateHopsSchema(BDb* db);
// The tag reader of HOP elements; answers whether it took the element.
bool ReadHopsXmlTag(BData& hop, const wxString& tag, const wxString& text, bool topLevel);
