// The record of the week being dispatched, which the weekly preparation fills once a week and the
// weekly linear program, the dispatch and the weekly hydro rules read; beside it the small records
// that the preparation fills for the linear program.
#pragma once

#include <cstdint>

#include "base/arreglo.h"

namespace vorda {

// Capacities of the week record.
inline constexpr int32_t kBloquesSemana = 5;             // load blocks of a week
inline constexpr int32_t kZonasSemana = 25;              // zones (sub-systems); zone 0 the total
inline constexpr int32_t kRegionesSemana = 30;           // demand regions
inline constexpr int32_t kSistemasHidroSemana = 36;      // hydro systems and plants
inline constexpr int32_t kEmbalsesSemana = 10;           // storage reservoirs
inline constexpr int32_t kCentralesControladas = 10;     // plants that draw from a reservoir
inline constexpr int32_t kTramosAguaSemana = 30;         // water-value bands of a reservoir
inline constexpr int32_t kCombustiblesSemana = 70;       // fuels
inline constexpr int32_t kUnidadesSemana = 200;          // unit slots: paliers, then parks
inline constexpr int32_t kParquesSemana = 30;            // parks

// The fields keep this order; the water-value model's own fields follow FraccionBloque.
struct BloquesSemana {
  Arreglo<int32_t, 1, kEmbalsesSemana> NumTramosAgua;                        // bands per reservoir
  Arreglo<float, 1, kTramosAguaSemana, 1, kEmbalsesSemana> AnchoTramoAgua;  // (band, reservoir), hm3
  Arreglo<float, 1, kTramosAguaSemana, 1, kEmbalsesSemana> ValorTramoAgua;  // (band, reservoir)
  Arreglo<float, 1, kCombustiblesSemana> EnergiaCombustible;  // energy each fuel can supply
  Arreglo<float, 1, kSistemasHidroSemana> AguaSemana;         // water of each hydro system, hm3
  Arreglo<float, 1, kCentralesControladas> CaudalMinimoSemana;  // hm3 per hour
  // hm3 per hour; 3600 or more means no maximum.
  Arreglo<float, 1, kCentralesControladas> CaudalMaximoSemana;
  // (block, zone): zone 0 holds the sum of the zones.
  Arreglo<float, 1, kBloquesSemana, 0, kZonasSemana> DemandaZona;
  Arreglo<float, 1, kSistemasHidroSemana> AporteIncremental;   // hm3 per hour
  Arreglo<float, 1, kSistemasHidroSemana> CaudalMaximoCentral;  // largest turbined flow, hm3 per hour
  Arreglo<float, 1, kBloquesSemana, 1, kRegionesSemana> RequerimientoRegional;  // (block, region)
  int32_t NumZonas = 0;    // NSS of the week
  int32_t NumLineas = 0;   // NLI of the week
  int32_t NumBloques = 0;  // NPO of the week
  Arreglo<int32_t, 1, kBloquesSemana> HorasBloque;
  Arreglo<float, 1, kBloquesSemana> FraccionBloque;  // hours of the block / hours per step
  // The water-value model's: the smallest turbined flow of each hydro plant, hm3 per hour.
  Arreglo<float, 1, kSistemasHidroSemana> CaudalMinimoCentral;
};
extern BloquesSemana bloquesSemana;

// The LP dump flag of the week and the outflow-limit kinds of the controlled plants: 0 none,
// 1 the minimum active, 2 the maximum active, 3 both.
struct IndicadorVolcadoLP {
  int16_t IndicadorVolcadoLP = 0;
  Arreglo<int16_t, 1, kCentralesControladas> TipoLimiteCaudal;
};
extern IndicadorVolcadoLP indicadorVolcadoLP;

// (block, park): the power of each park in each load block of the week, GW.
extern Arreglo<float, 1, kBloquesSemana, 1, kParquesSemana> PotenciaParqueBloque;

// The available power of each unit slot after the temperature derating and the risk factor of
// the week, before the gas restriction, GW.
extern Arreglo<float, 1, kUnidadesSemana> DisponibilidadPrevia;

}  // namespace vorda
