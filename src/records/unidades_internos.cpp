/*
 * Defines the shared file units, each 0 until something sets it.
 */
#include "records/unidades_internos.h"

namespace vorda {

UnidadesInternos unidadesInternos;

}  // namespace vorda
