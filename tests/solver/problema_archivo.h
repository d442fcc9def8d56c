// Problems of the solver's shape kept as text files, for the fixed sets of problems that the
// solver's tests and benchmarks replay (the weekly programs of the example case among them).
// Every real is written with nine significant digits, which gives back the same 32-bit value.
#pragma once

#include <string>
#include <vector>

#include "solver/problema_prueba.h"

namespace vorda::prueba {

struct ProblemaNombrado {
  std::string nombre;
  ProblemaP p;
};

// Writes the problems one after the other; false when the file cannot be written.
bool EscribirProblemas(const std::string& archivo, const std::vector<ProblemaNombrado>& problemas);
// Reads every problem of a file written by EscribirProblemas; false (and `error` says where) when
// it cannot be opened or a problem is cut or malformed.
bool LeerProblemas(const std::string& archivo, std::vector<ProblemaNombrado>& problemas, std::string& error);

// The example's weekly program scaled by k: its rows and valleys k times over (each copy on its
// own rows), the thermal block and the last block holding the arcs of every copy (k times the
// paliers, one closing vertex), and each line of the last block once more between a copy's zone
// rows and the next copy's, so that the copies are one system. The first block is taken as the
// thermal block and the last as the closing block, as the weekly loading orders them.
ProblemaP EscalarSemana(const ProblemaP& p, int k);

// The fixed sets' files, under the solver tests' data folder.
std::string ArchivoDatosSolver(const std::string& nombre);

}  // namespace vorda::prueba
