#pragma once
// The bitterness calculator: a list of hops of its own, boiled in one wort, each hop's IBU by
// the recipe's per-hop routine so that the calculator and a recipe agree.

class BData;
class BDb;

namespace BitternessField {
constexpr int TypeId = 7738;
constexpr int Gravity = 7729, Volume = 7727, SecondVolume = 7728, UtilizationPct = 7742, Model = 7730;
constexpr int TotalIbu = 7731, TotalAlphaUnits = 7732, Hops = 7733;
constexpr int HopsItemType = 7405;  // the ingredients' item type, as a recipe's list has it
}  // namespace BitternessField

// Total IBU of the record's hops; writes each hop's IBU and share of the hop weight and gives
// their alpha-unit total. An empty or weightless list gives 0 and writes nothing.
double CalcToolBitterness(BData& record, double& alphaUnits);

void CreateToolBitternessSchema(BDb* db);
