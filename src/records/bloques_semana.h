// The record of the week being dispatched, which the weekly preparation fills once a week and the
// weekly linear program, the dispatch and the weekly hydro rules read.
#pragma once

#include "base/arreglo.h"

namespace vorda {

struct BloquesSemana {
  Arreglo<float, 1, 36> AguaSemana;         // water of each hydro system in the week, hm3
  Arreglo<float, 1, 36> AporteIncremental;  // incremental inflow of each hydro system, hm3 per hour
};
extern BloquesSemana bloquesSemana;

}  // namespace vorda
