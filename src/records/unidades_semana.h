// The state of the generating units from one step of a week to the next: the power each unit can
// give in the week, what the commitment stages keep of the last solve, and the weekly power and
// energy factors of the paliers that follow the gas supply.
//
// A unit slot u is a thermal palier (1..NTH) or a park appended after them (NTH + 1 ..); the
// imposed power PTHIMP of every slot is DatosTermicos' own, changed in place week by week.
// Powers are in GW (MW x 0.001), like the power fields of the thermal data.
#pragma once

#include <cstdint>

#include "base/arreglo.h"

namespace vorda {

inline constexpr int32_t kRanurasUnidad = 200;
inline constexpr int32_t kCombustiblesCobertura = 70;
inline constexpr int32_t kSemanasRestriccion = 52;
// Kinds of RestriccionesMaquina.
inline constexpr int32_t kFactorPotencia = 1;  // share of the available power that follows the gas
inline constexpr int32_t kFactorEnergia = 2;   // share of XHEUSO that follows the gas

struct EstadoUnidadesSemana {
  // What the unit can give in the week after availability, temperature, risk and gas; for a park
  // its largest block power of the week. 0: the unit is out of the week's dispatch.
  Arreglo<float, 1, kRanurasUnidad> PotenciaDisponible;
};
extern EstadoUnidadesSemana estadoUnidadesSemana;

// Used only inside one dispatch call.
struct CoberturaReserva {
  // Fuel still available after the latest solve, in the units of the program's fuel arcs.
  Arreglo<float, 1, kCombustiblesCobertura> StockCoberturaCombustible;
  // Power the commitment stages require of the unit if it is committed.
  Arreglo<float, 1, kRanurasUnidad> RequerimientoUnidad;
};
extern CoberturaReserva coberturaReserva;

// (unit slot, kind, week): the power factor (kind 1) and energy factor (kind 2) of each thermal
// palier per week, rebuilt every study year from "ccrestri"; 0 leaves the unit untouched.
extern Arreglo<float, 1, kRanurasUnidad, 1, 2, 1, kSemanasRestriccion> RestriccionesMaquina;

}  // namespace vorda
