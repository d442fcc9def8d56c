// The files of a study year of the main model: the year log, the yearly reports under "report"
// and the long-format QV reports, their header lines and conversion rows at the year head, and
// their closing at the year end.
#pragma once

#include <cstdint>
#include <string>

#include "run/archivos_corrida.h"

namespace vorda {

// The series file of the year: one record per simulated series, on a fixed unit outside the
// table of report units.
inline constexpr int32_t kUnidadCronicasAnio = 172;

// Set once the QV files of a year were opened in a run without sub-case: the run end then writes
// the catalogues of their entities. Cleared at the start of each call.
extern bool ArchivosQVAbiertos;

// The year head: IdentificadorCaso of AnioActual; the year log (UnidadLogAnual); with the report
// flag rBH, rIDBH, rSE, rCBT, rPRE, rGWH and rNZZ; rTOT (its unit in UnidadesReporte, handed to
// the TER series); with KQVREPORT above 0 and the report flag the sixteen QV files; then the
// header lines and the conversion rows. Every unit it opens goes into `abiertas`. 0, or 1 after a
// failed open (the open's log line and the error note are written): the run ends.
int32_t AbrirArchivosAnio(UnidadesAbiertas& abiertas);

// The year end, in two steps around the year's listings: rNZZ right after the series loop; then
// rSE, rBH, rCBT, rGWH and rIDBH, the price report, rTOT and rPRE, and the QV files. Each returns
// the number of files whose writes failed (each logged with the error note).
int32_t CerrarCronicasAnio();
int32_t CerrarArchivosAnio();

// The characters of the year's identifier that its file names carry: case and year, or with a
// sub-case all twelve.
std::string IdentificadorArchivos();

}  // namespace vorda
