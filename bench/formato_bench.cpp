// The weekly report row -- a case code, a year, a series and 52 weekly values, ';'-separated --
// written through a layout parsed once, against the same row composed with snprintf.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "common/textio/formato.h"

namespace {

using vorda::textio::Escritor;
using vorda::textio::Formato;

std::vector<double> Valores() {
  std::vector<double> v(52);
  // Plausible weekly energies and prices, with every kind of rounding in the three decimals.
  for (int i = 0; i < 52; ++i) v[i] = (i % 7 == 0 ? -1.0 : 1.0) * (1234.5678 + i * 97.123456 + i * i * 0.0125);
  return v;
}

void Snprintf(std::string& s, const char* caso, int anio, int serie, const std::vector<double>& v) {
  char b[1024];
  int n = std::snprintf(b, sizeof b, "%3.3s;%4d;%4d", caso, anio, serie);
  for (double x : v) n += std::snprintf(b + n, sizeof b - static_cast<std::size_t>(n), ";%15.3f", x);
  s.assign(b, static_cast<std::size_t>(n));
}

void ConEscritor(std::string& s, const Formato& f, const char* caso, int anio, int serie,
                 const std::vector<double>& v) {
  s.clear();
  Escritor e(&s, f);
  e << caso << anio << serie << std::span<const double>(v);
  e.Terminar();
}

const Formato& Fila() {
  static const Formato f("(A3,';',I4,';',I4,52(';',F15.3))");
  return f;
}

void BM_FilaConEscritor(benchmark::State& st) {
  const std::vector<double> v = Valores();
  std::string s, ref;
  Snprintf(ref, "C01", 2030, 12, v);
  ConEscritor(s, Fila(), "C01", 2030, 12, v);
  if (s != ref) {
    std::fprintf(stderr, "the two rows differ:\n%s\n%s\n", s.c_str(), ref.c_str());
    std::abort();
  }
  for (auto _ : st) {
    ConEscritor(s, Fila(), "C01", 2030, 12, v);
    benchmark::DoNotOptimize(s.data());
  }
  st.SetItemsProcessed(st.iterations() * 52);
}
BENCHMARK(BM_FilaConEscritor);

void BM_FilaConSnprintf(benchmark::State& st) {
  const std::vector<double> v = Valores();
  std::string s;
  for (auto _ : st) {
    Snprintf(s, "C01", 2030, 12, v);
    benchmark::DoNotOptimize(s.data());
  }
  st.SetItemsProcessed(st.iterations() * 52);
}
BENCHMARK(BM_FilaConSnprintf);

// The layout parsed for every row, for scale: what a caller pays who does not keep it.
void BM_FilaAnalizandoCadaVez(benchmark::State& st) {
  const std::vector<double> v = Valores();
  std::string s;
  for (auto _ : st) {
    const Formato f("(A3,';',I4,';',I4,52(';',F15.3))");
    ConEscritor(s, f, "C01", 2030, 12, v);
    benchmark::DoNotOptimize(s.data());
  }
}
BENCHMARK(BM_FilaAnalizandoCadaVez);

}  // namespace
