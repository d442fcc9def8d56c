// The regional weekly values of "fdmimp", rebuilt from the whole file every year.
#pragma once

#include <cstdint>

#include "base/arreglo.h"

namespace vorda {

inline constexpr int kAniosFdmimp = 15;  // the study years JANDEB .. JANDEB + 14
inline constexpr int kSemanasFdmimp = 52;
inline constexpr int kMaxRegionesFdmimp = 30;

// The weekly values of "fdmimp" per demand region, x 0.001.
struct TablaFdmimp {
  Arreglo<float, 1, kSemanasFdmimp, 1, kMaxRegionesFdmimp> ValorSemana;  // (w, r), current year
  // (t, w, r): every study year, t = year - JANDEB + 1.
  Arreglo<float, 1, kAniosFdmimp, 1, kSemanasFdmimp, 1, kMaxRegionesFdmimp> ValorAnual;
  Arreglo<int32_t, 1, kMaxRegionesFdmimp> PrimeraLinea;  // 1 once a line of the region applied
};
extern TablaFdmimp tablaFdmimp;

}  // namespace vorda
