/*
 * Keeps the renewables record in static storage; its table E alone has 52 x 5 x 30 x 100 = 780,000
 * floats.
 */
#include "records/renovables.h"

namespace vorda {

constinit DatosRenovables datosRenovables;

}  // namespace vorda
