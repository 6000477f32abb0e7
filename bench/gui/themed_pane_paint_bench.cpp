// Painting a pane of 100 themed labels on a gradient parent. Every label paints the piece of the
// parent's surface under it by rendering the whole parent into a bitmap first (no cache), so a
// pane's paint grows with labels times pane area; this measures what that costs.
// Needs a display: run it under xvfb-run.
#include <benchmark/benchmark.h>

#include "bench/gui/GuiBenchmarkMain.h"

#include <memory>
#include <vector>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/scrolwin.h>

#include "corekit/ui/SStaticText.h"
#include "corekit/ui/STheme.h"
#include "corekit/ui/SThemed.h"

namespace {
constexpr int kLabels = 100;
constexpr int kColumns = 4;
const wxSize kLabelSize(150, 20);
const wxSize kPaneSize(kColumns * 160, kLabels / kColumns * 24);

class Pane : public wxScrolledWindow, public SThemed {
public:
    Pane(wxWindow* parent, int style) : wxScrolledWindow(parent, wxID_ANY, wxPoint(0, 0), kPaneSize) {
        themeStyle = style;
    }
};

// A shown frame with the pane and its labels, in the green scheme, whose bars are real gradients.
class Sample {
public:
    explicit Sample(int style) {
        Theme().SetTheme(1);
        frame = new wxFrame(nullptr, wxID_ANY, "bench", wxPoint(0, 0), kPaneSize);
        pane = new Pane(frame, style);
        pane->SetSize(kPaneSize);
        for (int i = 0; i < kLabels; ++i) {
            const wxPoint at(10 + i % kColumns * 160, 2 + i / kColumns * 24);
            labels.push_back(new SStaticText(pane, wxID_ANY, wxString::Format("Label %d", i), at, kLabelSize));
        }
        frame->Show();
    }
    ~Sample() { delete frame; }

    // What the pane's paint and then every label's paint do, each into its own memory DC.
    void PaintPane(wxBitmap& paneBitmap, wxBitmap& labelBitmap) {
        {
            wxMemoryDC dc(paneBitmap);
            Theme().PaintBackground(pane, dc, pane->themeStyle);
        }
        for (SStaticText* label : labels) PaintLabel(label, labelBitmap);
    }
    static void PaintLabel(SStaticText* label, wxBitmap& bitmap) {
        wxMemoryDC dc(bitmap);
        label->Draw(dc);
    }

    wxFrame* frame = nullptr;
    Pane* pane = nullptr;
    std::vector<SStaticText*> labels;
};

// Style 2 (title): labels paint the parent's gradient piece. Style 3 (gradient): the parent
// paints a gradient, its labels flat form colour.
void BM_FullPanePaint(benchmark::State& state) {
    Sample sample(static_cast<int>(state.range(0)));
    wxBitmap paneBitmap(kPaneSize), labelBitmap(kLabelSize);
    for (auto _ : state) sample.PaintPane(paneBitmap, labelBitmap);
    state.counters["labels"] = kLabels;
    state.counters["per_label_us"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kLabels,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::OneK::kIs1000);
}
BENCHMARK(BM_FullPanePaint)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_OneLabelPaint(benchmark::State& state) {
    Sample sample(static_cast<int>(state.range(0)));
    wxBitmap labelBitmap(kLabelSize);
    SStaticText* label = sample.labels[kLabels / 2];
    for (auto _ : state) Sample::PaintLabel(label, labelBitmap);
}
BENCHMARK(BM_OneLabelPaint)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
}  // namespace

int main(int argc, char** argv) { return RunGuiBenchmarks(argc, argv); }
