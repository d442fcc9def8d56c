/*
 * Defines the two peak prices, both 0 until a commitment stage first sets them.
 */
#include "records/precio_pico.h"

namespace vorda {

constinit Arreglo<float, 1, 2> PMIPIRE;

}  // namespace vorda
