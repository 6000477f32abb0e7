// The document's cloud commands, whose own tests run on stand-in record types, run here again
// on the program's Cloud and CloudFolder types.
#include "cloud/CloudSchemas.h"
#define KW_CLOUD_TYPES CreateCloudSchemas
#include "tests/documents/CloudCommandsTest.cpp"
