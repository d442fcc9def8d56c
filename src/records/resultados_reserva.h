// The results of the reserve passes of the current series: what the peak-power pass and the
// energy pass dispatched each week, and the weeks whose pass failed. Cleared at each series start;
// each pass writes only the cells of the current week.
//
// Indices in storage order, the first varying fastest: w the week, t the palier type (the index of
// its type code), zt a reserve zone, b the load block, g a fuel group.
#pragma once

#include <cstdint>

#include "base/arreglo.h"

namespace vorda {

inline constexpr int32_t kZonasReserva = 25;
inline constexpr int32_t kTiposReserva = 5;
inline constexpr int32_t kGruposReserva = 70;
inline constexpr int32_t kBloquesReserva = 5;

struct ResultadosReserva {
  // (w, t, zt): net power in load block 1 of the machines (thermal and parks) of the type in the
  // zone in the peak-power pass, GW; the same quantity as PotenciaTipoZona of the week's dispatch.
  Arreglo<float, 1, 52, 1, kTiposReserva, 1, kZonasReserva> PotenciaTermicaReservaPico;
  // (w, zt, b): net power of the zone's hydro plants in the peak-power pass, GW (pumping negative).
  Arreglo<float, 1, 52, 1, kZonasReserva, 1, kBloquesReserva> PotenciaHidroReservaPico;
  // (w, zt, g): energy of the zone's thermal pairs of the fuel group that the energy pass gave
  // beyond the week's dispatch, GWh: the extraction starts it at minus the dispatch's energy.
  Arreglo<float, 1, 52, 1, kZonasReserva, 1, kGruposReserva> ConsumoReservaEnergia;
  Arreglo<int32_t, 1, 52> SemanaFallidaReservaPico;     // 1: the week's peak-power pass failed
  Arreglo<int32_t, 1, 52> SemanaFallidaReservaEnergia;  // 1: the week's energy pass failed
};
extern ResultadosReserva resultadosReserva;

}  // namespace vorda
