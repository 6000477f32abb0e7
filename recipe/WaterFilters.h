#pragma once

class BData;

// Record filters of the recipe's water and acid lists; the water chemistry counts with the same
// rules.

// A Water record.
bool IsWaterRecord(const BData& record);
// A brewing salt: a water-agent Misc record of agent type 1 to 6 (gypsum to chalk), whatever its use.
bool IsSaltAgent(const BData& record);
// A Misc record whose agent type is a brewing salt (1 to 6), whatever its kind: the picker of
// the water page's salts offers the library's salts this way.
bool IsWaterAgent(const BData& record);
// A brewing salt used in the boil, the mash or the sparge: the water pane's agent list.
bool IsMashWaterAgent(const BData& record);
// An acid water agent (lactic or phosphoric) or a grain marked as acid malt.
bool IsAcidAddition(const BData& record);
