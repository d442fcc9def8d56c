// The reference solution of a problem by an independent LP solver (CLP). Kept apart from the
// generator because only the Linux build has CLP.
#include "solver/referencia_clp.h"

#include <coin/ClpSimplex.hpp>

namespace vorda::prueba {

// Lays the problem out by columns, groups first and then arcs block by block, over rows numbered
// from 0: the NT S/R rows, then the vertices of the blocks in order.
ResultadoReferencia ResolverReferencia(const ProblemaP& p) {
  const int NT = static_cast<int>(p.filas.size());
  const int nV = NumeroVertices(p);
  const int filas = NT + nV;
  std::vector<CoinBigIndex> inicio;
  std::vector<int> indice;
  std::vector<double> valor;
  std::vector<double> lb, ub, obj;
  for (int t = 0; t < NT; ++t) {
    for (const auto& gr : p.filas[t].grupos) {
      inicio.push_back(static_cast<CoinBigIndex>(indice.size()));
      indice.push_back(t);
      valor.push_back(1.0);
      lb.push_back(0.0);
      ub.push_back(gr.cota);
      obj.push_back(gr.coste);
    }
  }
  // Vertices in the blocks already passed. With NT = 2 and a first block of 2 vertices, local
  // vertex 1 of the second block is row 2 + 2 + 1 - 1 = 4.
  int v0 = 0;
  for (const auto& b : p.bloques) {
    for (const auto& a : b.arcos) {
      inicio.push_back(static_cast<CoinBigIndex>(indice.size()));
      for (const auto& [r, c] : a.coefs) {
        indice.push_back(r - 1);
        valor.push_back(c);
      }
      if (a.mg1 != 0) {
        indice.push_back(NT + v0 + a.mg1 - 1);
        valor.push_back(-1.0);
      }
      if (a.mg2 != 0) {
        indice.push_back(NT + v0 + a.mg2 - 1);
        valor.push_back(1.0);
      }
      lb.push_back(0.0);
      ub.push_back(a.cota);
      obj.push_back(a.coste);
    }
    v0 += static_cast<int>(b.pcum.size());
  }
  // CLP reads the entries of column j from inicio[j] up to inicio[j + 1], so the last column needs
  // this closing offset.
  inicio.push_back(static_cast<CoinBigIndex>(indice.size()));
  std::vector<double> rhs;
  for (const auto& f : p.filas) rhs.push_back(f.secmem);
  for (const auto& b : p.bloques) {
    for (float pc : b.pcum) rhs.push_back(pc);
  }
  const int columnas = static_cast<int>(lb.size());
  ClpSimplex m;
  m.setLogLevel(0);
  // The same vector as lower and upper row bounds makes each row an equality.
  m.loadProblem(columnas, filas, inicio.data(), indice.data(), valor.data(), lb.data(), ub.data(), obj.data(),
                rhs.data(), rhs.data());
  m.dual(0);
  ResultadoReferencia r;
  r.optimo = m.status() == 0;
  r.factible = m.status() != 1;
  // Without an optimum the objective and the duals keep their defaults, and degenerado stays true.
  if (!r.optimo) return r;
  r.objetivo = m.objectiveValue();
  const double* y = m.dualRowSolution();
  for (int t = 0; t < NT; ++t) r.dualesFilas.push_back(y[t]);
  // Unique duals: as many columns strictly inside their bounds as independent rows (a block
  // without single-ended arcs has one dependent vertex row).
  const double* x = m.primalColumnSolution();
  int dentro = 0;
  for (int j = 0; j < columnas; ++j) {
    if (x[j] > lb[j] + 1e-5 && x[j] < ub[j] - 1e-5) ++dentro;
  }
  int rango = filas;
  for (const auto& b : p.bloques) {
    bool simple = false;
    for (const auto& a : b.arcos) simple = simple || a.mg1 == 0 || a.mg2 == 0;
    if (!simple) --rango;
  }
  // A basic column resting on a bound leaves fewer inside than the rank: with rango 3 and 2
  // columns inside, the duals are reported as not unique.
  r.degenerado = dentro != rango;
  return r;
}

}  // namespace vorda::prueba
