#pragma once

// Removes the temporary report pages at the main window's end. In the data folder (or its
// Reports/) every "kwxtmp_*.htm" goes, subfolders included; in the system's temporary folder,
// which other programs share, only the pages this run wrote, and nothing below it.
void DeleteTemporaryPages();
