// Random problems of the solver's shape.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "solver/problema_prueba.h"
#include "solver/referencia_clp.h"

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

}  // namespace vorda::prueba
