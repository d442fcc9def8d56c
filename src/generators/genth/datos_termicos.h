// The items of keyword group PGENTH that only the thermal generator keeps.
#pragma once

#include <cstdint>

#include "base/arreglo.h"
#include "base/texto.h"
#include "records/termicos.h"

namespace vorda {

// Items of keyword group PGENTH that live only here (the counts NZO, NTT and NTCM are shared
// counts; ATT, TVPVAL and JPAM belong to DatosTermicos).
struct ParametrosTermicos {
  int32_t JANDEB = 0;
  int32_t JANFIN = 0;
  int32_t IVERIF = 0;  // 1 echoes the lines of "tergro" and "terpal"
  int32_t JSEM = 0;    // accepted and not used
  Arreglo<int32_t, 1, 12> JSEINI;  // accepted and not used
  // Fuel class codes. Positions 1 to 5 hold "GA", "FO", "DO", "CA", "UR" until a "pgenth" gives
  // others, and keep what a run's "pgenth" gave for later runs; positions 6 to 10 are blank
  // unless given.
  Arreglo<Texto<2>, 1, kMaxClasesCombustible> MICLASE;
  // The class codes above are put in place on the first run: a text cannot be constant-
  // initialised with letters.
  bool clasesIniciales = false;
};
extern ParametrosTermicos parametrosTermicos;

// Puts the fuel classes that the library starts with into MICLASE, once per process.
void IniciarClasesCombustible();

}  // namespace vorda
