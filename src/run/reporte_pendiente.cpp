// The fuel energy, reserve, system and hydro families of the series report, still to be written.
#include "run/reporte_marco.h"

namespace vorda {

void EscribirTablasCombustibleReserva(const MarcoReporte&) {}
void EscribirTablasHidro(const MarcoReporte&) {}
void EscribirTablasReservaSistema(const MarcoReporte&) {}

}  // namespace vorda
