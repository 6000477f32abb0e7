/*
 * Classifies ingredient records for the water code by schema first, then by the fields that schema
 * has. The strict tests go through AgentTypeOf, which also demands the water-agent kind, while
 * IsWaterAgent looks at the agent type alone.
 */
#include "recipe/WaterFilters.h"

#include "brewing/GrainSchema.h"
#include "brewing/MiscSchema.h"
#include "brewing/WaterSchema.h"
#include "corekit/data/BData.h"

namespace {
constexpr int kWaterAgentKind = 5;

// The agent type of a water-agent Misc record; 0 for any other record.
int AgentTypeOf(const BData& record) {
    if (record.GetSchemaId() != MiscField::Type || record.GetInt(MiscField::Kind) != kWaterAgentKind) return 0;
    return record.GetInt(MiscField::AgentType);
}
}  // namespace

bool IsWaterRecord(const BData& record) { return record.GetSchemaId() == WaterField::Type; }

bool IsSaltAgent(const BData& record) {
    const int agent = AgentTypeOf(record);
    // The salts must stay consecutive from Gypsum to Chalk, with the acids outside that range.
    return agent >= WaterAgent::Gypsum && agent <= WaterAgent::Chalk;
}

bool IsWaterAgent(const BData& record) {
    if (record.GetSchemaId() != MiscField::Type) return false;
    const int agent = record.GetInt(MiscField::AgentType);
    return agent >= WaterAgent::Gypsum && agent <= WaterAgent::Chalk;
}

bool IsMashWaterAgent(const BData& record) {
    if (!IsSaltAgent(record)) return false;
    const int use = record.GetInt(MiscField::Use);
    // Use 0 is the boil, 1 the mash and 5 the sparge.
    return use == 0 || use == 1 || use == 5;
}

bool IsAcidAddition(const BData& record) {
    // Grains are decided by their acid malt flag, since they have no agent type.
    if (record.GetSchemaId() == GrainField::TypeId) return record.GetInt(GrainField::IsAcidMalt) != 0;
    const int agent = AgentTypeOf(record);
    return agent == WaterAgent::LacticAcid || agent == WaterAgent::PhosphoricAcid;
}
