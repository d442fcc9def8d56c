// The main model: its start-up and the checks of its inputs, the year loop and the run end.
#pragma once

#include <cstdint>

#include "base/arreglo.h"
#include "base/texto.h"

namespace vorda {

// The model's table of its 28 input files, in the order of its failure lines: each entry's label
// (the short name in 12 characters, "-" and the unit in 3) and the status of its open (0: opened
// or never tried; -1: a counted open that failed).
inline constexpr int32_t kEntradasVorda = 28;
struct TablaUnidades {
  Arreglo<Texto<16>, 1, kEntradasVorda> RotuloArchivo;
  Arreglo<int32_t, 1, kEntradasVorda> EstadoApertura;
};
extern TablaUnidades tablaUnidades;

// The entry of "aporte": its failure is reported but does not stop the run.
inline constexpr int32_t kEntradaAporte = 16;

// Fills the labels and clears the statuses.
void IniciarTablaUnidades();
// One failure line per entry whose open failed (run log and console); when a failure other than
// "aporte" was counted, "Fin por error al abrir arch en Vorda" and the error note, and true.
bool VerificarAperturasVorda();

}  // namespace vorda

extern "C" {
// The main model; `numero` is its program number (5). The status counts the errors it met.
__attribute__((visibility("default"))) int32_t VORDA(int32_t* numero);
}
