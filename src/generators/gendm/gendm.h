// The demand generator GENDM: from the user's demand inputs it builds, for every study year, the
// demand of each region, load block, week and demand series and writes "internos\gendm".
#pragma once

#include <cstdint>

#include "records/demanda.h"

namespace vorda {

// Program number and case number by address; status 0, or -1 when an input is missing or
// cannot be used (the run log says which).
int32_t GENDM(int32_t* numero, int32_t* caso);

}  // namespace vorda

extern "C" __attribute__((visibility("default"))) int32_t GENDM(int32_t* numero, int32_t* caso);
