#pragma once
// Frames and panes for drawing tests: a shown frame holding a pane with a theme style, and
// pixel reads from memory DCs.
#include <gtest/gtest.h>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>

#include "corekit/ui/STheme.h"
#include "corekit/ui/SThemed.h"

// A pane that carries a theme style, as the application's panes do.
class ThemedPane : public wxScrolledWindow, public SThemed {
public:
    ThemedPane(wxWindow* parent, int style, long windowStyle = 0)
        : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(200, 100), windowStyle) {
        themeStyle = style;
        // Panes paint their surface through the theme, as the application's do.
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxPaintDC dc(this);
            DoPrepareDC(dc);
            Theme().PaintBackground(this, dc, themeStyle);
        });
    }
};

class ThemeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Theme().SetTheme(0);
        m_frame = new wxFrame(nullptr, wxID_ANY, "theme", wxDefaultPosition, wxSize(400, 300));
        m_frame->Show();
    }
    void TearDown() override {
        m_frame->Destroy();
        Theme().SetTheme(0);
        Theme().SetDisplayDepthOverride(0);
    }
    ThemedPane* Pane(int style, const wxSize& size = wxSize(200, 100)) {
        auto* pane = new ThemedPane(m_frame, style);
        pane->SetSize(size);
        return pane;
    }

    wxFrame* m_frame = nullptr;
};

// Draws into a fresh bitmap painted grey first, and reads pixels of it.
class Canvas {
public:
    explicit Canvas(const wxSize& size, const wxColour& ground = wxColour(1, 2, 3)) : m_bitmap(size) {
        m_dc.SelectObject(m_bitmap);
        m_dc.SetBackground(wxBrush(ground));
        m_dc.Clear();
    }
    wxMemoryDC& Dc() { return m_dc; }
    wxColour At(int x, int y) {
        wxColour colour;
        m_dc.GetPixel(x, y, &colour);
        return wxColour(colour.Red(), colour.Green(), colour.Blue());
    }

private:
    wxBitmap m_bitmap;
    wxMemoryDC m_dc;
};

inline wxColour Opaque(const wxColour& c) { return wxColour(c.Red(), c.Green(), c.Blue()); }
