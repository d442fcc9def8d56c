/*
 * Defines the single, constant-initialised hydro records that the generator's phases share.
 */
#include "generators/genhy/datos_hidro.h"

namespace vorda {

constinit DatosHidro datosHidro;
constinit UsinasHidro usinasHidro;

}  // namespace vorda
