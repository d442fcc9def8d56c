// The evaluation pass of the water-value model: the whole hydro system simulated over the study
// year, once per inflow chronicle, with the current Bellman values guiding how much water each
// grid reservoir keeps.
#pragma once

#include <cstdint>

#include "watervalues/registros_tavir.h"

namespace vorda {

// Fills EnergiaValles(k, v, z) and VolumenesEmbalses for steps 1..NTE and chronicles 1..NZH;
// leaves the rules it wrote (XHYARG, JHYMIN, JHYMAX) in the hydro data, CronicaActual at the last
// chronicle and SemanaActual one past the last step. Status 0; 1 when a step's problem could not
// be solved (reported; the pass stops there).
int32_t CALEVA(int32_t anio, const TablaEnergiaTramo& EnergiaTramo, const TablaCostoTramo& CostoTramo,
               TablaEnergiaValles& EnergiaValles);

}  // namespace vorda
