// The energies that a simulated series dispatched, handed to the over-cost program: one weekly
// row in MWh per thermal palier, park, palier-fuel pair and hydro plant in
// "sctd/internos/sctdGenMWh" (report flag only), and one row per thermal pair in the year's
// totals file (always).
#pragma once

#include <cstdint>

namespace vorda {

// Called after the series report of each series; `anio` is written in every row.
void EscribirGenMWh(int32_t anio);

}  // namespace vorda
