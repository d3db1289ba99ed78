// The engine tables: thrust, fuel flow and spool characteristics of the
// engines. The group holds no table yet.
#include "flightmodel/model/table_groups.h"

void BuildEngineTables() {}

void FreeEngineTables() {}
