/*
 * Defines the process-wide case selection and report switch, with reports off at start.
 */
#include "records/caso.h"

namespace vorda {

DatosCaso datosCaso;
bool ReportesActivos = false;

}  // namespace vorda
