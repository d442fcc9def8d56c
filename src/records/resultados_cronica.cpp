/*
 * Keeps the weekly results in static storage; DemandaZonaBloqueSerie alone has 52 x 5 x 100 x 25 =
 * 650,000 floats.
 */
#include "records/resultados_cronica.h"

namespace vorda {

constinit ResultadosCronica resultadosCronica;

}  // namespace vorda
