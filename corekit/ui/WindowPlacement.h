#pragma once

class wxWindow;

// Centres a window on its parent, else on the application's top window (growing it to at
// least 40 x 40 pixels), else on the screen.
void CenterWindow(wxWindow* window);
