/*
 * Holds up to 38 plants as read and the year's selection of at most 36.
 */
#include "records/hidro.h"

namespace vorda {

constinit DatosHidro datosHidro;
constinit UsinasHidro usinasHidro;

}  // namespace vorda
