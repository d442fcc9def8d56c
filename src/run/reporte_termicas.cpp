// The thermal machine, park and machine-fuel tables of the series report.
#include "run/reporte_marco.h"

namespace vorda {

void EscribirTablasTermicas(const MarcoReporte&) {}
void EscribirTablasParques(const MarcoReporte&) {}
void EscribirTablasCuplas(const MarcoReporte&) {}

}  // namespace vorda
