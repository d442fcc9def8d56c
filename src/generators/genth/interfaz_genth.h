// The fuel groups COMBUS of "pgenth", the yearly block of "internos\genth" and the PARTHE text.
#pragma once

#include <cstdint>

#include "common/arreglo.h"
#include "common/texto.h"
#include "generators/genth/datos_termicos.h"

namespace vorda {

inline constexpr int kMaxPeriodosStock = 15;  // JANSCB and SCBMAX of a COMBUS group

// The COMBUS groups as LeerCombustibles keeps them, by group number (their order in "pgenth").
struct GruposCombustible {
  Arreglo<Texto<3>, 1, kMaxCombustibles> ACB;
  Arreglo<Texto<6>, 1, kMaxCombustibles> UCB;
  Arreglo<Texto<3>, 1, kMaxCombustibles> ACBTYP;
  Arreglo<Texto<2>, 1, kMaxCombustibles> CLASE;
  Arreglo<float, 1, kMaxCombustibles> WPCI;  // x 1.0e-9
  Arreglo<Texto<3>, 1, kMaxCombustibles> REASIG;
  Arreglo<int32_t, 1, kMaxCombustibles> NPERIODOS;  // the non-zero years among JANSCB
  Arreglo<int32_t, 1, kMaxPeriodosStock, 1, kMaxCombustibles> JANSCB;
  Arreglo<float, 1, kMaxPeriodosStock, 1, kMaxCombustibles> SCBMAX;
};
extern GruposCombustible gruposCombustible;

// Rewinds the unit and reads every COMBUS group; `cuenta` receives the number of groups kept
// (at most 70: further groups are reported and not kept).
void LeerCombustibles(int32_t unidad, int32_t& cuenta);

// The year's block of "internos\genth" from DatosTermicos and the shared counts.
void EscribirGenth(int32_t unidad, int32_t anio);

// The year's paliers as the keyword-group text PARTHE.
void EscribirPARTHE(int32_t unidad, int32_t anio);

}  // namespace vorda
