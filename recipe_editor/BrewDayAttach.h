#pragma once

// Hangs the brew-steps page, the brew-day page, the reading dialog and the readings' list
// columns on their templates and record type. Part of the recipe editor's attacher.
void AttachBrewDayPages();
