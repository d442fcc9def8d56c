// The main model's year-end listings of the lake volumes and fuel stocks, which also leave the
// codes by which the next year's loader takes each series' end state, and the run-end
// catalogues of the entities of the long-format reports.
#pragma once

#include <cstdint>

#include "base/texto.h"

namespace vorda {

// The lake listing "report/C<id>_LAGOS.txt" (unit 86) and the fuel-stock listing
// "report/C<id>_STOCK.txt" (unit 88) of AnioActual, every series with series 0 first, and the
// listed codes and their counts in the loader's tables, set also when a count is 0 (then that
// listing is not written). Adds to `estado` one for each listing whose writes failed; false when
// a listing could not be opened, which ends the run.
bool EscribirListadosAnio(int32_t& estado);

// The catalogues, each written to a unit its caller opened: a header, then one row per cupla,
// per hydro plant or per line.
void EscribirCatalogosQVTer(int32_t& unidad);
void EscribirCatalogosQVHid(int32_t& unidad);
void EscribirCatalogosQVLin(int32_t& unidad);

// One row of three texts, three integers and two reals, each field followed by ";":
// (A3, I4, I2, A3, I2, A3, F13.3, F13.3).
void EscribirFilaCatalogoQV(int32_t& unidad, const Texto<3>& texto1, int32_t entero1, int32_t entero2,
                            const Texto<3>& texto2, int32_t entero3, const Texto<3>& texto3, float real1,
                            float real2);

// Called at the run end when the year head opened the long-format files in a run without
// sub-case (ArchivosQVAbiertos): "report/QVterAux.csv" (unit 195),
// "report/QVhidAux.csv" (196) and "report/QVLinAux.csv" (166), each opened, written and closed
// in turn. The status to add: one for a catalogue that could not be opened (the rest are then
// not written) or whose writes failed.
int32_t EscribirCatalogosFinCorrida();

}  // namespace vorda
