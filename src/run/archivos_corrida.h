// The files the main model writes once per call: the over-cost program's energy file and run
// summary, the per-case weekly files and the series weights of the weights-only sub-case.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/archivos.h"

namespace vorda {

// Every unit a call of the main model opened, so that each of its returns closes them all: a
// second call in the same process then starts clean, and a unit that failed a write is seen at
// its close.
struct UnidadesAbiertas {
  std::vector<int32_t> unidades;
  void Agregar(int32_t u) {
    if (u <= 0) return;
    for (int32_t v : unidades)
      if (v == u) return;
    unidades.push_back(u);
  }
  // The status after the closes: one more for each unit whose writes failed (each close logs
  // its own failure and the error note).
  int32_t CerrarTodas(int32_t estado) {
    for (int32_t u : unidades)
      if (CerrarSalida(u) != 0) ++estado;
    unidades.clear();
    return estado;
  }
};

// An output of the model opened by name on its fixed unit (status "unknown" unless another is
// given): 0, or the open's status after "Error abriendo archivo: " and the name in the run log and
// the error note. An output the model cannot write would lose its rows unseen, so the caller ends
// the run.
int32_t AbrirSalida(int32_t unidad, std::string_view nombre, std::string_view estado = "unknown");
// The week columns of a header: the prefix and the week in two digits, each followed by ";".
// The loop runs on the shared week index, which it leaves at 53.
void AgregarSemanas(std::string& linea, std::string_view prefijo);
// The header of the weekly rows with months: nine fields up to "RCAL", "SE01" .. "SE52", the
// twelve months and "TOT", each followed by ";" (74 fields).
std::string CabeceraSemanasMeses();

// Each opens its file by name (status "unknown") on its unit of UnidadesReporte and writes what
// the start-up gives it; 0, or the open's status after "Error abriendo archivo: " and the name in
// the run log and the error note. The caller closes the files it keeps open.
int32_t AbrirEnergiasSctd();                 // header of "sctd/internos/sctdGenMWh", left open
int32_t EscribirPesosSeries();               // C<case>_FZZ.csv, closed and checked here
int32_t AbrirArchivosPorCaso();              // headers of _VORD.csv and _APO.csv, left open
int32_t EscribirGvorda();                    // "gvorda", closed and checked here
// The two initial-state files of the first year, "report/sini.csv" then report/C<case>_sini.csv,
// each closed and checked before the next.
int32_t EscribirSini();
// The run end of the per-case files: _VORD.csv and _APO.csv closed and checked, then
// report/C<case>_RCAL.csv on the unit of _VORD.csv with the code of each sub-system of the last
// year, closed and checked. The number of failed opens and closes (each logged, with the error
// note).
int32_t CerrarArchivosPorCaso();

}  // namespace vorda
