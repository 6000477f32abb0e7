#pragma once

// Attaches the document's writers to the hooks of the recipe and mash report writers: the table
// writer (nested tables in reports and BeerXML) and the BeerXML record writer (a recipe's style,
// equipment and mash). Each hook finds the document through the database of the record it is
// given, so a table of any other database writes nothing. The document calls it right after it
// has registered the record types; calling it again changes nothing.
void AttachDocumentHooks();
