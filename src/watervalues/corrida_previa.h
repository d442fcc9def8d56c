// The preparatory pass of the water-value model: the thermal side of the system for the whole
// study year as a stepwise cost curve of energy, week by week.
#pragma once

#include <cstdint>

#include "watervalues/registros_tavir.h"

namespace vorda {

// Each week's demand energy (chronicle 0, all regions) is cut into NDM equal tranches, and the
// weekly dispatch runs NDM + 1 times on the system without its hydro elements while the load is
// shaved tranche by tranche from the peak down: EnergiaTramo(k) is one tranche's energy and
// CostoTramo(k, i) the cost per unit of energy of tranche i (1 the base), from the differences of
// the runs' costs. Weeks 1..NTE; a week of no demand energy has costs 0. The hydro counts are as
// before the call on every return. Status 0; 1 when a dispatch found no solution (the dispatch
// has reported it; the curve of that year is incomplete).
int32_t CorridaPreviaEtapa(TablaEnergiaTramo& EnergiaTramo, TablaCostoTramo& CostoTramo);

// The dispatch the pass calls: DespacharSemana, which a test may replace.
using DespachoCorridaPrevia = void (*)(int32_t modo, int32_t& estado, char etiqueta);
extern DespachoCorridaPrevia despachoCorridaPrevia;

}  // namespace vorda
