#include "records/gas.h"

namespace vorda {

constinit DatosGas datosGas;

}  // namespace vorda
