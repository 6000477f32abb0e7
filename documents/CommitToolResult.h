#pragma once
// The hand-back of a recipe tool's result to an open recipe editor. The recipe editor attaches
// its own (an undo step of the editor); until it does, the result replaces the form's working
// copy and the form shows it again, so the brewer's Save stores it.
#include <functional>

class BCommand;
class BData;
class SPanel;

using CommitToolResultHook = std::function<void(SPanel* form, BData& adjusted, BCommand& cmd)>;

// Installs the hook (null: the interim hand-back again) and answers the one it replaces.
CommitToolResultHook SetCommitToolResultHook(CommitToolResultHook hook);
