// The over-cost program's thermal machine list "sctd/internos/sctdGenDefMaqTer": per line of the
// thermal generator's file a machine, one of its fuels and the classification column that prices
// the machine burning that fuel, tied to the machine's position in the hand-over.
#pragma once

#include <cstdint>

#include "base/arreglo.h"
#include "base/texto.h"

namespace vorda {

struct MaquinaTer {
  // Position among the hand-over's machines, -1 when none has the line's name.
  int32_t IndiceMaquina = -1;
  Texto<3> Combustible;
  Texto<4> ColumnaCV;
};

// One record per line of the file, in file order.
struct DatosTerSctd {
  ArregloDinamico<MaquinaTer, 1> MaquinasTer;
  int32_t N = 0;
};
extern DatosTerSctd datosTerSctd;

// Status 0, or 1 when the file cannot be opened, a line read or the list allocated (logged).
int32_t LeerGenDefMaqTer();
void LiberarMaquinasTer();

}  // namespace vorda
