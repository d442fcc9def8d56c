#include "records/tabla_fdmimp.h"

namespace vorda {

constinit TablaFdmimp tablaFdmimp;

}  // namespace vorda
