// The solution of a problem of the solver's shape by an independent LP solver (CLP), which only
// the Linux build has.
#pragma once

#include <vector>

#include "solver/problema_prueba.h"

namespace vorda::prueba {

struct ResultadoReferencia {
  bool factible = false;
  bool optimo = false;
  double objetivo = 0.0;
  std::vector<double> dualesFilas;  // S/R rows
  bool degenerado = true;           // duals of the S/R rows not unique
};

// Solves p with CLP's dual simplex, without presolve.
ResultadoReferencia ResolverReferencia(const ProblemaP& p);

}  // namespace vorda::prueba
