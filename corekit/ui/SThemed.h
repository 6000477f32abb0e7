#pragma once

// A window that carries a theme style: the panes (0 until their owner sets it) and the ribbon
// (1). The theme reads it to paint the window and the themed children on it; any other window
// has no style.
class SThemed {
public:
    virtual ~SThemed() = default;
    int themeStyle = 0;
};
