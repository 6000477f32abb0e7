#pragma once
#include "brewing_ui/PageServices.h"

// The record pages' way to the document's frame and the options dialog.
PageServices& AppPageServices();
