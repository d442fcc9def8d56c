/*
 * Defines the one shared reserve-results record, constant-initialised before any dynamic
 * initialiser runs.
 */
#include "records/resultados_reserva.h"

namespace vorda {

constinit ResultadosReserva resultadosReserva;

}  // namespace vorda
