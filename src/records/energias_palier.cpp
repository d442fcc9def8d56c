/*
 * Defines the year's palier energies, 5 x 200 x 52 = 52,000 floats in static storage.
 */
#include "records/energias_palier.h"

namespace vorda {

constinit EnergiasPalierBloque energiasPalierBloque;

}  // namespace vorda
