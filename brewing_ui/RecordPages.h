#pragma once

// The window half of the ingredient record types: the layouts, update rules and handlers of
// their templates, attached by template id (docs/ARCHITECTURE.md, "Callbacks of higher
// layers"). The program calls AttachRecordPages once, right after the document has registered
// the record types; the templates keep what was attached for the whole run.
void AttachRecordPages();

// One record type each; AttachRecordPages calls them all.
void AttachHopsPages();
void AttachGrainPages();
void AttachYeastPages();
void AttachMiscPages();
void AttachWaterPages();
// Profiles and the shopping list.
void AttachCarbonationPages();
void AttachEquipmentPages();
void AttachShopPages();
// The profile libraries: mash (with its step dialog and editor), style and age.
void AttachMashPages();
void AttachMashStepDialog();
void AttachMashEditor();
void AttachStylePages();
void AttachAgePages();
void AttachNotesPages();
