// Random problems of the solver's shape, and their solution by an independent LP solver (CLP).
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "solver/problema_prueba.h"

namespace vorda::prueba {

// Kinds of generated problems.
enum class Talla { Diminuta, Pequena, Mediana, Grande, Limite };

struct Generado {
  ProblemaP p;
  Talla talla;
  bool forzadoInfactible;  // a row asks more than its groups and arcs can give
};

// Draws one problem; the stream of problems is fixed by the generator's seed.
Generado GenerarProblema(std::mt19937_64& rng);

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
