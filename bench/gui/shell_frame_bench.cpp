// The frame's command-button groups: every group of both sets, as each frame builds them.
// Run by hand: xvfb-run -a build/bench/bench_shell_frame_bench
#include <benchmark/benchmark.h>

#include <wx/app.h>
#include <wx/image.h>

#include "app/KWGroups.h"
#include "bench/ShippedResources.h"
#include "bench/gui/GuiBenchmarkMain.h"
#include "corekit/ui/SGroup.h"

namespace {
void BM_BuildGroups(benchmark::State& state) {
    for (auto _ : state) {
        GroupMap main, variant;
        BuildFrameGroups(main, variant);
        benchmark::DoNotOptimize(main.size() + variant.size());
    }
}
BENCHMARK(BM_BuildGroups)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv, [] {
        wxImage::AddHandler(new wxPNGHandler);
        InitShippedResources();
        return true;
    });
}
