#pragma once
class wxTopLevelWindow;

// Gives a top-level window that the toolkit has not made yet its own size as its first
// allocation; a window already made keeps what it has. Called just before a first show.
void GiveFirstAllocation(wxTopLevelWindow& window);
