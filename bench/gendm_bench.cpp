// GENDM on a generated case at the limits of its tables: 30 regions, 300 sectors, 100 demand
// series, 5 load blocks, 15 study years. Reports the time of the whole run and per study year,
// without and with the per-agent block report rPDEMBH (its sums and its 15 yearly files).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "generators/gendm/gendm.h"

namespace {

namespace fs = std::filesystem;

// The namelist text in GenerarCaso repeats these sizes as literals (NRG = 30, NSR = 300, 300*0,
// NAN = 15), so a change here must be made there too.
constexpr int kRegiones = 30, kSectores = 300, kSeries = 100, kAnios = 15;

// The temporary stream closes at the end of the statement, so the file is complete before GENDM
// opens it.
void Escribir(const std::string& nombre, const std::string& texto) { std::ofstream(nombre) << texto; }

// Pads to a fixed width: 7 gives S007. The number may have at most three digits, since the
// unsigned subtraction would wrap with four.
std::string Nombre(int s) {
  std::string n = std::to_string(s);
  return "S" + std::string(3 - n.size(), '0') + n;
}
std::string Region(int r) {
  std::string n = std::to_string(r);
  return "R" + std::string(2 - n.size(), '0') + n;
}

// Writes the whole input into the current directory, so the caller must have moved to its own
// directory first. Only KPDEMBH varies between cases.
void GenerarCaso(int kpdembh) {
  fs::create_directories("internos");
  fs::create_directories("report");
  std::string g = " &PGENDM NAN = 15, LDADEB = 270101, NTY = 7, JTYOR = 1, 2, 3, 4, 5, 6, 7, JTYSL = 6, JTYFE = 7,\n";
  g += " NRG = 30, ARG = ";
  for (int r = 1; r <= kRegiones; ++r) g += "'" + Region(r) + "', ";
  g += "\n NSR = 300,\n ASR = ";
  for (int s = 1; s <= kSectores; ++s) g += "'" + Nombre(s) + "', ";
  g += "\n ARGSR = ";
  // Deals the sectors round the regions, ten to each: sector 30 goes to R30 and sector 31 back to
  // R01.
  for (int s = 1; s <= kSectores; ++s) g += "'" + Region((s - 1) % kRegiones + 1) + "', ";
  // Repeat counts must add up to the table sizes: LDAFE has two dates plus 298 zeros for 300
  // sectors, and BLOHOR has 7 + 11 + 5 + 1 = 24 hours.
  g += "\n LDACNX = 300*0, XDMTYP = 300*0.02, XDMSIG = 300*0.05, BTSEAN = 0, NSA = 4, JSADEB = 1, 14, 27, 40,\n"
       " LDAFE = 270101, 271225, 298*0, LDASL = 150*0, NTE = 52, NPO = 5, NHE = 5, 20, 40, 50, 53,\n"
       " NZD = 100, BCOUPE = 0, BMOENE = 0, PDMPRV = 0.0, XDMPRV = 0.0, BADETE = 0, BMONOT = 1, BSORTO = 0,\n"
       " BLOHOR = 7*'v', 11*'r', 5*'p', 'v', BOPTIM = 0, COMAHUE = 'R30', KHIMPBH = 0, KHIMPZLK = 1,\n"
       " KAGENTES = 0, KPDEMBH = " + std::to_string(kpdembh) + ", ARGTEMPHI = 30*0 /\n";
  Escribir("pgendm", g);
  Escribir("pvorda", " &PVORDA JANDEB = 2027, JANFIN = 2041, JTEDEB = 1, JTEFIN = 52, NZZ = 100 /\n");
  std::string p = "titulo\n";
  const char* temporadas[] = {"VER", "OTO", "INV", "PRI"};
  for (int s = 1; s <= kSectores; ++s)
    for (int t = 0; t < 4; ++t)
      for (const char* tipo : {"NUL", "SAB", "DOM"}) {
        // One line per sector, season and day type, with a bell-shaped peak at hour 20. For sector
        // 1 in the first season, hour 20 gives 520 + 400 = 920 and hour 16 gives 520 + 54 = 574.
        p += Nombre(s) + " " + temporadas[t] + " " + tipo;
        for (int h = 1; h <= 24; ++h)
          p += " " + std::to_string(500 + (s % 7) * 20 + t * 10 + static_cast<int>(400 * std::exp(-(h - 20) * (h - 20) / 8.0)));
        p += "\n";
      }
  Escribir("pdmtyp", p);
  Escribir("tsean", "titulo\n");
  std::string e = "titulo\n";
  // The years must span JANDEB to JANFIN. Growth of 2% applies to the 100 but not to the sector's
  // offset: sector 1 has 101 in 2027 and 103 in 2028.
  for (int y = 2027; y <= 2041; ++y)
    for (int s = 1; s <= kSectores; ++s)
      e += Nombre(s) + " " + std::to_string(y) + " " + std::to_string(100.0 * std::pow(1.02, y - 2027) + s) + "\n";
  Escribir("edm", e);
  Escribir("esrmo", "titulo\n");
  Escribir("fact", "titulo\n");
}

void CorrerEnLosLimites(benchmark::State& estado, int kpdembh) {
  // mkdtemp rewrites the X's in place, so this must be a writable array, and dir points into it.
  char plantilla[] = "/tmp/gendm-bench-XXXXXX";
  const char* dir = ::mkdtemp(plantilla);
  if (!dir) {
    estado.SkipWithError("no temporary directory");
    return;
  }
  const fs::path anterior = fs::current_path();
  fs::current_path(dir);
  GenerarCaso(kpdembh);
  for (auto _ : estado) {
    int32_t numero = 2, caso = 1;
    const int32_t st = vorda::GENDM(&numero, &caso);
    if (st != 0) estado.SkipWithError("GENDM failed");
  }
  // Rate plus invert yields time divided by years: one 30-second run over 15 years shows 2
  // seconds.
  estado.counters["s_por_anio"] =
      benchmark::Counter(static_cast<double>(kAnios) * estado.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // The relative path needs the temporary directory to be current still.
  estado.counters["MB_gendm"] = static_cast<double>(fs::file_size("internos/gendm")) / 1e6;
  fs::current_path(anterior);
  fs::remove_all(dir);
}
void BM_GendmEnLosLimites(benchmark::State& estado) { CorrerEnLosLimites(estado, 0); }
void BM_GendmEnLosLimitesConRPDEMBH(benchmark::State& estado) { CorrerEnLosLimites(estado, 1); }
// One fixed iteration makes each benchmark time a single whole run.
BENCHMARK(BM_GendmEnLosLimites)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(BM_GendmEnLosLimitesConRPDEMBH)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
