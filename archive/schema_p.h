// Internal to the archive: its tables, version by version.
#pragma once

#include "database.h"

// The steps from an empty database to this program's version. A step once
// released is never changed, for archives out there have had it; a change
// is a new step at the end.
extern const SchemaStep kArchiveSchema[];
extern const int kArchiveSchemaVersion;
