/*
 * Holds the main model's year and series state, constant-initialized so that no other static
 * initializer can see it unset.
 */
#include "records/modelo_principal.h"

namespace vorda {

constinit Arreglo<float, 1, kRanurasCopiaAnual> CopiaAnualPTHIMP;
constinit Arreglo<float, 1, kRanurasCopiaAnual> CopiaAnualXHEUSO;
// Starts at -1.0 because a zeroed threshold would count as a real temperature.
constinit RiesgoTermico riesgoTermico = RiesgoTermico::Inicial();
constinit int32_t UnidadLogAnual = 0;
constinit CronicasActuales cronicasActuales;

}  // namespace vorda
