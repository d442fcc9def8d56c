// The value iterations of a study year: the inflow classes, the end-of-year values taken from the
// following year's values, and the alternation of the evaluation pass with the recursion of each
// reservoir group.
#pragma once

#include <cstdint>

#include "watervalues/registros_tavir.h"

namespace vorda {

// CronicasPorClase: each class but the last takes its fraction of the NZH inflow chronicles,
// truncated and at least 1; the last what is left. A last class left with less than 1 is
// reported and keeps that count.
void CalcularCronicasPorClase();

// V(NTE, s) of every state s of group g from the start-of-year values V(0, ·) of the
// following-year groups 11..10 + gruposSiguientes: per following group, the state whose
// reservoirs take the coordinates of g's reservoirs of the same code (others 0, each held at its
// reservoir's top grid point), summed over the groups.
void FijarValoresFinAnio(int32_t grupo, int32_t gruposSiguientes);

// The year's values: steps 1..NTE cleared, then NK iterations over the groups of the evaluation
// pass (its energies blended 0.92 / 0.08 with the previous pass's from the second iteration on)
// and the recursion, which in the last study year runs NIT + 1 times, each pass after the first
// ending on the start-of-year values of the one before. Status 0; 1 when a pass could not solve
// one of its problems (reported).
int32_t IterarValoresAnio(int32_t anio, const TablaEnergiaTramo& EnergiaTramo, const TablaCostoTramo& CostoTramo,
                          int32_t gruposSiguientes);

}  // namespace vorda
