/*
 * Gives the weekly unit state static storage, so values persist between calls.
 */
#include "records/unidades_semana.h"

namespace vorda {

constinit EstadoUnidadesSemana estadoUnidadesSemana;
constinit CoberturaReserva coberturaReserva;
constinit Arreglo<float, 1, kRanurasUnidad, 1, 2, 1, kSemanasRestriccion> RestriccionesMaquina;

}  // namespace vorda
