// The main model on the example case, through the suite driver as a host calls it: the time of
// one VORDA run (the generators before it are not timed), the share of that time spent in the
// weekly dispatch (DespacharSemana, ORIMAL's solves included) and in ORIMAL alone, and the time
// per series-week with 1, 5 and 20 series (chronicles 1 to 5 repeated), which should stay about
// the same: the run grows with its series and nothing else.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "dispatch/driver/despachar_semana.h"
#include "dispatch/driver/despacho_interno.h"
#include "entries/drivers.h"
#include "run/serie_semanas.h"
#include "run/vorda.h"
#include "solver/orimal.h"

namespace {

using namespace vorda;
using Reloj = std::chrono::steady_clock;

double Segundos(Reloj::time_point desde) { return std::chrono::duration<double>(Reloj::now() - desde).count(); }

struct Medida {
  double vorda = 0.0, despacho = 0.0, orimal = 0.0;
  int64_t despachos = 0;
};
Medida medida;

void DespachoMedido(int32_t modo, int32_t& estado, char etiqueta) {
  const auto t0 = Reloj::now();
  DespacharSemana(modo, estado, etiqueta);
  medida.despacho += Segundos(t0);
  ++medida.despachos;
}

void OrimalMedido() {
  const auto t0 = Reloj::now();
  ORIMAL();
  medida.orimal += Segundos(t0);
}

int32_t VordaMedido(int32_t* numero, int32_t*) {
  const auto t0 = Reloj::now();
  const int32_t st = ::VORDA(numero);
  medida.vorda += Segundos(t0);
  return st;
}

// "pvorda" with `series` series: chronicles 1 to 5 in turn for every kind, equal weights.
void FijarSeries(const std::filesystem::path& caso, int32_t series) {
  std::ifstream in(caso / "pvorda", std::ios::binary);
  std::stringstream b;
  b << in.rdbuf();
  std::string s = b.str();
  std::string lista;
  for (int32_t i = 1; i <= series; ++i) lista += (i > 1 ? ", " : "") + std::to_string(1 + (i - 1) % 5);
  const auto cambiar = [&s](const std::string& antes, const std::string& despues) {
    const auto i = s.find(antes);
    if (i != std::string::npos) s.replace(i, antes.size(), despues);
  };
  cambiar("NZZ = 5, FZZ = 5*0.2,", "NZZ = " + std::to_string(series) + ", FZZ = " + std::to_string(series) + "*" +
                                       std::to_string(1.0 / series) + ",");
  for (const char* item : {"JZZDM", "JZZTH", "JZZCN", "JZZGA", "JZZCX", "JZZAP", "JZZVI"})
    cambiar(std::string(item) + " = 1, 2, 3, 4, 5,", std::string(item) + " = " + lista + ",");
  cambiar("JZZHY = 5*1,", "JZZHY = " + std::to_string(series) + "*1,");
  std::ofstream(caso / "pvorda", std::ios::binary) << s;
}

// Argument: the number of series. Each iteration runs the whole chain of case 7 with its reports
// on a fresh copy of the example; the time is VORDA's alone.
void BM_VordaEjemplo(benchmark::State& st) {
  namespace fs = std::filesystem;
  const int32_t series = static_cast<int32_t>(st.range(0));
  const fs::path antes = fs::current_path();
  const fs::path caso = fs::temp_directory_path() /
                        ("vorda-bench-" + std::to_string(Reloj::now().time_since_epoch().count()));
  ProgramasCadena cadena = CadenaDelSistema();
  cadena.VORDA = &VordaMedido;
  FijarCadenaParaPruebas(&cadena);
  PasosSemana pasos = PasosDelSistema();
  pasos.Despachar = &DespachoMedido;
  FijarPasosParaPruebas(&pasos);
  resolvedorSemana = &OrimalMedido;
  medida = {};
  double estado = 0.0;
  for (auto _ : st) {
    fs::remove_all(caso);
    fs::copy(fs::path(VORDA_SOURCE_DIR) / "examples" / "basic", caso, fs::copy_options::recursive);
    FijarSeries(caso, series);
    fs::current_path(caso);
    const double previo = medida.vorda;
    ::vordadll(7, 0, &estado, 1);
    fs::current_path(antes);
    st.SetIterationTime(medida.vorda - previo);
    if (estado != 0.0) {
      st.SkipWithError("the chain did not end in status 0");
      break;
    }
  }
  resolvedorSemana = &ORIMAL;
  FijarPasosParaPruebas(nullptr);
  FijarCadenaParaPruebas(nullptr);
  fs::remove_all(caso);
  const double corridas = static_cast<double>(st.iterations());
  if (corridas > 0 && medida.vorda > 0.0) {
    st.counters["dispatch_share_%"] = 100.0 * medida.despacho / medida.vorda;
    st.counters["orimal_share_%"] = 100.0 * medida.orimal / medida.vorda;
    st.counters["dispatches_per_run"] = static_cast<double>(medida.despachos) / corridas;
    // Two study years of 52 weeks.
    st.counters["ms_per_series_week"] = 1e3 * medida.vorda / (corridas * 2.0 * 52.0 * series);
  }
}
BENCHMARK(BM_VordaEjemplo)->Arg(1)->Arg(5)->Arg(20)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
