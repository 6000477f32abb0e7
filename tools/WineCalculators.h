#pragma once
// The calculators of cider, wine and mead makers: how much sweetening agent lifts a batch to a
// target gravity, the sulfite dose for a free-SO2 level, and a mead's yeast and nutrients.
// Volumes are stored in fluid ounces, gravities as specific gravity, weights in ounces.

class BDb;

namespace BacksweetenField {
constexpr int TypeId = 9840;
constexpr int Volume = 9833, Current = 9834, Target = 9837, Agent = 9835, Content = 9836;
constexpr int AgentVolume = 9838, AgentWeight = 9839;
// Agents: 2 is measured by volume only, 3 and 4 by weight only.
constexpr int kVolumeOnlyAgent = 2;
}  // namespace BacksweetenField

namespace SulfiteField {
constexpr int TypeId = 9654;
constexpr int Volume = 9649, Ph = 9648, FreeSo2 = 9650, TargetSo2 = 9651;
constexpr int SulfiteGrams = 9653, SorbateGrams = 9656, PhFreeSo2 = 9652;
}  // namespace SulfiteField

namespace MeadField {
constexpr int TypeId = 9593;
constexpr int Method = 9594, Og = 9595, Volume = 9596, YeastFactor = 9597, SharePct = 9646, DryYeast = 9598;
constexpr int DryYeastNeeded = 9626, RehydrationNutrient = 9599, RehydrationWater = 9615;
constexpr int TotalMethod0 = 9600, TotalMethod1 = 9601, AdditionMethod0 = 9602, AdditionMethod1 = 9603;
constexpr int RehydrationText = 9604, NutrientText = 9606;
}  // namespace MeadField

// Sugar content (Brix) of a sweetening agent, set when the agent is chosen.
double BacksweetenAgentContent(int agent);

void CreateToolBacksweetenSchema(BDb* db);
void CreateToolSulfiteSchema(BDb* db);
void CreateToolMeadSchema(BDb* db);
