// The line factors of "xlin" for the current study year, rebuilt from the whole file every year.
#pragma once

#include <cstdint>

#include "base/arreglo.h"

namespace vorda {

inline constexpr int kMaxLineasXlin = 25;
inline constexpr int kSemanasXlin = 52;
// Year slots of "xlin": the years JANDEB - 10 .. JANDEB + 20, slot = year - JANDEB.
inline constexpr int kPrimeraRanuraXlin = -10;
inline constexpr int kUltimaRanuraXlin = 20;

// Per line l and week w of the current year: the factors on the line's limit PLIMAX for the flow
// from its origin to its end sub-system (direct) and back (inverse), and the flags with which
// the marginal-cost step copies the origin's marginal costs to the end (direct, exactly 1.0) or
// the end's to the origin (inverse).
struct FactoresLineas {
  Arreglo<float, 1, kMaxLineasXlin, 1, kSemanasXlin> FactorLineaDirecto;
  Arreglo<float, 1, kMaxLineasXlin, 1, kSemanasXlin> FactorLineaInverso;
  Arreglo<float, 1, kMaxLineasXlin, 1, kSemanasXlin> AcoplePrecioDirecto;
  Arreglo<float, 1, kMaxLineasXlin, 1, kSemanasXlin> AcoplePrecioInverso;
  // The same for every year slot s, as the records left them: (s, w, l).
  Arreglo<float, kPrimeraRanuraXlin, kUltimaRanuraXlin, 1, kSemanasXlin, 1, kMaxLineasXlin> FactorDirectoAnual;
  Arreglo<float, kPrimeraRanuraXlin, kUltimaRanuraXlin, 1, kSemanasXlin, 1, kMaxLineasXlin> FactorInversoAnual;
  Arreglo<int32_t, kPrimeraRanuraXlin, kUltimaRanuraXlin, 1, kSemanasXlin, 1, kMaxLineasXlin> AcopleDirectoAnual;
  Arreglo<int32_t, kPrimeraRanuraXlin, kUltimaRanuraXlin, 1, kSemanasXlin, 1, kMaxLineasXlin> AcopleInversoAnual;
};
extern FactoresLineas factoresLineas;

}  // namespace vorda
