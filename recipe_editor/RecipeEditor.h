#pragma once

// Fills the recipe's templates with the editor's layouts, updates, keys and handlers, by
// template id. Called once at start-up, after the record types are registered; templates it
// does not fill keep the framework's default layout.
void AttachRecipeEditor();
