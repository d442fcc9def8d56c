// The water-value file "cvb": one block per study year, in which the water-value model hands the
// state grid of its reservoir groups and their Bellman values to the main model.
//
// A block is ten records, each beginning on a new line: the block's year, the first and last
// study year of the run and the first and last step of the values; the number of groups; per
// group its reservoirs; the reservoirs' codes (20 of 3 characters to a line); their grid
// intervals; their volume steps; per group its states; the offsets of groups 0..n; the
// reservoirs' weights in the state number; and the values of every state, step after step.
// All but the codes are free-form records, which may run over several lines.
#pragma once

#include <cstdint>

namespace vorda {

// Writes the block of `anio` from GrillaEstados (groups 1..grupos) and ValoresBellman (steps
// pasoInicial..pasoFinal, states 1..DesplazamientoGrupo(grupos)) to `unidad`. A negative count
// writes no value, and nothing is read beyond the tables (at most 10 groups of 3 reservoirs,
// 1500 states, steps 0..52). Returns the first write status that is not 0.
int32_t EscribirBloqueCvb(int32_t unidad, int32_t anio, int32_t primerAnio, int32_t ultimoAnio, int32_t pasoInicial,
                          int32_t pasoFinal, int32_t grupos);

}  // namespace vorda
