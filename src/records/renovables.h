// The wind and solar record that GENEO fills and "internos\geneo" carries.
#pragma once

#include <cstdint>

#include "base/arreglo.h"
#include "base/texto.h"

namespace vorda {

// Capacities of the park tables.
inline constexpr int32_t kEoParques = 30;  // NEO
inline constexpr int32_t kEoSeries = 100;  // NZV
inline constexpr int32_t kEoSemanas = 52;  // NTEEO
inline constexpr int32_t kEoBloques = 5;   // load blocks of the energy table
inline constexpr int32_t kEoAnios = 15;    // study years (year slots of the curves)
inline constexpr int32_t kEoCurvas = 10;   // curves per park
inline constexpr int32_t kEoPuntos = 40;   // points per curve

// One process-wide instance, zero when the library is loaded. The models' yearly loader reads
// each year's block of "internos\geneo" back into it.
struct DatosRenovables {
  int32_t PrimerAnio = 0;  // JANDEB of PGENEO
  int32_t UltimoAnio = 0;  // JANFIN of PGENEO
  int32_t NTEEO = 0;       // weeks per year, 52
  int32_t NEO = 0;         // parks
  int32_t NZV = 0;         // wind series (NZE of PGENEO)
  // Load blocks of the energy table: GENDM's NPO of the run that wrote the file.
  int32_t NumeroBloques = 0;

  // Park table, in the order of the PARQEO groups of "pgeneo".
  Arreglo<Texto<3>, 1, kEoParques> CodigoParque;  // "E01", "E02", ...
  Arreglo<Texto<8>, 1, kEoParques> AEO;           // name: the key of every park input file
  Arreglo<Texto<3>, 1, kEoParques> ARGEO;         // region
  Arreglo<Texto<3>, 1, kEoParques> TIRNVBL;       // "EOL" wind, "SOL" solar
  Arreglo<int32_t, 1, kEoParques> NAE;            // units
  Arreglo<float, 1, kEoParques> PAE;              // power of one unit, x 0.001
  Arreglo<float, 1, kEoParques> PGEMAX;           // maximum power, x 0.001; not written
  Arreglo<float, 1, kEoParques> KEO;              // GENEO leaves it x 0.001 / FN
  Arreglo<float, 1, kEoParques> KEOG;             // GENEO leaves it x 0.001 / FN
  Arreglo<float, 1, kEoParques> KEOC;
  Arreglo<int32_t, 1, kEoParques> PREQ240;  // truncated to an integer
  Arreglo<float, 1, kEoParques> FN;         // divisor of KEO and KEOG; not written
  Arreglo<float, 1, kEoParques> INCERTI;

  // Mean available power of each park over the hours of each load block, x 0.001
  // (week, block, park, series).
  Arreglo<float, 1, kEoSemanas, 1, kEoBloques, 1, kEoParques, 1, kEoSeries> E;

  // Weekly park tables (park, week), which the models' reader fills after each block with one
  // value per park in all 52 weeks, for the thermal tables that the park takes as a palier and a
  // machine: its KEO for the machine's two cost tables and their model copies, its KEOG for the
  // third plane of the palier's weekly table.
  Arreglo<float, 1, kEoParques, 1, kEoSemanas> XCUP1EO;
  Arreglo<float, 1, kEoParques, 1, kEoSemanas> XCUP2EO;
  Arreglo<float, 1, kEoParques, 1, kEoSemanas> XCUP1MEO;
  Arreglo<float, 1, kEoParques, 1, kEoSemanas> XCUP2MEO;
  Arreglo<float, 1, kEoParques, 1, kEoSemanas> XPALEO;
};
extern DatosRenovables datosRenovables;

}  // namespace vorda
