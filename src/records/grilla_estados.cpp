/*
 * Defines the state grid and the future costs indexed by its state numbers.
 */
#include "records/grilla_estados.h"

namespace vorda {

constinit GrillaEstados grillaEstados;
constinit ValoresBellman valoresBellman;

}  // namespace vorda
