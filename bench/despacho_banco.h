// The weekly dispatch's timings on a week that the including benchmark has made ready: a whole
// call of DespacharSemana (its loadings and solves, and the solves apart), a loading alone and a
// solve alone.
#pragma once

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

#include "dispatch/driver/despachar_semana.h"
#include "dispatch/driver/despacho_interno.h"
#include "dispatch/lp/programa_semana.h"
#include "records/corrida.h"
#include "records/orimal.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"
#include "solver/orimal.h"

namespace vorda::banco {

using Reloj = std::chrono::steady_clock;

struct TiempoSolver {
  double segundos = 0.0;
  int64_t resoluciones = 0;
};
inline TiempoSolver tiempoSolver;

inline void OrimalMedido() {
  const auto t0 = Reloj::now();
  ORIMAL();
  tiempoSolver.segundos += std::chrono::duration<double>(Reloj::now() - t0).count();
  ++tiempoSolver.resoluciones;
}

// The units as the week's preparation left them; the stages change them, the main model puts
// them back between its passes.
struct Unidades {
  Arreglo<float, 1, 200> pthimp, potencia;
  static Unidades Tomar() { return {datosTermicos.PTHIMP, estadoUnidadesSemana.PotenciaDisponible}; }
  void Reponer() const {
    datosTermicos.PTHIMP = pthimp;
    estadoUnidadesSemana.PotenciaDisponible = potencia;
  }
};

// The counts of the program as loaded (the solver's preparation changes some of them).
inline void Tamano(benchmark::State& st) {
  const ControlOrimal& c = controlOrimal;
  st.counters["rows"] = c.NT;
  st.counters["groups"] = c.NBGT;
  st.counters["arcs"] = c.NBGH;
  st.counters["vertices"] = c.NBLIQP;
  st.counters["rr"] = c.NBSUP;
}

// Whole calls in mode 1 with tag "-": time per call; solves per call, time per solve and the
// rest of a call (its loadings, the stages and the traces) per loading.
inline void Despachar(benchmark::State& st, const Unidades& u, float tvobli) {
  parametrosCorrida.TVOBLI = tvobli;
  resolvedorSemana = &OrimalMedido;
  tiempoSolver = {};
  double total = 0.0;
  for (auto _ : st) {
    u.Reponer();
    int32_t estado = 77;
    const auto t0 = Reloj::now();
    DespacharSemana(1, estado, '-');
    total += std::chrono::duration<double>(Reloj::now() - t0).count();
    if (estado != 0 || estadoOrimal.EstadoOrimal > 10) {
      st.SkipWithError("the week was not solved");
      break;
    }
  }
  resolvedorSemana = &ORIMAL;
  u.Reponer();
  const double llamadas = static_cast<double>(st.iterations());
  const double n = static_cast<double>(tiempoSolver.resoluciones);
  if (n > 0 && llamadas > 0) {
    st.counters["solves_per_call"] = n / llamadas;
    st.counters["us_per_solve"] = 1e6 * tiempoSolver.segundos / n;
    st.counters["us_rest_per_solve"] = 1e6 * (total - tiempoSolver.segundos) / n;
  }
}

// The loading alone, as every pass of a call repeats it.
inline void Cargar(benchmark::State& st, const Unidades& u) {
  u.Reponer();
  int32_t estado = 0;
  if (EntrarDespacho(1, estado) != kProgramaCargado) st.SkipWithError("the week does not fit");
  for (auto _ : st) benchmark::DoNotOptimize(PBLINI());
  datosTermicos.XHEUSO = llamadaDespacho.XHEUSOEntrada;
  Tamano(st);
}

// The solve alone of the week's first loading.
inline void Resolver(benchmark::State& st, const Unidades& u) {
  u.Reponer();
  int32_t estado = 0;
  if (EntrarDespacho(1, estado) != kProgramaCargado) st.SkipWithError("the week does not fit");
  int32_t iteraciones = 0;
  for (auto _ : st) {
    st.PauseTiming();
    estadoOrimal.EstadoOrimal = 0;
    PBLINI();
    controlOrimal.NBTYP = controlOrimal.NBGH;
    st.ResumeTiming();
    ORIMAL();
    iteraciones = controlOrimal.IT;
    if (estadoOrimal.EstadoOrimal > 10 || problemaLP.BER != 0) {
      st.SkipWithError("the solver gave up or kept an artificial column");
      break;
    }
  }
  st.counters["iter"] = iteraciones;
  PBLINI();
  Tamano(st);
  datosTermicos.XHEUSO = llamadaDespacho.XHEUSOEntrada;
}

// A fresh working directory for the week's files, removed when the process ends; empty when it
// cannot be made.
inline std::string DirectorioDeTrabajo(const char* prefijo) {
  struct Directorio {
    std::string ruta;
    ~Directorio() {
      std::error_code e;
      if (!ruta.empty()) std::filesystem::remove_all(ruta, e);
    }
  };
  static Directorio d;
  std::string plantilla = std::string("/tmp/") + prefijo + "-XXXXXX";
  if (::mkdtemp(plantilla.data()) == nullptr) return "";
  d.ruta = plantilla;
  std::filesystem::current_path(d.ruta);
  return d.ruta;
}

// The benchmarks of a week that Preparar makes ready once in the process (false: it could not).
template <bool (*Preparar)()>
const Unidades* Semana(benchmark::State& st) {
  static const bool listo = Preparar();
  static const Unidades unidades = Unidades::Tomar();
  if (!listo) {
    st.SkipWithError("the week could not be prepared");
    return nullptr;
  }
  return &unidades;
}
// Argument: TVOBLI 1.0 (the stages) or 0.0.
template <bool (*Preparar)()>
void BM_Despacho(benchmark::State& st) {
  if (const Unidades* u = Semana<Preparar>(st)) Despachar(st, *u, st.range(0) == 1 ? 1.0f : 0.0f);
}
template <bool (*Preparar)()>
void BM_Carga(benchmark::State& st) {
  if (const Unidades* u = Semana<Preparar>(st)) Cargar(st, *u);
}
template <bool (*Preparar)()>
void BM_Resolucion(benchmark::State& st) {
  if (const Unidades* u = Semana<Preparar>(st)) Resolver(st, *u);
}

}  // namespace vorda::banco

// Registers the three benchmarks of a week, where vorda::banco's names are in reach.
#define VORDA_BENCH_DESPACHO(preparar)                                                       \
  BENCHMARK_TEMPLATE(BM_Despacho, preparar)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond); \
  BENCHMARK_TEMPLATE(BM_Carga, preparar)->Unit(benchmark::kMicrosecond);                    \
  BENCHMARK_TEMPLATE(BM_Resolucion, preparar)->Unit(benchmark::kMicrosecond)
