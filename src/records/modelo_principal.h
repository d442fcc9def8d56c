// What the main model keeps for the weekly steps of a study year: the yearly copies of the
// imposed power and the usage factor, the thermal risk table of "ftriesgo", the unit of the year
// log and the chronicles of the current series.
#pragma once

#include <cstdint>

#include "base/arreglo.h"

namespace vorda {

inline constexpr int32_t kRanurasCopiaAnual = 200;  // unit slots: paliers, then parks
inline constexpr int32_t kRegionesRiesgo = 30;
inline constexpr int32_t kTiposRiesgo = 5;

// PTHIMP of the paliers as the year was loaded; the weekly preparation restores PTHIMP from it.
extern Arreglo<float, 1, kRanurasCopiaAnual> CopiaAnualPTHIMP;
// XHEUSO of the paliers and parks as the year's inputs left it; the main model puts it back
// before every weekly preparation, which lowers it for the gas-restricted paliers.
extern Arreglo<float, 1, kRanurasCopiaAnual> CopiaAnualXHEUSO;

// (region, palier type): the temperature thresholds (degrees, read as integers) and the share of
// the availability lost above the upper and below the lower one. A threshold of -1.0, as every
// cell holds until a record sets it, means no risk.
struct RiesgoTermico {
  Arreglo<float, 1, kRegionesRiesgo, 1, kTiposRiesgo> UmbralSuperior;
  Arreglo<float, 1, kRegionesRiesgo, 1, kTiposRiesgo> FraccionSuperior;
  Arreglo<float, 1, kRegionesRiesgo, 1, kTiposRiesgo> UmbralInferior;
  Arreglo<float, 1, kRegionesRiesgo, 1, kTiposRiesgo> FraccionInferior;

  static constexpr RiesgoTermico Inicial() {
    RiesgoTermico r;
    for (auto* t : {&r.UmbralSuperior, &r.FraccionSuperior, &r.UmbralInferior, &r.FraccionInferior})
      for (float& x : t->d) x = -1.0f;
    return r;
  }
};
extern RiesgoTermico riesgoTermico;

// The file unit of the main model's log of the current study year ("logs/VO_C<id>.log"); the
// weekly steps only write to it.
extern int32_t UnidadLogAnual;

// The chronicles of the current series, set by the main model at the start of each series from
// the series tables of the run parameters (as rotated from the second year on).
struct CronicasActuales {
  int32_t JZZDM = 0;  // demand
  int32_t JZZTH = 0;  // thermal availability
  int32_t JZZCN = 0;  // fuel with stock
  int32_t JZZGA = 0;  // gas
  int32_t JZZHY = 0;  // hydro (available turbines)
  int32_t JZZCX = 0;  // interconnections
  int32_t JZZVI = 0;  // wind
  // The inflow chronicle: ((JZZAP(series) - 1) mod NZH) + 1.
  int32_t CronicaAporte = 0;
  int32_t JZKENT = 0;  // copy of the run parameter: the slot of the capacity tables
};
extern CronicasActuales cronicasActuales;

}  // namespace vorda
