// The hydro generator GENHY: from the hydro description of "pgenhy", the inflow series and the
// weekly limits and availabilities it builds, for every study year, the plants in service, the
// topology of sites, plant groups, reservoirs and valleys and the available turbines, and writes
// them to "internos\genhy"; it also writes the plant listing "REPORT/DES_HID.CSV", the hydro
// machine list of the over-cost program and, on request, the report of fictitious plants.
#pragma once

#include <cstdint>

#include "records/hidro.h"

namespace vorda {

// Program number by address (the drivers pass 3); status 0, or 1 when an input is missing,
// cannot be read or exceeds its tables, or an output cannot be opened (the run log says which).
int32_t GENHY(int32_t* numero);

}  // namespace vorda

extern "C" __attribute__((visibility("default"))) int32_t GENHY(int32_t* numero);
