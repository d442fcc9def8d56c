/*
 * Defines the shared counts and run parameters, both constant-initialized at load.
 */
#include "records/corrida.h"

namespace vorda {

constinit Dimensiones dimensiones;
constinit ParametrosCorrida parametrosCorrida;

}  // namespace vorda
