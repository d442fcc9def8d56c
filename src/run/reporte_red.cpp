// The exchange, deficit, network, demand and price tables of the series report.
#include "run/reporte_marco.h"

namespace vorda {

void EscribirTablasIntercambio(const MarcoReporte&) {}
void EscribirTablasDeficitTS(const MarcoReporte&) {}
void EscribirTablasDeficit(const MarcoReporte&) {}
void EscribirTablasLineas(const MarcoReporte&) {}
void EscribirTablasPerdidas(const MarcoReporte&) {}
void EscribirTablasDemanda(const MarcoReporte&) {}
void EscribirTablasPrecios(const MarcoReporte&) {}

}  // namespace vorda
