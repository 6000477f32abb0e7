#pragma once
#include "corekit/data/BSchema.h"

class SDialogTemplate;

// What an attacher of a higher layer uses to hang its callbacks on the record types of a lower
// one (docs/ARCHITECTURE.md, "Callbacks of higher layers"). Both work process-wide: the program
// calls each attacher once, and every database that registers the type, then or later, sees
// the attached callbacks.

// The template a builder registered under this id (BSchema::AddDialogTemplate) on any record
// type; asserts and answers null when no builder has registered it yet.
SDialogTemplate* FindDialogTemplate(int templateId);

// Replaces the getter of a computed field of a record type in every database that holds the
// type now and in every one that registers it later, also when its builder runs again.
void AttachComputedGetter(int typeId, int fieldId, BFieldGetter getter);

// The getter to declare a computed text with when a higher layer attaches the real one: it
// reads empty until then (computed ints and doubles without a getter read 0 already).
void EmptyUntilAttached(BData& record, wxString& out);
