// The water-value table of the storage reservoirs for the current study year, loaded from
// "vagua" by the main model each year; the weekly preparation of the dispatch turns it into the
// week's water-value bands.
//
// A reservoir is its position j (1..NSL) among the storage reservoirs of the hydro data. Its
// bands stack from an empty reservoir up: band 1 at the bottom, band k on top of band k - 1.
// For the pair CHO/PIE the values also depend on the band c ("curve") of the partner
// reservoir's water; an ordinary reservoir has one curve.
//
// The tables survive from one year to the next: a reservoir that no block covers in a year
// keeps what the last year that loaded it left.
#pragma once

#include <cstdint>

#include "base/arreglo.h"
#include "base/texto.h"

namespace vorda {

inline constexpr int kMaxEmbalsesAgua = 10;   // storage reservoirs
inline constexpr int kMaxCentralesAgua = 36;  // hydro plants
inline constexpr int kMaxSitiosAgua = 36;     // hydro sites
inline constexpr int kSemanasAgua = 52;
inline constexpr int kMaxTramosAgua = 30;     // bands of a reservoir, and curves of its partner

struct ValoresAgua {
  // (j, w): number of bands, 1..30, and number of partner bands (1 for an ordinary reservoir).
  Arreglo<int32_t, 1, kMaxEmbalsesAgua, 1, kSemanasAgua> NumTramos;
  Arreglo<int32_t, 1, kMaxEmbalsesAgua, 1, kSemanasAgua> NumCurvas;
  // (j, w, k): width of band k, hm3, and of the partner reservoir's band k (CHO and PIE only).
  Arreglo<float, 1, kMaxEmbalsesAgua, 1, kSemanasAgua, 1, kMaxTramosAgua> AnchoTramo;
  Arreglo<float, 1, kMaxEmbalsesAgua, 1, kSemanasAgua, 1, kMaxTramosAgua> AnchoTramoPareja;
  // (j, w, c, k): value of band k while the partner's water lies in its band c (c = 1 for an
  // ordinary reservoir).
  Arreglo<float, 1, kMaxEmbalsesAgua, 1, kSemanasAgua, 1, kMaxTramosAgua, 1, kMaxTramosAgua> ValorTramo;
  // Value kind of the last block that applied to the reservoir: 1 turns the values from energy
  // into water with the plant's production coefficient of each band.
  Arreglo<int16_t, 1, kMaxEmbalsesAgua> TipoValor;
  // (p, k): production coefficient of plant p at the middle of band k; only blocks of value
  // kind 1 write it.
  Arreglo<float, 1, kMaxCentralesAgua, 1, kMaxTramosAgua> CoeficienteTramo;
  // The valued-reservoir list of the hydro data as it stood when the year was loaded; the main
  // model puts it back in the weeks in which it does not value the grid reservoirs.
  Arreglo<Texto<3>, 1, kMaxSitiosAgua> ReferenciaSitioAnual;
};
extern ValoresAgua valoresAgua;

}  // namespace vorda
