// The working records of the water-value model: the weekly thermal cost curve, the energies of
// the valleys from the evaluation pass, the inflow classes, and the index maps of the last weekly
// problem of the reservoir groups loaded into the solver.
#pragma once

#include <cstdint>

#include "base/arreglo.h"
#include "records/corrida.h"

namespace vorda {

inline constexpr int32_t kSemanasTavir = 52;
inline constexpr int32_t kVallesTavir = 36;
inline constexpr int32_t kCronicasTavir = 100;
inline constexpr int32_t kPuntosTavir = 36;    // inflow points and plants
inline constexpr int32_t kLagosTavir = 10;     // storage lakes
inline constexpr int32_t kArcosLagoTavir = 30; // storage arcs of a lake (grid intervals)

// Energy of one thermal tranche of week k, and the unit cost of each tranche (k, i), tranche 1
// the base of the load curve.
using TablaEnergiaTramo = Arreglo<float, 1, kSemanasTavir>;
using TablaCostoTramo = Arreglo<float, 1, kSemanasTavir, 1, kTramosTermicos>;
struct CurvaCostoTermico {
  TablaEnergiaTramo EnergiaTramo;
  TablaCostoTramo CostoTramo;
};
extern CurvaCostoTermico curvaCostoTermico;

// (k, v, z): the energy of valley v in step k of inflow chronicle z.
using TablaEnergiaValles = Arreglo<float, 1, kSemanasTavir, 1, kVallesTavir, 1, kCronicasTavir>;
extern TablaEnergiaValles EnergiaValles;
// The copy taken before each evaluation pass, for the blend of the second iteration.
extern TablaEnergiaValles EnergiaVallesPrevia;

// Chronicles dealt to each inflow class; the last class takes what the others leave, which can
// be nothing or less.
extern Arreglo<int32_t, 1, kMaxClasesAporte> CronicasPorClase;

// The inflow classes of one step of the Bellman recursion: per class the energy left for the
// group's valley and the thermal tranches once the other valleys have produced, and the class's
// incremental inflow at each inflow point (hm3 per hour).
struct ClasesAporte {
  Arreglo<float, 1, kMaxClasesAporte> DemandaRestante;
  Arreglo<float, 1, kPuntosTavir, 1, kMaxClasesAporte> AporteClase;  // (point, class)
};
extern ClasesAporte clasesAporte;

// Where the last loading put each element of the hydro system, for reading the solution back.
// Arc and vertex numbers count from 1 across all blocks; 0 means none.
struct IndicesProblemaValles {
  Arreglo<int32_t, 1, kPuntosTavir> Vertice;        // per inflow point
  Arreglo<int32_t, 1, kPuntosTavir> ArcoMinimo;     // per plant: its minimum-flow arc
  Arreglo<int32_t, 1, kPuntosTavir> ArcoPrincipal;  // per plant: its flow above the minimum
  Arreglo<int32_t, 1, kPuntosTavir> ArcoVertido;    // per plant: its spill
  Arreglo<int32_t, 1, kLagosTavir> NumArcosLago;    // per lake: how many storage arcs it has
  // (m, l): storage arc m of lake l, in grid-interval order.
  Arreglo<int32_t, 1, kArcosLagoTavir, 1, kLagosTavir> ArcoLago;
};
extern IndicesProblemaValles indicesProblemaValles;

}  // namespace vorda
