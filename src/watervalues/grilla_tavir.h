// The state grid of the reservoir groups as the water-value model builds it each year, and the
// copy of the following year's grid through which the end-of-year values are read.
#pragma once

#include <cstdint>

namespace vorda {

// Groups 1..NVO of GrillaEstados from the year's hydro data: one reservoir per lake of the
// group's valley, in the order of the valley's inflow points. Status 0; 1 when a group cannot
// have a grid (more than 3 lakes, more than 1500 states in all, a site whose NSK is outside
// 1..30, a valley without lakes, a volume step not above 0): the condition is reported and
// nothing is stored beyond the tables.
int32_t ConstruirGrillaEstados();

// Copies groups 1..n into slots 11..10 + n, n being the groups of the year loaded before, and
// returns n.
int32_t CopiarGrillaSiguiente();

}  // namespace vorda
