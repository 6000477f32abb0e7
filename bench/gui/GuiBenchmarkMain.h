#pragma once
// The main of a window benchmark: the toolkit started, then the benchmarks run. A benchmark
// whose sample needs more (the library's resources) does that in setUp, after the toolkit.
#include <benchmark/benchmark.h>

#include <functional>
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>

#include "bench/ShippedResources.h"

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

// The main of a benchmark over documents on the shipped resources: the scratch folder their
// library lives in goes when the run ends.
inline int RunShippedBenchmarks(int argc, char** argv, const std::function<wxString()>& scratchFolder) {
    const int result = RunGuiBenchmarks(argc, argv, [] {
        wxImage::AddHandler(new wxPNGHandler);
        InitShippedResources();
        return true;
    });
    wxFileName::Rmdir(scratchFolder(), wxPATH_RMDIR_RECURSIVE);
    return result;
}
