// The case codes that occur in the main model's energies ("sctd/internos/sctdGenMWh"), one slice
// of the energy tables each, and the user's monthly factors HRP per study year
// ("sctd/input/sctdHRP"), which price the fixed costs and are written back as "HRP" rows.
#pragma once

#include <cstdint>

#include "base/arreglo.h"
#include "base/texto.h"

namespace vorda {

// 25 slots filled from the first, in the order the codes first come; a free slot holds "---".
struct ListaCasos {
  ArregloDinamico<Texto<3>, 1> Casos;
  int32_t Cantidad = 0;
  int32_t Capacidad = 0;
};
extern ListaCasos listaCasos;

inline constexpr int32_t kCapacidadListaCasos = 25;

void IniciarListaCasos();
// A code already held, or one past the 25 slots, is not added.
void AgregarCaso(const Texto<3>& codigo);
// The slot of the code among the codes held; -1 when it is not there.
int32_t IndiceCaso(const Texto<3>& codigo);
void LiberarListaCasos();

// HRP(year index, month) of the hand-over module from "sctd/input/sctdHRP"; a year that is not a
// study year is passed over, a later record of a year replaces an earlier one. Status 0, or 1
// when the file cannot be opened or a record read.
int32_t LeerSctdHRP();
// One "HRP" row (case and series 0) per year of "gvorda"'s range, through the result units.
void EscribirFilasHRP();

}  // namespace vorda
