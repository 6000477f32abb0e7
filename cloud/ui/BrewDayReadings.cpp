/*
 * Ties the brew-day page's export, log import, file import and readings list to their handlers,
 * which the page then reaches by template and control id.
 */
#include "cloud/ui/BrewDayReadings.h"

#include "brewing_ui/PageParts.h"
#include "recipe_editor/BrewDayPage.h"
#include "recipe_editor/ReadingsCommands.h"

void AttachBrewDayReadings() {
    using namespace brew_day_readings;
    pages::AttachHandler(brew_day::kTemplate, readings::kExport, ExportReadings);
    pages::AttachHandler(brew_day::kTemplate, readings::kImportLog, ImportReadings);
    pages::AttachHandler(brew_day::kTemplate, readings::kImportFile, ImportReadingsFile);
    pages::AttachHandler(brew_day::kTemplate, readings::kList, EditReading);
}
