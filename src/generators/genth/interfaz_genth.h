// The fuel groups COMBUS of "pgenth", the yearly block of "internos\genth" and the PARTHE text.
#pragma once

#include <cstdint>

#include "base/arreglo.h"
#include "base/texto.h"
#include "records/termicos.h"

namespace vorda {

// Rewinds the unit and reads every COMBUS group; `cuenta` receives the number of groups kept
// (at most 70: further groups are reported and not kept). 1 when a group could not be read (it
// is reported, and the groups after it are not read), else 0.
int32_t LeerCombustibles(int32_t unidad, int32_t& cuenta);

// The year's block of "internos\genth" from DatosTermicos and the shared counts.
void EscribirGenth(int32_t unidad, int32_t anio);

// The year's paliers as the keyword-group text PARTHE.
void EscribirPARTHE(int32_t unidad, int32_t anio);

}  // namespace vorda
