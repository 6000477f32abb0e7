/*
 * Turns computed profile series into graph input. Mash data already comes as parallel arrays, and
 * only its colours are converted; age points are split into three arrays that share one index.
 * Units and grid steps are set before SetData hands over the series.
 */
#include "brewing_ui/ProfileGraphs.h"

#include "brewing/AgeSchema.h"
#include "brewing/MashSchema.h"
#include "corekit/services/Corekit.h"
#include "corekit/ui/SGraph.h"

void FillMashGraph(const BData& mash, SGraph& graph) {
    const MashGraphData data = FillMashGraph(mash);
    std::vector<wxColour> colours;
    colours.reserve(data.colours.size());
    for (const MashRgb& c : data.colours) colours.emplace_back(c.red, c.green, c.blue);
    graph.SetUnits(data.xLabel, data.yLabel);
    graph.xStep = data.xGridStep;
    graph.yStep = data.yGridStep;
    graph.SetData(data.minutes, data.temperatures, colours);
}

void FillAgeGraph(BData& age, SGraph& graph) {
    AgeGraph data;
    FillAgeGraph(age, data);
    std::vector<double> days, temperatures;
    std::vector<wxColour> colours;
    for (const AgeGraphPoint& point : data.points) {
        days.push_back(point.days);
        temperatures.push_back(point.temperature);
        colours.emplace_back(point.red, point.green, point.blue);
    }
    graph.SetUnits(data.xLabel, data.yLabel);
    graph.xStep = data.xGridStep;
    graph.yStep = data.yGridStep;
    graph.SetTitle(data.title);
    graph.SetData(days, temperatures, colours);
}

wxSize ScaledGraphSize(int width, int height) {
    const int scale = Corekit::Get().m_scale;
    // The scale is in thousandths: at 1500, 400 by 300 becomes 600 by 450. Multiplying first
    // matters, since 1500 / 1000 alone would truncate to 1.
    if (scale <= 1000) return {width, height};
    return {width * scale / 1000, height * scale / 1000};
}
