// State records that the weekly dispatch carries from one step of a week to the next.
//
// For now only the solver's level lives here; the unit records of the week join it later.
#pragma once

#include <cstdint>

namespace vorda {

// Solve level and abort state of the linear-programming solver ORIMAL. The caller sets it before
// each solve attempt (0, then one more per retry); the solver picks its tolerances from it, raises
// it by 1 when it gives up on precision and sets it to 99 when it finds the basis invalid. Above 10
// every solver routine returns at once and the solve writes no result.
struct EstadoOrimal {
  int32_t EstadoOrimal;
};
inline EstadoOrimal estadoOrimal{};

}  // namespace vorda
