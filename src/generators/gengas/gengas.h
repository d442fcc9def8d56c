// The gas generator GENGAS: from the base gas values of each study year, week and gas region it
// builds the weekly gas values of every gas chronicle (copied, or bent by the chronicle's
// temperature deviation through a curve of straight segments and raised to a weekly floor) and
// writes them to "internos\gengas".
#pragma once

#include <cstdint>

#include "records/gas.h"

namespace vorda {

// Program number by address (the drivers pass 1). Status 0; 1 when "pajgas" cannot be opened or
// read or lacks KAJUS, when method 3 finds no "sgaapcoef", or when a file cannot be opened (the
// run log says which).
int32_t GENGAS(int32_t* numero);

}  // namespace vorda

extern "C" __attribute__((visibility("default"))) int32_t GENGAS(int32_t* numero);
