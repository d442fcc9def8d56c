// The main model's reading of "cvb": the block of the study year, searched from the start of the
// file each year, into GrillaEstados and ValoresBellman, and the links of the grid reservoirs to
// the storage reservoirs.
#pragma once

#include <cstdint>

namespace vorda {

// Reads the block of `anio` from `unidad` (rewound first). A block is stored only when it was
// read whole and fits the tables (1 to 10 groups of 1 to 3 reservoirs, 0 to 30 intervals, at
// most 1500 states, steps within 0 to 52); `grupos` then holds its count of groups. A block that
// cannot be used gets a line in the year log (`unidadLog`) naming the file, its year and its
// record, and ends the search. The year not found (outside the range of the last block stored,
// after a refused block, or at the end of the file): the missing-year lines to standard output
// and the year log, the error note, and 1; the records keep the last block stored. 0 when found.
int32_t LeerBloqueCvb(int32_t unidad, int32_t anio, int32_t unidadLog, int32_t& grupos);

}  // namespace vorda
