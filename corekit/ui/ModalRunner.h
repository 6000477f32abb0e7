#pragma once
#include <functional>

class wxDialog;

// Runs a dialog of the library modally and answers the id of the button that ended it. Tests
// replace the runner to play the user on the built dialog without an event loop.
using ModalRunner = std::function<int(wxDialog& dialog)>;
// Installs the runner (null: the toolkit's ShowModal) and answers the one it replaces.
ModalRunner SetModalRunner(ModalRunner runner);
int RunModal(wxDialog& dialog);
