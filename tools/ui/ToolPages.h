#pragma once

struct DocumentBuilders;

// The calculators in the program: their record-type builders go into the document's list before
// the document is built; once it has registered them, AttachToolPages gives their page
// templates the layouts, update rules and handlers of the window half, before the library
// loads. Test fixtures make the same two calls.
void AddToolBuilders(DocumentBuilders& builders);
void AttachToolPages();

// One group of calculators each; AttachToolPages calls them all. Their names differ from the
// record pages' attachers (AttachMashPages, AttachWaterPages): both libraries are in one program.
void AttachConverterPages();
void AttachGravityPages();
void AttachCellarPages();
void AttachYeastStarterPage();
void AttachBitternessPage();
void AttachWinePages();
void AttachMashToolPages();
void AttachWaterToolPages();
