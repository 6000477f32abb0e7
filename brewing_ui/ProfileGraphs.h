#pragma once

#include <wx/gdicmn.h>

class BData;
class SGraph;

// The temperature curves of the profile records drawn into a graph window: the record types
// compute the series (brewing/MashSchema.h, brewing/AgeSchema.h), these hand them over with
// their axis labels and grid steps, and the graph repaints.

// The mash steps over minutes, each segment in the colour of its step.
void FillMashGraph(const BData& mash, SGraph& graph);
// The stages of a fermentation and aging profile over days, under the graph's title.
void FillAgeGraph(BData& age, SGraph& graph);
// A graph's size given in pixels of a normal display; larger displays scale it, smaller ones
// keep it.
wxSize ScaledGraphSize(int width, int height);
