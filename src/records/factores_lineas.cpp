/*
 * Holds the current year's line factors beside 31 year slots, -10 to 20.
 */
#include "records/factores_lineas.h"

namespace vorda {

constinit FactoresLineas factoresLineas;

}  // namespace vorda
