// The backward recursion of one reservoir group: the Bellman values of every state of the group
// at the start of every step of the year, from the last step down to the first.
#pragma once

#include <cstdint>

#include "watervalues/registros_tavir.h"

namespace vorda {

// Sets V(k - 1, s) for k = SemanaFinal down to SemanaInicial and every state s of `grupo`, from
// V(k, ·): per inflow class, the thermal cost of the step's problem of the group's valley plus the
// value of the state it ends in, weighted by the class fractions, then taken relative to the
// group's last state. Leaves SemanaActual one below the first step. Status 0; 1 when a problem
// could not be solved (reported; the recursion stops there).
int32_t CalcularValoresBellman(const TablaEnergiaTramo& EnergiaTramo, const TablaCostoTramo& CostoTramo,
                               const TablaEnergiaValles& EnergiaValles, int32_t grupo);

}  // namespace vorda
