// The over-cost program's hydro machines: the plants of the hydro generator's list
// "sctd/internos/sctdGenDefMaqHid" and the small plants of "hyfic" (copied first to
// "sctd/internos/sctdGenDefMaqHidChicas"), their classifications, their monthly availability
// from "sctd/input/sctdDispMaqHid", and each small plant's weekly share of its fictitious plant
// (the plant whose NEMO is "###" followed by its code).
#pragma once

#include <cstdint>

#include "base/arreglo.h"
#include "base/texto.h"

namespace vorda {

struct MaquinaHid {
  int32_t Indice = 0;
  Texto<9> Clave;  // AHY followed by NEMO
  Texto<3> AHY;
  Texto<6> NEMO;
  bool Ficticia = false;
  // (series 1..NZZ, week 1..52). Type 1: all 1.0; type 2: the small plant's share; a fictitious
  // plant: the sum of its small plants' values.
  ArregloDinamico<float, 2> Proporcion;
  // 0 a fictitious plant, 1 a machine of its own, 2 a small plant with values in "hyfic".
  int32_t TipoProporcion = 0;
};

struct DatosHidSctd {
  ArregloDinamico<MaquinaHid, 1> MaquinasHid;  // 1..NH: the generator's plants, then the small plants
  int32_t NH = 0;
  ArregloDinamico<int32_t, 3> ClasifMaqHid;     // (year index, week, machine), -1 = none
  ArregloDinamico<float, 3> DisponibilidadHid;  // (year index, month, machine), MW
  // The second form of the hyfic pass: (series, machine, week).
  ArregloDinamico<float, 3> SumaHyfic;
  ArregloDinamico<float, 3> ProporcionHyfic;
};
extern DatosHidSctd datosHidSctd;

// Each returns 0, or 1 when a file it needs cannot be opened or a record read, or a table
// cannot be allocated (logged). "hyfic" may be missing: then there are no small plants.
int32_t EscribirDefMaqHidChicas();
int32_t LeerGenDefMaqHid();
int32_t LeerDispMaqHid();
int32_t LeerHyficSctd();
int32_t LeerHyficEnTablas();

// Lookups: the first record that matches, -1 when none.
int32_t BuscarMaqHidPorNemo(const Texto<6>& nemo);
int32_t BuscarMaqHidFicticia(const Texto<3>& codigo);
int32_t BuscarMaqHidPorClave(const Texto<9>& clave);
// A copy of the record with that key (its share table with it); an empty record when none.
MaquinaHid CopiarMaqHidPorClave(const Texto<9>& clave);
// Two different machines of the same plant code.
bool MismaCentralHid(int32_t i, int32_t j);

// Releases the hydro tables.
void LiberarSctd();

}  // namespace vorda
