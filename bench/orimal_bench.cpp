// One load-and-solve of ORIMAL against one load-and-solve of CLP (dual simplex, no presolve) on
// the same problems: the weekly dispatch's shape at three sizes and the water-value model's.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "orimal_problemas.h"

namespace {

using namespace vorda;
using namespace vorda::banco;

const Problema& Semanal(int talla) {
  // small, large, the limits (which hold the solver's own artificial columns)
  static const FormaSemanal formas[3] = {
      {4, 5, 1, 0, 60, 3, 8, 2, 4, 110, 2},
      {25, 5, 4, 5, 470, 40, 200, 20, 180, 2500, 10},
      {40, 5, 15, 10, 905, 54, 200, 36, 252, 3063, 20},
  };
  static const Problema p[3] = {GenerarSemanal(formas[0], 11), GenerarSemanal(formas[1], 12),
                                GenerarSemanal(formas[2], 13)};
  return p[talla];
}

const Problema& Valor(int valles) {
  static Problema p[37];
  static bool hecho[37] = {};
  if (!hecho[valles]) {
    p[valles] = GenerarValor(valles, 100 + valles);
    hecho[valles] = true;
  }
  return p[valles];
}

// Both solvers must agree before anything is timed.
void Verificar(benchmark::State& st, const Problema& p) {
  FijarLimites();
  const std::string d = Desacuerdo(p);
  if (!d.empty()) st.SkipWithError(d.c_str());
  st.counters["filas"] = static_cast<double>(p.filas.size());
  st.counters["grupos"] = p.Grupos();
  st.counters["arcos"] = p.Arcos();
  st.counters["vertices"] = p.Vertices();
  st.counters["bloques"] = static_cast<double>(p.bloques.size());
}

void Orimal(benchmark::State& st, const Problema& p) {
  Verificar(st, p);
  int iteraciones = 0;
  for (auto _ : st) {
    Cargar(p);
    ORIMAL();
    iteraciones = controlOrimal.IT;
    benchmark::DoNotOptimize(problemaLP.CVC);
  }
  st.counters["iter"] = iteraciones;
}

void Clp(benchmark::State& st, const Problema& p) {
  Verificar(st, p);
  for (auto _ : st) {
    const ModeloClp m = ParaClp(p);
    benchmark::DoNotOptimize(ResolverClp(m));
  }
}

void BM_Semanal_Orimal(benchmark::State& st) { Orimal(st, Semanal(static_cast<int>(st.range(0)))); }
void BM_Semanal_Clp(benchmark::State& st) { Clp(st, Semanal(static_cast<int>(st.range(0)))); }
void BM_ValorAgua_Orimal(benchmark::State& st) { Orimal(st, Valor(static_cast<int>(st.range(0)))); }
void BM_ValorAgua_Clp(benchmark::State& st) { Clp(st, Valor(static_cast<int>(st.range(0)))); }

// 0 small, 1 large, 2 the limits.
BENCHMARK(BM_Semanal_Orimal)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Semanal_Clp)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
// Valleys (one block each).
BENCHMARK(BM_ValorAgua_Orimal)->Arg(1)->Arg(6)->Arg(12)->Arg(36)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ValorAgua_Clp)->Arg(1)->Arg(6)->Arg(12)->Arg(36)->Unit(benchmark::kMicrosecond);

}  // namespace
