// The over-cost program's wind and solar machines: the parks of the wind and solar generator's
// list "sctd/internos/sctdGenDefMaqRen", their classifications and their monthly availability
// per study year from "sctd/input/sctdDispMaqRen".
#pragma once

#include <cstdint>

#include "base/arreglo.h"
#include "base/texto.h"

namespace vorda {

struct MaquinaRen {
  int32_t Indice = 0;
  Texto<3> TIRNVBL;  // "EOL" or "SOL"
  Texto<8> AEO;
  ArregloDinamico<float, 2> Disponibilidad;  // (year index, month), MW
};

struct DatosRenSctd {
  ArregloDinamico<MaquinaRen, 1> MaquinasRen;
  int32_t NR = 0;
  ArregloDinamico<int32_t, 3> ClasifMaqRen;  // (year index, week, machine), -1 = none
  ArregloDinamico<float, 3> FijosMesRen;     // (year index, month, machine), $
};
extern DatosRenSctd datosRenSctd;

// Each returns 0, or 1 when a file it needs cannot be opened or a record read, or a table
// cannot be allocated (logged).
int32_t LeerGenDefMaqRen();
int32_t LeerDispMaqRen();
// LeerGenDefMaqRen, LeerClasifMaqRen and LeerDispMaqRen, in this order.
int32_t LeerDatosMaqRen();
// The first park of that name, -1 when none.
int32_t BuscarIndiceMaqRen(const Texto<8>& nombre);
void LiberarMaquinasRen();

}  // namespace vorda
