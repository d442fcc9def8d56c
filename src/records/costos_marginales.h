// The prices of the weekly dispatch: per load block, sub-system, week and series the marginal
// cost of operation and the three area prices, and per week and hydro plant the water value.
// The marginal-cost step writes the cells of the current week and series only; the main model
// clears the prices at each year start and the water values at each series start; the series and
// price reports read them.
//
// Indices in storage order, the first varying fastest: b the load block, z the sub-system, w the
// week, s the series (0 the weighted mean of the reports, never written by the weekly step), p
// the hydro plant.
#pragma once

#include <cstdint>

#include "base/arreglo.h"

namespace vorda {

inline constexpr int32_t kBloquesPrecio = 5;
inline constexpr int32_t kSubsistemasPrecio = 25;
inline constexpr int32_t kSemanasPrecio = 52;
inline constexpr int32_t kSeriesPrecio = 100;
inline constexpr int32_t kCentralesPrecio = 36;

struct CostosMarginales {
  // (b, z, w, s): 1000 x the cost of the marginal cupla of the sub-system's price area, $/MWh;
  // -1000 when the area has none.
  Arreglo<float, 1, kBloquesPrecio, 1, kSubsistemasPrecio, 1, kSemanasPrecio, 0, kSeriesPrecio> CostoMarginalOperacion;
  // (w, b, s, z): the area's balance price after the peak-price rule, the block ordering and the
  // line coupling, then bounded by PrecioPN; k$/MWh.
  Arreglo<float, 1, kSemanasPrecio, 1, kBloquesPrecio, 0, kSeriesPrecio, 1, kSubsistemasPrecio> PrecioPG;
  // (w, b, s, z): the same price capped by KLIM, $/MWh, and bounded by PrecioPN.
  Arreglo<float, 1, kSemanasPrecio, 1, kBloquesPrecio, 0, kSeriesPrecio, 1, kSubsistemasPrecio> PrecioPGLIM;
  // (w, b, s, z): the dearest second cost of the area's producing cuplas, k$/MWh.
  Arreglo<float, 1, kSemanasPrecio, 1, kBloquesPrecio, 0, kSeriesPrecio, 1, kSubsistemasPrecio> PrecioPB;
  // (w, p): the value of the water of the plant's reservoir at its stored volume, per unit of the
  // plant's energy (the reports show it times 1000 as $/MWh).
  Arreglo<float, 1, kSemanasPrecio, 1, kCentralesPrecio> ValorAguaCentral;
};
extern CostosMarginales costosMarginales;

}  // namespace vorda
