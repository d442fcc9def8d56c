// The year-bounded keyword groups of "pvorda" (unit 90): SYSTEM, PARDEF and CONNEX. Each keeps
// one record in memory and is searched again, from the start of the file, only when the study
// year leaves the record's range; after a search the record is checked and its units converted,
// once.
#pragma once

#include <cstdint>

namespace vorda {

// Each returns 0, or 1 when the load cannot go on: a malformed SYSTEM or CONNEX record, a year
// that no PARDEF record covers, a count that does not fit its table.
int32_t CargarGrupoSystem(int32_t anio);
int32_t CargarGrupoPardef(int32_t anio);
int32_t CargarGrupoConnex(int32_t anio);

}  // namespace vorda
