/*
 * Defines the week's shared record and its companion tables, all constant-initialized before any
 * dynamic initializer runs.
 */
#include "records/bloques_semana.h"

namespace vorda {

constinit BloquesSemana bloquesSemana;
constinit IndicadorVolcadoLP indicadorVolcadoLP;
constinit Arreglo<float, 1, kBloquesSemana, 1, kParquesSemana> PotenciaParqueBloque;
constinit Arreglo<float, 1, kUnidadesSemana> DisponibilidadPrevia;

}  // namespace vorda
