// The weekly results of the series being simulated, which the result extraction fills after the
// normal solve of each week and the next week's steps and the series reports read.
#pragma once

#include <cstdint>

#include "base/arreglo.h"

namespace vorda {

inline constexpr int32_t kCentralesResultado = 36;
inline constexpr int32_t kZonasReservaResultado = 25;

struct ResultadosCronica {
  // (week, block 0..5, reserve zone): deficit power of the zone, GW; block 0 the sum of the
  // blocks. Zone 0 stands for a sub-system without reserve zone and is never filled.
  Arreglo<float, 1, 52, 0, 5, 0, kZonasReservaResultado> PotenciaDeficit;
  // Water released by each hydro plant in the current week (turbined and spilled), hm3; the
  // next week's preparation takes it as the plant's previous outflow.
  Arreglo<float, 1, kCentralesResultado> ErogadoPlanta;
};
extern ResultadosCronica resultadosCronica;

}  // namespace vorda
