// Variable costs of the thermal cuplas: for each machine-fuel pair of the dispatched cuplas the
// weekly unit cost from the classification column that the thermal machine list names for the
// machine and fuel, and per series the dispatched energy and its cost, as monthly rows.
#pragma once

#include <cstdint>

#include "base/texto.h"
#include "overcost/energias.h"

namespace vorda {

// The unit cost of the machine (its hand-over position) burning the fuel, in the classification
// (its index in the table); -999.9, and a log line, when the machine list names no column of the
// table for them.
float ObtenerCVClasif(int32_t clasificacion, int32_t maquina, const Texto<8>& combustible);

// The console line, then per year of the run and pair: the unit-cost row ("CV", "coCV-$/MWh",
// series 0) and per series the energy ("MWhDesp") and cost ("$CV") rows.
void CalcularCVterCupla();

// The same rows for one "MWhCup" row of the energy file, its palier's energy split over its
// machines by their shares, with the row's series and type and its second label as id1.
void CalcularCVterFila(const FilaGenMWh& fila);

}  // namespace vorda
