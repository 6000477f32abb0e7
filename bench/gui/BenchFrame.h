#pragma once
// The frame of the view benchmarks: it puts every view the document places straight into
// itself, as the only page, and remembers it.
#include "corekit/ui/SDocument.h"
#include "corekit/ui/SFrame.h"
#include "corekit/ui/SView.h"
#include "documents/DocumentFrame.h"

namespace bench {
class BenchFrame : public SFrame, public DocumentFrame {
public:
    explicit BenchFrame(SDocument* doc) : SFrame(nullptr, "Kettlewise", doc), m_doc(doc) {
        SetClientSize(1000, 700);
        Show();
    }
    void ShowView(SView* view) override {
        m_doc->AddWindow(view);
        view->SetSize(GetClientSize());
        placed = view;
    }
    void AddViewPage(SView* view) override { ShowView(view); }
    void OpenViewInNewFrame(SView* view) override { ShowView(view); }
    SView* placed = nullptr;

private:
    SDocument* m_doc;
};
}  // namespace bench
