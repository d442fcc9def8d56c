/*
 * Holds the process-wide thermal parameters and seeds the first five fuel class codes once,
 * leaving later changes to them in place.
 */
#include "generators/genth/datos_termicos.h"

namespace vorda {

constinit ParametrosTermicos parametrosTermicos;

void IniciarClasesCombustible() {
  if (parametrosTermicos.clasesIniciales) return;
  static constexpr const char* iniciales[] = {"GA", "FO", "DO", "CA", "UR"};
  for (int c = 1; c <= 5; ++c) parametrosTermicos.MICLASE(c) = iniciales[c - 1];
  parametrosTermicos.clasesIniciales = true;
}

}  // namespace vorda
