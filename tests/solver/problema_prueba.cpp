/*
 * Moves problems between nested vectors and the solver's global arrays, which count from 1, and
 * measures solutions against the problem they came from. Loading numbers groups row by row and
 * arcs block by block; the solution is read back as flat vectors in that same order. The violation
 * and cost functions walk the problem with one running index per vector, so a change of order in
 * one place must be made in all.
 */
#include "solver/problema_prueba.h"

#include <cmath>

#include "common/parametros.h"
#include "solver/orimal.h"

namespace vorda::prueba {

void FijarLimites() { FijarLimitesOrimal(); }

int NumeroGrupos(const ProblemaP& p) {
  int n = 0;
  for (const auto& f : p.filas) n += static_cast<int>(f.grupos.size());
  return n;
}

int NumeroArcos(const ProblemaP& p) {
  int n = 0;
  for (const auto& b : p.bloques) n += static_cast<int>(b.arcos.size());
  return n;
}

int NumeroVertices(const ProblemaP& p) {
  int n = 0;
  for (const auto& b : p.bloques) n += static_cast<int>(b.pcum.size());
  return n;
}

// Only the entries in use are written; values of an earlier, larger problem remain beyond the new
// counts.
void Cargar(const ProblemaP& p) {
  ProblemaLP& P = problemaLP;
  ControlOrimal& C = controlOrimal;
  C.NT = static_cast<int32_t>(p.filas.size());
  C.NBGT = NumeroGrupos(p);
  C.NBGH = NumeroArcos(p);
  // Each arc is its own type, which is why cost and bound can be stored by arc number below.
  C.NBTYP = C.NBGH;
  C.NBLIQP = NumeroVertices(p);
  C.NSBLOC = 1;
  C.NBLOC = static_cast<int32_t>(p.bloques.size());
  // Each pointer holds the last index of its row: rows of 1 and 2 groups give 0, 1, 3, so row 2
  // owns groups 2 to 3.
  P.IPTGT(0) = 0;
  int g = 0;
  for (std::size_t t = 0; t < p.filas.size(); ++t) {
    P.SECMEM(static_cast<int>(t) + 1) = p.filas[t].secmem;
    for (const auto& gr : p.filas[t].grupos) {
      ++g;
      P.PMGROU(g) = gr.cota;
      P.CGROU(g) = gr.coste;
    }
    P.IPTGT(static_cast<int>(t) + 1) = g;
  }
  P.LN(0) = 0;
  P.LN(1) = C.NBLOC;
  P.JN(0) = 0;
  P.JNDMUM(0) = 0;
  int a = 0;
  int v = 0;
  int k = 0;
  for (std::size_t b = 0; b < p.bloques.size(); ++b) {
    // Right-hand sides are numbered on across blocks, while the arcs' ends keep their numbers
    // within the block.
    for (float pc : p.bloques[b].pcum) P.PCUM(++v) = pc;
    for (const auto& ar : p.bloques[b].arcos) {
      ++a;
      P.MG1(a) = static_cast<int16_t>(ar.mg1);
      P.MG2(a) = static_cast<int16_t>(ar.mg2);
      P.CCOUT(a) = ar.coste;
      P.BSUP(a) = ar.cota;
      // Columns come out in ascending order by construction. Rows keep the caller's order, which
      // must be ascending within an arc or CONMAT rejects the problem.
      for (const auto& [fila, valor] : ar.coefs) {
        ++k;
        P.ICSUP(k) = static_cast<int16_t>(a);
        P.ILSUP(k) = static_cast<int16_t>(fila);
        P.COSUP(k) = valor;
      }
    }
    P.JN(static_cast<int>(b) + 1) = a;
    P.JNDMUM(static_cast<int>(b) + 1) = v;
  }
  C.NBSUP = k;
  // Resets the status, so a test that wants another level must set it after loading.
  estadoOrimal.EstadoOrimal = 0;
}

// Call it before CONMAT and INITVA, which move arcs, add artificial groups and arcs, and shorten
// the coefficient list in these same arrays.
ProblemaP LeerProblemaCargado() {
  const ProblemaLP& P = problemaLP;
  const ControlOrimal& C = controlOrimal;
  ProblemaP p;
  for (int t = 1; t <= C.NT; ++t) {
    FilaP f{P.SECMEM(t), {}};
    for (int g = P.IPTGT(t - 1) + 1; g <= P.IPTGT(t); ++g) f.grupos.push_back({P.PMGROU(g), P.CGROU(g)});
    p.filas.push_back(f);
  }
  // One slot more than the arcs, so that arc numbers index it directly; slot 0 stays unused.
  std::vector<std::vector<std::pair<int, float>>> coefs(static_cast<std::size_t>(C.NBGH) + 1);
  for (int k = 1; k <= C.NBSUP; ++k) coefs[P.ICSUP(k)].push_back({P.ILSUP(k), P.COSUP(k)});
  for (int b = 1; b <= C.NBLOC; ++b) {
    BloqueP bl;
    for (int v = P.JNDMUM(b - 1) + 1; v <= P.JNDMUM(b); ++v) bl.pcum.push_back(P.PCUM(v));
    for (int a = P.JN(b - 1) + 1; a <= P.JN(b); ++a)
      bl.arcos.push_back({P.MG1(a), P.MG2(a), P.BSUP(a), P.CCOUT(a), coefs[a]});
    p.bloques.push_back(bl);
  }
  return p;
}

// The counts come from the problem, not from the control block, whose totals include artificial
// groups and arcs after preparation.
SolucionP LeerSolucion(const ProblemaP& p) {
  SolucionP s;
  for (int g = 1; g <= NumeroGrupos(p); ++g) s.grupos.push_back(problemaLP.XS0(g));
  for (int a = 1; a <= NumeroArcos(p); ++a) s.arcos.push_back(problemaLP.XRP(a));
  return s;
}

double MayorViolacion(const ProblemaP& p, const SolucionP& s) {
  std::vector<double> fila(p.filas.size(), 0.0);
  double peor = 0.0;
  std::size_t g = 0;
  for (std::size_t t = 0; t < p.filas.size(); ++t) {
    for (const auto& gr : p.filas[t].grupos) {
      const double x = s.grupos[g++];
      fila[t] += x;
      // With a bound of 10, x = 12 gives 2 and x = -1 gives 1; inside the bounds neither term is
      // positive.
      peor = std::fmax(peor, std::fmax(-x, x - gr.cota));
    }
  }
  std::size_t a = 0;
  for (const auto& b : p.bloques) {
    std::vector<double> vert(b.pcum.size(), 0.0);
    for (const auto& ar : b.arcos) {
      const double x = s.arcos[a++];
      peor = std::fmax(peor, std::fmax(-x, x - ar.cota));
      // An arc leaves mg1 and enters mg2, so each sum is net inflow, to be compared with pcum.
      if (ar.mg1 != 0) vert[ar.mg1 - 1] -= x;
      if (ar.mg2 != 0) vert[ar.mg2 - 1] += x;
      for (const auto& [r, c] : ar.coefs) fila[r - 1] += c * x;
    }
    for (std::size_t v = 0; v < b.pcum.size(); ++v) peor = std::fmax(peor, std::fabs(vert[v] - b.pcum[v]));
  }
  // Rows can be judged only now, since arcs of any block may add to them.
  for (std::size_t t = 0; t < p.filas.size(); ++t) peor = std::fmax(peor, std::fabs(fila[t] - p.filas[t].secmem));
  return peor;
}

double Coste(const ProblemaP& p, const SolucionP& s) {
  double z = 0.0;
  std::size_t g = 0;
  for (const auto& f : p.filas) {
    // Each product is rounded to 32 bits before it joins the 64-bit sum, so the total can differ
    // slightly from one computed wholly in 64 bits.
    for (const auto& gr : f.grupos) z += static_cast<double>(gr.coste * static_cast<float>(s.grupos[g++]));
  }
  std::size_t a = 0;
  for (const auto& b : p.bloques) {
    for (const auto& ar : b.arcos) z += static_cast<double>(ar.coste * static_cast<float>(s.arcos[a++]));
  }
  return z;
}

// Absolute terms cannot cancel: costs of 100 and -100 at one unit each give 200 here and 0 in
// Coste.
double EscalaCoste(const ProblemaP& p, const SolucionP& s) {
  double z = 0.0;
  std::size_t g = 0;
  for (const auto& f : p.filas) {
    for (const auto& gr : f.grupos) z += std::fabs(gr.coste * s.grupos[g++]);
  }
  std::size_t a = 0;
  for (const auto& b : p.bloques) {
    for (const auto& ar : b.arcos) z += std::fabs(ar.coste * s.arcos[a++]);
  }
  return z;
}

}  // namespace vorda::prueba
