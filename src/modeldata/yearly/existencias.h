// The lake volumes and fuel stocks that start each study year: in the first year from the stock
// files "vsl" and "scn" or from the run parameters, in later years from the end of the year
// before.
#pragma once

#include <cstdint>

namespace vorda {

// Clears the year's trajectories of every storage lake and stocked fuel and sets their start at
// step SemanaInicial - 1 of every series. 0, or 1 when a stock file cannot be opened.
int32_t FijarExistenciasIniciales(int32_t anio);

}  // namespace vorda
