// The weekly thermal series buffer: one record per palier of weekly values and texts, which the
// main model allocates once per run and writes to its yearly totals report after each series.
#pragma once

#include <cstdint>

#include "base/arreglo.h"
#include "base/texto.h"

namespace vorda {

struct SerieTER {
  int32_t NumRegistros = 0;  // n, fixed by IniciarSerieTER
  Texto<3> Caso;             // the case text
  int32_t Anio = 0;          // year of the last record stored
  int32_t Cronica = 0;       // series of the last record stored
  int32_t Unidad = 0;        // file unit of the rows
  ArregloDinamico<float, 2> Valores;       // (week 1..52, record 1..n); -1.0 after allocation
  ArregloDinamico<Texto<8>, 1> Texto1;     // the palier name
  ArregloDinamico<Texto<3>, 1> Texto2;
  ArregloDinamico<Texto<8>, 1> Texto3;
  ArregloDinamico<Texto<8>, 1> Texto4;     // the series label
  ArregloDinamico<Texto<8>, 1> Texto5;     // the unit of measure
  ArregloDinamico<Texto<3>, 1> Texto6;
  ArregloDinamico<int32_t, 1> Entero;
};
extern SerieTER serieTER;

}  // namespace vorda
