// The water-value model's weekly problems as CargarProblemaValles builds them: the load, the
// solve and the read of the recursion's problem (one valley of 1, 2 or 3 lakes of 10 intervals,
// or 1 lake of 30) and of the evaluation pass's (2, 10 or 36 valleys); the recursion of a group
// at 121 and 1,331 states with 5 inflow classes, with the share of its time spent in ORIMAL; one
// year of value iterations (1, 3 and 10 groups, 121 to 1,500 states, 50 chronicles in 5 classes,
// 2 iterations), with its solves and ORIMAL's share; and TAVIRDLL on the example case.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/parametros.h"
#include "entries/drivers.h"
#include "modeldata/stategrid/grilla.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/estado_corrida.h"
#include "records/grilla_estados.h"
#include "records/hidro.h"
#include "records/orimal.h"
#include "records/restricciones_hidro.h"
#include "records/sistema.h"
#include "solver/orimal.h"
#include "watervalues/bellman.h"
#include "watervalues/caleva.h"
#include "watervalues/grilla_tavir.h"
#include "watervalues/iteraciones.h"
#include "watervalues/problema_valles.h"
#include "watervalues/registros_tavir.h"

namespace {

using namespace vorda;

// A system of `valles` valleys; valley v holds `lagos` lakes in cascade (the first `grupos`
// valleys each a group), each lake's point with a plant turbining into the next point, inflows
// in `cronicas` chronicles, values at the end of every step falling with the volume.
void Sistema(int32_t valles, int32_t lagos, int32_t intervalos, int32_t grupos, int32_t cronicas = 5) {
  datosHidro = DatosHidro{};
  grillaEstados = GrillaEstados{};
  FijarLimitesOrimal();
  DatosHidro& h = datosHidro;
  dimensiones.NDM = 20;
  dimensiones.NTE = 1;
  datosDemanda.HorasPaso = 168;
  datosPardef.NDE = 1;
  datosPardef.KDEA(1) = 100.0f;
  h.NZH = cronicas;
  int32_t i = 0, l = 0;
  for (int32_t v = 1; v <= valles; ++v) {
    const int32_t porValle = v <= grupos ? lagos : 1;
    for (int32_t n = 1; n <= porValle; ++n) {
      ++i;
      h.ASH(i) = "LAG";
      h.NSK(i) = intervalos;
      h.ISHAP(i) = i;
      h.ISHSY(i) = i;
      h.ISYINFSY(i) = n < porValle ? i + 1 : 0;
      if (l < kMaxEmbalses) {
        h.ISLSY(i) = ++l;
        h.ISHSL(l) = i;
        h.VSHSL(l) = 100.0f * static_cast<float>(intervalos);
      }
      h.AHY(i) = "CEN";
      h.AHYTYP(i) = "EMB";
      h.ISYHY(i) = i;
      h.IHYSY(1, i) = i;
      h.ISYAVHY(i) = n < porValle ? i + 1 : 0;
      h.PHYMAX(i) = 0.5f;
      h.PHYBAS(i) = n == 1 ? 0.05f : 0.0f;
      h.ZHY(i) = 1.0f;
      h.PTU(i) = 1000.0f;
      h.QTUMAX(i) = 1000.0f;
      h.XHYARG(i) = 1.0f;
      h.ITYHY(i) = 2;
      for (int32_t k = 1; k <= 52; ++k) {
        h.XNTUDI(k, i, 0) = 1.0f;
        for (int32_t z = 1; z <= cronicas; ++z)
          h.QAP(k, i, z) = 0.05f * static_cast<float>(1 + (z - 1) % 5) * static_cast<float>(n);
      }
      h.ISYORD(i) = i;
      h.IHYORD(i) = i;
    }
    h.NSYVA(v) = i;
    h.NHYVA(v) = i;
    if (v <= grupos) {
      h.IVOVA(v) = v;
      h.IVAVO(v) = v;
    }
  }
  h.NSY = h.NHY = i;
  h.NSL = l;
  h.NVA = valles;
  h.NVO = grupos;
  ConstruirGrillaEstados();
  for (int32_t k = 0; k <= 52; ++k)
    for (int32_t s = 1; s <= grillaEstados.DesplazamientoGrupo(grupos); ++s)
      valoresBellman.V(k, s) = 1.0e4f / static_cast<float>(s);
  for (int32_t k = 1; k <= 52; ++k) {
    curvaCostoTermico.EnergiaTramo(k) = 10.0f;
    for (int32_t g = 1; g <= 20; ++g) curvaCostoTermico.CostoTramo(k, g) = 5.0f + static_cast<float>(g * g);
  }
  SemanaActual = 1;
  AportesPuntos q;
  for (int32_t p = 1; p <= h.NSY; ++p) q(p) = AporteNatural(p, 1, 3);
  CalcularAportesIncrementales(q, 1, 3);
  VolumenesLagos v;
  LagosConocidos conocidos;
  for (int32_t k = 1; k <= h.NSL; ++k) {
    v(k) = 0.5f * h.VSHSL(k);
    conocidos(k) = true;
  }
  std::vector<int32_t> todos;
  for (int32_t p = 1; p <= h.NSY; ++p) todos.push_back(p);
  CalcularAguaDisponible(todos, v);
  CalcularLimitesCentrales(todos, v, conocidos);
  VolumenesGrupo g;
  for (int32_t j = 1; j <= 3; ++j) g(j) = 300.0f;
  if (grupos >= 1) UbicarEnGrilla(1, 1, g);
}

std::vector<int32_t> Valles(int32_t n) {
  std::vector<int32_t> v;
  for (int32_t i = 1; i <= n; ++i) v.push_back(i);
  return v;
}

void Cargar(const std::vector<int32_t>& valles) {
  CargarProblemaValles(valles, curvaCostoTermico.EnergiaTramo, curvaCostoTermico.CostoTramo, 150.0f, "PBLINI");
}

float Leer(int32_t valles) {
  float x = CostoTermicoPaso(curvaCostoTermico.CostoTramo);
  for (int32_t l = 1; l <= datosHidro.NSL; ++l) x += VolumenFinalLago(l);
  for (int32_t v = 1; v <= valles; ++v) x += EnergiaValle(v);
  return x;
}

// Arguments: valleys, lakes of the grouped valleys, intervals, groups.
void Forma(benchmark::State& st) {
  Sistema(static_cast<int32_t>(st.range(0)), static_cast<int32_t>(st.range(1)), static_cast<int32_t>(st.range(2)),
          static_cast<int32_t>(st.range(3)));
}

void BM_Carga(benchmark::State& st) {
  Forma(st);
  const auto v = Valles(static_cast<int32_t>(st.range(0)));
  for (auto _ : st) {
    Cargar(v);
    benchmark::DoNotOptimize(problemaLP.BSUP(1));
  }
  st.counters["arcos"] = controlOrimal.NBGH;
}

void BM_CargaYOrimal(benchmark::State& st) {
  Forma(st);
  const auto v = Valles(static_cast<int32_t>(st.range(0)));
  for (auto _ : st) {
    Cargar(v);
    estadoOrimal.EstadoOrimal = 0;
    ORIMAL();
    benchmark::DoNotOptimize(problemaLP.XRP(1));
  }
}

void BM_Lectura(benchmark::State& st) {
  Forma(st);
  const auto v = Valles(static_cast<int32_t>(st.range(0)));
  Cargar(v);
  estadoOrimal.EstadoOrimal = 0;
  ORIMAL();
  for (auto _ : st) benchmark::DoNotOptimize(Leer(static_cast<int32_t>(v.size())));
}

#define FORMAS(B)                                                                                                  \
  BENCHMARK(B)->Args({1, 1, 10, 1})->Args({1, 2, 10, 1})->Args({1, 3, 10, 1})->Args({1, 1, 30, 1})->Args(        \
      {2, 1, 10, 1})->Args({10, 1, 10, 10})->Args({36, 1, 10, 10})
FORMAS(BM_Carga);
FORMAS(BM_CargaYOrimal);
FORMAS(BM_Lectura);

// Time inside ORIMAL during the recursion.
double enOrimal = 0.0;
void OrimalCronometrado() {
  const auto t0 = std::chrono::steady_clock::now();
  ORIMAL();
  enOrimal += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

void BM_Bellman(benchmark::State& st) {
  Sistema(1, static_cast<int32_t>(st.range(0)), 10, 1);
  dimensiones.NCL = 5;
  for (int32_t c = 1; c <= 5; ++c) {
    dimensiones.FCL(c) = 0.2;
    CronicasPorClase(c) = 1;
  }
  SemanaInicial = SemanaFinal = 1;
  solverProblemaValles = &OrimalCronometrado;
  enOrimal = 0.0;
  double total = 0.0;
  for (auto _ : st) {
    const auto t0 = std::chrono::steady_clock::now();
    CalcularValoresBellman(curvaCostoTermico.EnergiaTramo, curvaCostoTermico.CostoTramo, EnergiaValles, 1);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  st.counters["estados"] = grillaEstados.EstadosGrupo(1);
  st.counters["fuera_de_orimal"] = total > 0.0 ? (total - enOrimal) / total : 0.0;
}
BENCHMARK(BM_Bellman)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

// Solves counted by the seam of the valleys' problems.
int64_t resoluciones = 0;
void OrimalContado() {
  ++resoluciones;
  OrimalCronometrado();
}

// One year before the last (one recursion pass per group and iteration), every group followed by
// its copy as the following year's. Arguments: groups, lakes per group, and the intervals of the
// first lake and of the others.
void BM_AnioDeIteraciones(benchmark::State& st) {
  const int32_t grupos = static_cast<int32_t>(st.range(0)), lagos = static_cast<int32_t>(st.range(1));
  Sistema(grupos, lagos, static_cast<int32_t>(st.range(3)), grupos, 50);
  datosHidro.NSK(1) = static_cast<int32_t>(st.range(2));
  ConstruirGrillaEstados();
  const int32_t estados = grillaEstados.DesplazamientoGrupo(grupos);
  dimensiones.NTE = 52;
  SemanaInicial = 1;
  SemanaFinal = 52;
  dimensiones.NK = 2;
  dimensiones.NCL = 5;
  for (int32_t c = 1; c <= 5; ++c) dimensiones.FCL(c) = 0.2;
  CalcularCronicasPorClase();
  parametrosCorrida.JANDEB = 2027;
  parametrosCorrida.JANFIN = 2028;
  CopiarGrillaSiguiente();
  solverProblemaValles = &OrimalContado;

  // The evaluation pass's solves of one call, to tell the kinds apart.
  resoluciones = 0;
  CALEVA(2027, curvaCostoTermico.EnergiaTramo, curvaCostoTermico.CostoTramo, EnergiaValles);
  const int64_t porCaleva = resoluciones;

  enOrimal = 0.0;
  resoluciones = 0;
  double total = 0.0;
  for (auto _ : st) {
    for (int32_t k = 0; k <= 52; ++k)
      for (int32_t s = 1; s <= estados; ++s) valoresBellman.V(k, s) = 1.0e4f / static_cast<float>(s);
    const auto t0 = std::chrono::steady_clock::now();
    IterarValoresAnio(2027, curvaCostoTermico.EnergiaTramo, curvaCostoTermico.CostoTramo, grupos);
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  const double anios = static_cast<double>(st.iterations());
  const double caleva = static_cast<double>(porCaleva * dimensiones.NK * grupos);
  st.counters["estados"] = estados;
  st.counters["lagos"] = datosHidro.NSL;
  st.counters["resueltos_caleva"] = caleva;
  st.counters["resueltos_recursion"] = static_cast<double>(resoluciones) / anios - caleva;
  st.counters["parte_orimal"] = total > 0.0 ? enOrimal / total : 0.0;
}
BENCHMARK(BM_AnioDeIteraciones)
    ->Args({1, 2, 10, 10})   // 121 states
    ->Args({1, 3, 14, 9})    // 1,500 states
    ->Args({3, 3, 6, 6})     // 3 x 343 states, 9 lakes
    ->Args({10, 1, 30, 30})  // 10 x 31 states, 10 lakes
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

// The water-value driver on a fresh copy of the example case: the generators, then TAVIR.
void BM_TavirDllEjemplo(benchmark::State& st) {
  namespace fs = std::filesystem;
  const fs::path antes = fs::current_path();
  const fs::path caso =
      fs::temp_directory_path() /
      ("vorda-tavir-bench-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  fs::remove_all(caso);
  fs::copy(fs::path(VORDA_SOURCE_DIR) / "examples" / "basic", caso, fs::copy_options::recursive);
  fs::current_path(caso);
  int32_t estado = 0;
  for (auto _ : st) estado = ::TAVIRDLL();
  fs::current_path(antes);
  fs::remove_all(caso);
  st.counters["estado"] = estado;
}
BENCHMARK(BM_TavirDllEjemplo)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
