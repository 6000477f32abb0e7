#pragma once
// The main of a window benchmark: the toolkit started, then the benchmarks run. A benchmark
// whose sample needs more (the library's resources) does that in setUp, after the toolkit.
#include <benchmark/benchmark.h>

#include <functional>
#include <wx/app.h>
#include <wx/init.h>

inline int RunGuiBenchmarks(int argc, char** argv, const std::function<bool()>& setUp = {}) {
    wxApp::SetInstance(new wxApp);
    wxInitializer toolkit(argc, argv);
    if (!toolkit.IsOk() || (setUp && !setUp())) return 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
