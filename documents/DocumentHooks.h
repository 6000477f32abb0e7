#pragma once

// Attaches the document's writers to the hooks of the recipe and mash report writers: the table
// writer (nested tables in reports and BeerXML) and the BeerXML record writer (a recipe's style,
// equipment and mash). Each hook finds the document through the database of the record it is
// given, so a table of any other database writes nothing. Called once at start-up, right after
// the record types are registered.
void AttachDocumentHooks();
