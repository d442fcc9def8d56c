// ORIMAL against CLP (dual and primal simplex from scratch, no presolve) on the weekly programs
// the suite really solves: the example case's programs of every week of series 1, as the
// dispatch loads them (tests/solver/data/semanas_ejemplo.txt), and its first week scaled to about
// 2x, 4x and the solver's limits (more zones, paliers and valleys, the copies joined by lines).
// Each benchmark reports the simplex iterations of one run over its problems and the time per
// iteration ("s_por_iter").
#include <benchmark/benchmark.h>
#include <coin/ClpSimplex.hpp>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "solver/orimal.h"
#include "solver/problema_archivo.h"
#include "solver/problema_prueba.h"

namespace {

using namespace vorda;
using namespace vorda::prueba;

// The example's week scaled to the solver's limits: 210 rows, 32 blocks, 466 vertices.
constexpr int kEscalaLimites = 15;

const std::vector<ProblemaNombrado>& Semanas() {
  static const std::vector<ProblemaNombrado> semanas = [] {
    std::vector<ProblemaNombrado> s;
    std::string error;
    if (!LeerProblemas(ArchivoDatosSolver("semanas_ejemplo.txt"), s, error)) std::fprintf(stderr, "%s\n", error.c_str());
    return s;
  }();
  return semanas;
}

// 0: every program of the series; k > 1: the first week's three programs scaled by k.
const std::vector<ProblemaP>& Conjunto(int escala) {
  static std::vector<ProblemaP> conjuntos[kEscalaLimites + 1];
  std::vector<ProblemaP>& c = conjuntos[escala];
  if (c.empty()) {
    const auto& s = Semanas();
    if (escala == 0) {
      for (const auto& n : s) c.push_back(n.p);
    } else {
      for (std::size_t q = 0; q < 3 && q < s.size(); ++q) c.push_back(EscalarSemana(s[q].p, escala));
    }
  }
  return c;
}

struct ModeloClp {
  int filas = 0, columnas = 0;
  std::vector<CoinBigIndex> inicio;
  std::vector<int> indice;
  std::vector<double> valor, lb, ub, obj, rhs;
};

ModeloClp ParaClp(const ProblemaP& p) {
  ModeloClp m;
  const int NT = static_cast<int>(p.filas.size());
  m.filas = NT + NumeroVertices(p);
  for (int t = 0; t < NT; ++t) {
    for (const auto& g : p.filas[t].grupos) {
      m.inicio.push_back(static_cast<CoinBigIndex>(m.indice.size()));
      m.indice.push_back(t);
      m.valor.push_back(1.0);
      m.lb.push_back(0.0);
      m.ub.push_back(g.cota);
      m.obj.push_back(g.coste);
    }
  }
  int v0 = NT;
  for (const auto& b : p.bloques) {
    for (const auto& a : b.arcos) {
      m.inicio.push_back(static_cast<CoinBigIndex>(m.indice.size()));
      for (const auto& [r, c] : a.coefs) {
        m.indice.push_back(r - 1);
        m.valor.push_back(c);
      }
      if (a.mg1 != 0) {
        m.indice.push_back(v0 + a.mg1 - 1);
        m.valor.push_back(-1.0);
      }
      if (a.mg2 != 0) {
        m.indice.push_back(v0 + a.mg2 - 1);
        m.valor.push_back(1.0);
      }
      m.lb.push_back(0.0);
      m.ub.push_back(a.cota);
      m.obj.push_back(a.coste);
    }
    v0 += static_cast<int>(b.pcum.size());
  }
  m.inicio.push_back(static_cast<CoinBigIndex>(m.indice.size()));
  m.columnas = static_cast<int>(m.lb.size());
  for (const auto& f : p.filas) m.rhs.push_back(f.secmem);
  for (const auto& b : p.bloques) m.rhs.insert(m.rhs.end(), b.pcum.begin(), b.pcum.end());
  return m;
}

// One load and solve from scratch; the objective, the status and the iterations.
struct SalidaClp {
  double objetivo;
  int estado;
  int iteraciones;
};
SalidaClp ResolverClp(const ModeloClp& m, bool dual) {
  ClpSimplex s;
  s.setLogLevel(0);
  s.loadProblem(m.columnas, m.filas, m.inicio.data(), m.indice.data(), m.valor.data(), m.lb.data(), m.ub.data(),
                m.obj.data(), m.rhs.data(), m.rhs.data());
  if (dual) {
    s.dual(0);
  } else {
    s.primal(0);
  }
  return {s.objectiveValue(), s.status(), s.numberIterations()};
}

void Describir(benchmark::State& st, const std::vector<ProblemaP>& c) {
  if (c.empty()) {
    st.SkipWithError("no problems: tests/solver/data/semanas_ejemplo.txt cannot be read");
    return;
  }
  st.counters["problemas"] = static_cast<double>(c.size());
  st.counters["filas"] = static_cast<double>(c.front().filas.size());
  st.counters["bloques"] = static_cast<double>(c.front().bloques.size());
  st.counters["arcos"] = NumeroArcos(c.front());
  st.counters["vertices"] = NumeroVertices(c.front());
}

// Both solvers must agree on every problem before anything is timed.
void Verificar(benchmark::State& st, const std::vector<ProblemaP>& c) {
  FijarLimites();
  for (const ProblemaP& p : c) {
    Cargar(p);
    ORIMAL();
    const SalidaClp r = ResolverClp(ParaClp(p), true);
    const double tol = 1e-6 * std::fmax(1.0, std::fabs(r.objetivo)) + 1e-3;
    if (estadoOrimal.EstadoOrimal > 10 || problemaLP.BER != 0 || r.estado != 0 ||
        std::fabs(problemaLP.CVC - r.objetivo) > tol) {
      char m[200];
      std::snprintf(m, sizeof m, "disagreement: EstadoOrimal %d BER %d CVC %.6f, CLP status %d objective %.6f",
                    estadoOrimal.EstadoOrimal, problemaLP.BER, problemaLP.CVC, r.estado, r.objetivo);
      st.SkipWithError(m);
      return;
    }
  }
}

void PorIteracion(benchmark::State& st, double iteracionesPorVuelta) {
  st.counters["iter"] = iteracionesPorVuelta;
  st.counters["s_por_iter"] = benchmark::Counter(iteracionesPorVuelta * static_cast<double>(st.iterations()),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SemanasEjemplo_Orimal(benchmark::State& st) {
  const auto& c = Conjunto(static_cast<int>(st.range(0)));
  Describir(st, c);
  Verificar(st, c);
  double iteraciones = 0;
  for (auto _ : st) {
    iteraciones = 0;
    for (const ProblemaP& p : c) {
      Cargar(p);
      ORIMAL();
      iteraciones += controlOrimal.IT;
      benchmark::DoNotOptimize(problemaLP.CVC);
    }
  }
  PorIteracion(st, iteraciones);
}

void Clp(benchmark::State& st, bool dual) {
  const auto& c = Conjunto(static_cast<int>(st.range(0)));
  Describir(st, c);
  Verificar(st, c);
  std::vector<ModeloClp> modelos;
  for (const ProblemaP& p : c) modelos.push_back(ParaClp(p));
  double iteraciones = 0;
  for (auto _ : st) {
    iteraciones = 0;
    for (const ModeloClp& m : modelos) {
      const SalidaClp r = ResolverClp(m, dual);
      iteraciones += r.iteraciones;
      benchmark::DoNotOptimize(r.objetivo);
    }
  }
  PorIteracion(st, iteraciones);
}
void BM_SemanasEjemplo_ClpDual(benchmark::State& st) { Clp(st, true); }
void BM_SemanasEjemplo_ClpPrimal(benchmark::State& st) { Clp(st, false); }

// 0: the 156 programs of series 1; 2, 4, 15: the first week's three programs scaled.
#define VORDA_TALLAS ->Arg(0)->Arg(2)->Arg(4)->Arg(kEscalaLimites)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_SemanasEjemplo_Orimal) VORDA_TALLAS;
BENCHMARK(BM_SemanasEjemplo_ClpDual) VORDA_TALLAS;
BENCHMARK(BM_SemanasEjemplo_ClpPrimal) VORDA_TALLAS;

}  // namespace
