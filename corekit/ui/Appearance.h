#pragma once

// Whether the desktop uses a dark appearance; asked of the toolkit once per run.
bool IsDarkMode();
