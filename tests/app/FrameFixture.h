#pragma once
// Frames on a document of their own, built directly (not through a start), with the frame's
// build slots empty. TestFrame records the files it is asked to open and lets a test give it a
// view notebook.
#include <memory>
#include <vector>
#include <wx/weakref.h>

#include "app/KWFrame.h"
#include "corekit/ui/SNotebook.h"
#include "corekit/ui/SView.h"
#include "documents/KWDocument.h"
#include "tests/app/AppFixture.h"

namespace apptest {

class TestFrame : public KWFrame {
public:
    using KWFrame::KWFrame;
    void OpenFileCommand(const wxString& path, bool showProgress) override {
        opened.push_back(path);
        openedWithProgress.push_back(showProgress);
    }
    void SetNotebook(SNotebook* notebook) { m_notebook = notebook; }

    std::vector<wxString> opened;
    std::vector<bool> openedWithProgress;
};

class FrameTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        SetOption(9944, 0);  // no welcome notice at a first idle
        m_doc = std::make_unique<KWDocument>(DocumentBuilders{}, Home() + "data/");
    }
    void TearDown() override {
        for (auto it = m_frames.rbegin(); it != m_frames.rend(); ++it)
            if (TestFrame* frame = it->get()) frame->Destroy();
        for (int i = 0; i < 3; ++i) wxTheApp->ProcessIdle();
        m_doc.reset();
        AppTest::TearDown();
    }

    TestFrame* MainFrame() { return Track(new TestFrame(nullptr, m_doc.get(), nullptr)); }
    // A detached frame for a new empty view, as a view opened in a window of its own.
    TestFrame* DetachedFrame(TestFrame* main) {
        auto* view = new SView(main, wxID_ANY);
        m_doc->AddWindow(view);
        auto* frame = Track(new TestFrame(main, m_doc.get(), view));
        view->Reparent(frame);
        return frame;
    }
    TestFrame* Track(TestFrame* frame) {
        m_frames.emplace_back(frame);
        return frame;
    }
    std::unique_ptr<KWDocument> m_doc;
    std::vector<wxWeakRef<TestFrame>> m_frames;  // a frame the test closed drops out
};

}  // namespace apptest
