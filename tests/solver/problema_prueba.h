// Problems of the solver's shape described as plain lists, loaded into problemaLP the way the
// callers load them, and checked against the caller's own numbering with dense arithmetic.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vorda::prueba {

struct GrupoP {
  float cota;
  float coste;
};

struct FilaP {
  float secmem;
  std::vector<GrupoP> grupos;
};

struct ArcoP {
  int mg1;  // tail vertex (local), 0 = none
  int mg2;  // head vertex (local), 0 = none
  float cota;
  float coste;
  std::vector<std::pair<int, float>> coefs;  // (S/R row, value), in increasing row
};

struct BloqueP {
  std::vector<float> pcum;
  std::vector<ArcoP> arcos;
};

struct ProblemaP {
  std::vector<FilaP> filas;
  std::vector<BloqueP> bloques;
};

// The limits, print controls and flags the run-parameter reader sets.
void FijarLimites();
// Fills problemaLP and the counts of controlOrimal; EstadoOrimal := 0.
void Cargar(const ProblemaP& p);
// The problem that problemaLP and the counts of controlOrimal hold, as a caller loaded it (read
// before a solve, which rewrites part of it); the extra coefficients of each arc in list order.
ProblemaP LeerProblemaCargado();
// Counts of a problem.
int NumeroGrupos(const ProblemaP& p);
int NumeroArcos(const ProblemaP& p);
int NumeroVertices(const ProblemaP& p);

// The caller's view of a solution read back from XS0 and XRP (caller numbering).
struct SolucionP {
  std::vector<double> grupos;
  std::vector<double> arcos;
};
SolucionP LeerSolucion(const ProblemaP& p);
// Largest violation of a row or vertex equality or of a bound by the solution.
double MayorViolacion(const ProblemaP& p, const SolucionP& s);
// Cost of a solution, each product in 32-bit as the solver forms CVC.
double Coste(const ProblemaP& p, const SolucionP& s);
// Sum of |c x| in 64-bit, the scale of the cost tolerance.
double EscalaCoste(const ProblemaP& p, const SolucionP& s);

}  // namespace vorda::prueba
