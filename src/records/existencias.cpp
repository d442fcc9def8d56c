/*
 * Owns the volume and stock trajectories, whose 53 steps run from 0 to 52.
 */
#include "records/existencias.h"

namespace vorda {

constinit VolumenesEmbalses volumenesEmbalses;
constinit StockCombustibles stockCombustibles;

}  // namespace vorda
