// Remunerations per MWh of the over-cost program, and the class-month fractions of a park: the
// part of each month that the park spends in each classification.
#pragma once

#include <cstdint>

#include "base/arreglo.h"

namespace vorda {

// fraccion(k, month), k = 1..the classifications of the table: the month's weight of the weeks
// in which the park (its position in MaquinasRen) has classification k in that study year, over
// the month's whole weight (0 for a month without weight). False when the table cannot be
// allocated.
bool CalcularFraccionMensualClases(ArregloDinamico<float, 2>& fraccion, int32_t anio, int32_t indiceAnio,
                                   int32_t parque);

}  // namespace vorda
