/*
 * Defines the process's single price table, constant-initialised before any dynamic initialiser
 * runs.
 */
#include "records/costos_marginales.h"

namespace vorda {

constinit CostosMarginales costosMarginales;

}  // namespace vorda
