// The over-cost program ("Programa de Sobrecostos Transitorios de Despacho"): after the
// generators and a run of the main model of the same case, from what they left under "sctd" and
// in "gvorda", the user's inputs under "sctd/input" and "hyfic", it writes per machine, year and
// month the available power, fixed costs, variable costs and remunerations per MWh to
// sctd/output/C<case>_sctdRes.csv. It is no exported entry: the host links it and calls it.
#pragma once

#include <cstdint>

#include "base/texto.h"

namespace vorda {

// The result files: "sctdRes.csv" first, the header-only "sctdResV.csv" second.
struct ResultadosSctd {
  int32_t UnidadRes = -1;
  int32_t UnidadResV = -1;
  Texto<40> Nombre;
};
extern ResultadosSctd resultadosSctd;

// The run; status 0, or 1 when a required input is missing or cannot be read, "gvorda" does not
// fit the hand-over, a table cannot be allocated or a result cannot be written (the over-cost
// log says which; without a log, standard output). Every unit it opened is closed and every
// table released before it returns, so a second run in the process starts clean.
int32_t EjecutarSctd();

// sctd/output/C<case>_sctdRes.csv and "sctd/output/sctdResV.csv", each with its header; status
// 0, or 1 when one cannot be opened (logged).
int32_t AbrirResultadosSctd();
// Closes both; status 0, or 1 when a write or a close failed (logged).
int32_t CerrarResultadosSctd();

// The thermal machine list and the thermal energy tables.
void LiberarTablasTer();
// The classification table, LiberarTablasTer, then the hydro tables (LiberarSctd).
void LiberarMemoriaSctd();

// The program's console banners.
void MostrarPortadaSctd();
void MostrarFinSctd();

}  // namespace vorda
