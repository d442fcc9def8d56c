// ORIMAL against CLP (dual and primal simplex from scratch, no presolve) on the weekly programs
// the suite really solves: the example case's programs of every week of series 1, as the
// dispatch loads them (tests/solver/data/semanas_ejemplo.txt), and its first week scaled to about
// 2x, 4x and the solver's limits (more zones, paliers and valleys, the copies joined by lines).
// Each benchmark reports the simplex iterations of one run over its problems and the time per
// iteration ("s_por_iter").
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "orimal_problemas.h"
#include "solver/orimal.h"
#include "solver/problema_archivo.h"

namespace {

using namespace vorda;
using banco::Problema;
using prueba::ProblemaNombrado;
using prueba::ProblemaP;

// The weekly program in the benchmarks' own form.
Problema ParaBanco(const ProblemaP& p) {
  Problema b;
  for (const auto& f : p.filas) {
    b.filas.push_back({f.secmem, {}});
    for (const auto& g : f.grupos) b.filas.back().grupos.push_back({g.cota, g.coste});
  }
  for (const auto& bl : p.bloques) {
    b.bloques.push_back({bl.pcum, {}});
    for (const auto& a : bl.arcos) b.bloques.back().arcos.push_back({a.mg1, a.mg2, a.cota, a.coste, a.coefs});
  }
  return b;
}

// The example's week scaled to the solver's limits: 210 rows, 32 blocks, 466 vertices.
constexpr int kEscalaLimites = 15;

const std::vector<ProblemaNombrado>& Semanas() {
  static const std::vector<ProblemaNombrado> semanas = [] {
    std::vector<ProblemaNombrado> s;
    std::string error;
    if (!prueba::LeerProblemas(prueba::ArchivoDatosSolver("semanas_ejemplo.txt"), s, error)) std::fprintf(stderr, "%s\n", error.c_str());
    return s;
  }();
  return semanas;
}

// 0: every program of the series; k > 1: the first week's three programs scaled by k.
const std::vector<Problema>& Conjunto(int escala) {
  static std::vector<Problema> conjuntos[kEscalaLimites + 1];
  std::vector<Problema>& c = conjuntos[escala];
  if (c.empty()) {
    const auto& s = Semanas();
    if (escala == 0) {
      for (const auto& n : s) c.push_back(ParaBanco(n.p));
    } else {
      for (std::size_t q = 0; q < 3 && q < s.size(); ++q) c.push_back(ParaBanco(prueba::EscalarSemana(s[q].p, escala)));
    }
  }
  return c;
}

void Describir(benchmark::State& st, const std::vector<Problema>& c) {
  if (c.empty()) {
    st.SkipWithError("no problems: tests/solver/data/semanas_ejemplo.txt cannot be read");
    return;
  }
  st.counters["problemas"] = static_cast<double>(c.size());
  st.counters["filas"] = static_cast<double>(c.front().filas.size());
  st.counters["bloques"] = static_cast<double>(c.front().bloques.size());
  st.counters["arcos"] = c.front().Arcos();
  st.counters["vertices"] = c.front().Vertices();
}

// Both solvers must agree on every problem before anything is timed.
void Verificar(benchmark::State& st, const std::vector<Problema>& c) {
  banco::FijarLimites();
  for (const Problema& p : c) {
    const std::string d = banco::Desacuerdo(p);
    if (!d.empty()) {
      st.SkipWithError(d.c_str());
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
    for (const Problema& p : c) {
      banco::Cargar(p);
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
  std::vector<banco::ModeloClp> modelos;
  for (const Problema& p : c) modelos.push_back(banco::ParaClp(p));
  double iteraciones = 0;
  for (auto _ : st) {
    iteraciones = 0;
    for (const banco::ModeloClp& m : modelos) {
      int n = 0;
      benchmark::DoNotOptimize(banco::ResolverClp(m, nullptr, &n, dual));
      iteraciones += n;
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
