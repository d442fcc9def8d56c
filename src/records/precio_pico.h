// The peak prices of the week that the commitment stages of the weekly dispatch set and the
// result extraction and the traces read.
#pragma once

#include <cstdint>

#include "base/arreglo.h"

namespace vorda {

// Price sets of the peak: A prices the cuplas with their first weekly cost, B with their second.
inline constexpr int32_t kPrecioPicoA = 1;
inline constexpr int32_t kPrecioPicoB = 2;

// The week's minimum peak price of each set, in the units of the program's duals: the dearest
// peak price of the units that ran above their imposed power in the peak block only. Set by the
// last commitment stage; a call that does not reach it leaves the values of an earlier one.
extern Arreglo<float, 1, 2> PMIPIRE;

}  // namespace vorda
