// The palier energies of "rpalier" for the current study year, rebuilt every year.
#pragma once

#include <cstdint>

#include "base/arreglo.h"

namespace vorda {

inline constexpr int kMaxBloquesRpalier = 5;
inline constexpr int kMaxPaliersRpalier = 200;
inline constexpr int kSemanasRpalier = 52;

// (b, p, w): the energy of "rpalier" for load block b, thermal palier p and week w of the current
// year, x 0.001; 0 where no line of the year gives one.
struct EnergiasPalierBloque {
  Arreglo<float, 1, kMaxBloquesRpalier, 1, kMaxPaliersRpalier, 1, kSemanasRpalier> EnergiaPalier;
};
extern EnergiasPalierBloque energiasPalierBloque;

}  // namespace vorda
