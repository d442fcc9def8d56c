// The files the main model writes once per call: the over-cost program's energy file and run
// summary, the per-case weekly files and the series weights of the weights-only sub-case.
#pragma once

#include <cstdint>

namespace vorda {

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

}  // namespace vorda
