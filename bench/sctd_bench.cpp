// The over-cost program end to end: on the example case, and on a generated case at the limits
// (430 machines on 170 paliers with 200 cuplas, 30 parks, 38 hydro plants of which 2 fictitious
// with 20 small plants each, 15 years) at 20 and 100 series. Reports the run's time, its rows and
// its peak memory (VmHWM), next to a baseline in this binary that reads "sctdGenMWh" four times
// line by line and writes the result's bytes through buffered output, and the size of the four
// energy tables. The files take about 2.5 GB at 100 series; they go to a folder of their own under
// the temporary directory, removed at the end.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/filas.h"
#include "common/textio/unidades.h"
#include "entries/drivers.h"
#include "generators/handover/modulo_vorda.h"
#include "overcost/sctd.h"
#include "records/caso.h"

namespace {

namespace fs = std::filesystem;
using Reloj = std::chrono::steady_clock;

constexpr int kAnioInicial = 2027;

void Escribir(const std::string& nombre, const std::string& texto) { std::ofstream(nombre, std::ios::binary) << texto; }

std::string Codigo(const char* prefijo, int n, int ancho) {
  std::string s = std::to_string(n);
  return prefijo + std::string(static_cast<std::size_t>(ancho) - s.size(), '0') + s;
}

// What the energy file names: paliers, cuplas (palier and fuel), hydro plants, parks (type, name).
struct Entidades {
  std::vector<std::string> paliers;
  std::vector<std::pair<std::string, std::string>> cuplas;
  std::vector<std::string> plantas;
  std::vector<std::pair<std::string, std::string>> parques;
  std::size_t maquinas = 0, pares = 0, hidro = 0;  // the over-cost program's machine lists
};

// From the hand-over and the generators' machine lists in the current directory.
Entidades LeerEntidades() {
  Entidades e;
  if (vorda::LeerDatosLibres() != 0) std::abort();
  const vorda::ModuloVorda& mv = vorda::moduloVorda;
  for (int p = 1; p <= mv.NPAL; ++p) e.paliers.emplace_back(mv.NombresPaliers(p).trim());
  std::map<std::string, int> palierDe;
  for (int m = 1; m <= mv.NMAQ; ++m) palierDe[std::string(mv.NombresMaquinas(m).trim())] = mv.PalierDeMaquina(m);
  std::map<int, int> maquinasPorPalier;
  for (int m = 1; m <= mv.NMAQ; ++m) ++maquinasPorPalier[mv.PalierDeMaquina(m)];
  e.maquinas = static_cast<std::size_t>(mv.NMAQ);
  std::set<std::pair<std::string, std::string>> vistas;
  std::ifstream ter("sctd/internos/sctdGenDefMaqTer");
  for (std::string l; std::getline(ter, l);) {
    std::string nombre = l.substr(1, 12), combustible = l.substr(13, 3);
    nombre.erase(nombre.find_last_not_of(' ') + 1);
    const int p = palierDe[nombre];
    if (!vistas.insert({e.paliers[static_cast<std::size_t>(p - 1)], combustible}).second) continue;
    e.cuplas.emplace_back(e.paliers[static_cast<std::size_t>(p - 1)], combustible);
    e.pares += static_cast<std::size_t>(maquinasPorPalier[p]);
  }
  std::ifstream hid("sctd/internos/sctdGenDefMaqHid");
  for (std::string ahy, nemo; hid >> ahy >> nemo;) e.plantas.push_back(nemo);
  // The small plants: the first line of each record of "hyfic" holds its quoted description.
  std::ifstream chicas("hyfic");
  std::set<std::string> pequenas;
  for (std::string l; std::getline(chicas, l);) {
    if (l.find('\'') == std::string::npos) continue;
    std::istringstream in(l);
    int n;
    std::string ahy, nemo;
    if (in >> n >> ahy >> nemo) pequenas.insert(ahy + nemo);
  }
  e.hidro = e.plantas.size() + pequenas.size();
  std::ifstream ren("sctd/internos/sctdGenDefMaqRen");
  for (std::string tipo, nombre; ren >> tipo >> nombre;) e.parques.emplace_back(tipo, nombre);
  vorda::LiberarMemoriaModuloVorda();
  vorda::LiberarListaAnios();
  return e;
}

// The main model's energy rows of every entity in every year and series, through its own row
// writer: a base for each entity, plus the series and the week.
void EscribirEnergias(const Entidades& e, int anios, int series, const std::string& caso) {
  constexpr int kUnidad = 173;
  if (vorda::textio::Abrir(kUnidad, "sctd/internos/sctdGenMWh", "replace") != 0) std::abort();
  vorda::textio::EscribirRegistro(kUnidad, "Caso;Anio;Izz;Tipo;Id1;Id2;Id3;Id4;RCAL;...");
  vorda::ReportesActivos = true;
  float v[52];
  auto fila = [&](const char* tipo, const std::string& id1, const std::string& id2, const char* id3, float base,
                  int anio, int s) {
    for (int w = 0; w < 52; ++w) v[w] = base + static_cast<float>(s) + static_cast<float>(w);
    vorda::EscribirFilaSemanal(0, kUnidad, vorda::Texto<3>(caso), anio, s, vorda::Texto<3>(tipo), id1, id2, id3,
                               "--", "MER", v, vorda::Texto<1>("s"));
  };
  for (int a = 0; a < anios; ++a)
    for (int s = 1; s <= series; ++s) {
      const int anio = kAnioInicial + a;
      for (std::size_t i = 0; i < e.paliers.size(); ++i)
        fila("TER", e.paliers[i], "ENERGIA", "MWh", 1000.0f + 10.0f * static_cast<float>(i), anio, s);
      for (std::size_t i = 0; i < e.cuplas.size(); ++i)
        fila("TER", e.cuplas[i].first, e.cuplas[i].second, "MWhCup", 800.0f + static_cast<float>(i), anio, s);
      for (std::size_t i = 0; i < e.plantas.size(); ++i)
        fila("HID", e.plantas[i], "ENERGIA", "MWh", 5000.0f + static_cast<float>(i), anio, s);
      for (std::size_t i = 0; i < e.parques.size(); ++i)
        fila(e.parques[i].first.c_str(), e.parques[i].second, "ENERGIA", "MWh", 300.0f + static_cast<float>(i), anio, s);
    }
  vorda::ReportesActivos = false;
  if (vorda::textio::Cerrar(kUnidad) != 0) std::abort();
}

// The case at the limits in the current directory: its hand-over, machine lists and inputs.
void GenerarLimites(int anios, int series) {
  for (const char* d : {"sctd/input", "sctd/output", "sctd/internos", "sctd/logs"}) fs::create_directories(d);
  constexpr int kPaliers = 170, kMaquinas = 430, kBicombustible = 30, kPropias = 36, kChicas = 20, kParques = 30;
  const int ultimo = kAnioInicial + anios - 1;
  if (vorda::ReservarMemoriaModuloVorda(kAnioInicial, ultimo, kMaquinas, kPaliers) != 0) std::abort();
  vorda::ModuloVorda& mv = vorda::moduloVorda;
  // 90 paliers of 3 machines, then 80 of 2.
  std::vector<int> palier;
  for (int p = 1; p <= kPaliers; ++p)
    for (int k = 0; k < (p <= 90 ? 3 : 2); ++k) palier.push_back(p);
  std::string defTer, clasTer = "MAQUINA ANIO SEMANA CLASIF NUM TIPO CONC\n";
  for (int p = 1; p <= kPaliers; ++p) mv.NombresPaliers(p) = Codigo("PAL", p, 4);
  for (int m = 1; m <= kMaquinas; ++m) {
    const int p = palier[static_cast<std::size_t>(m - 1)];
    const std::string nombre = Codigo("M", m, 4) + "TG1";
    mv.NombresMaquinas(m) = nombre;
    mv.PalierDeMaquina(m) = p;
    const float parte = 1.0f / (p <= 90 ? 3.0f : 2.0f);
    for (int y = 1; y <= anios; ++y)
      for (int w = 1; w <= 52; ++w) {
        mv.ParticipacionMaquina(y, w, m) = parte;
        mv.PotenciaDisponibleMaquina(y, w, m) = 0.15f;
      }
    const std::string n12 = (nombre + "            ").substr(0, 12);
    defTer += " " + n12 + "GNA CVGN\n";
    // The first 30 paliers burn diesel too.
    if (p <= kBicombustible) defTer += " " + n12 + "DOL CVBD\n";
    clasTer += nombre + " 2027 1 TER_BASE 1 TER BASE\n";
  }
  for (int w = 1; w <= 52; ++w)
    for (int t = 1; t <= 2; ++t) mv.PesosSemanaMesCopia(w, w > 48 ? 12 : (w - 1) / 4 + 1, t) = 1.0f;
  if (vorda::EscribirDatosLibres() != 0) std::abort();
  vorda::LiberarMemoriaModuloVorda();
  vorda::LiberarListaAnios();
  Escribir("sctd/internos/sctdGenDefMaqTer", defTer);
  std::string defHid, clasHid = "COD NEMO ANIO SEMANA CLASIF NUM TIPO CONC\n", dispHid = "NEMO ANIO DISP\n";
  std::string hyfic = "NUM SITIO CENTRAL DESCRIPCION ANIO SERIE SEMANAS\n";
  const std::string doce = " 100 100 100 100 100 100 100 100 100 100 100 100\n";
  for (int i = 1; i <= kPropias; ++i) {
    const std::string nemo = Codigo("HID", i, 3);
    defHid += " H" + Codigo("", i, 2) + " " + nemo + "\n";
    clasHid += "H" + Codigo("", i, 2) + " " + nemo + " 2027 1 HID_EMB 1 HID BASE\n";
    dispHid += nemo + " 2027" + doce;
  }
  int n = 0;
  for (const char* codigo : {"HPA", "HPB"}) {
    defHid += std::string(" ") + codigo + " ###" + codigo + "\n";
    for (int k = 1; k <= kChicas; ++k) {
      const std::string nemo = std::string(codigo).substr(1) + Codigo("C", k, 3);
      hyfic += std::to_string(++n) + " " + codigo + " " + nemo + " 'PEQUENA' 0 1";
      for (int w = 1; w <= 52; ++w) hyfic += " " + std::to_string(1 + (k + w) % 5);
      hyfic += "\n";
      clasHid += std::string(codigo) + " " + nemo + " 2027 1 HID_PCH 2 HID BASE\n";
      dispHid += nemo + " 2027" + doce;
    }
  }
  Escribir("sctd/internos/sctdGenDefMaqHid", defHid);
  Escribir("hyfic", hyfic);
  std::string defRen, clasRen = "PARQUE ANIO SEMANA CLASIF NUM TIPO CONC\n", dispRen = "PARQUE ANIO DISP\n";
  for (int j = 1; j <= kParques; ++j) {
    const bool eol = j <= 20;
    const std::string nombre = Codigo(eol ? "EOL" : "SOL", j, 5);
    defRen += std::string(eol ? " EOL " : " SOL ") + nombre + "\n";
    clasRen += nombre + (eol ? " 2027 1 REN_EOL 1 EOL BASE\n" : " 2027 1 REN_SOL 1 SOL BASE\n");
    for (int a = kAnioInicial; a <= ultimo; ++a) dispRen += nombre + " " + std::to_string(a) + doce;
  }
  Escribir("sctd/internos/sctdGenDefMaqRen", defRen);
  Escribir("sctd/input/sctdClasif",
           "NOMBRE NUM TIPO CONC CFIJO RAGD RAFO RPM RINV RRES CVGN CVFG CVBD CVCM CVNU RCVH RCVE RCVS CV01 CV02 CV03\n"
           "TER_BASE 1 TER BASE 12 2.5 1.5 6 8 0 52 128 158 46 11.5 0 0 0 0 0 0\n"
           "HID_EMB 1 HID BASE 9 2 1 5 7 0 0 0 0 0 0 3 0 0 0 0 0\n"
           "HID_PCH 2 HID BASE 4 1 1 3 4 0 0 0 0 0 0 1.5 0 0 0 0 0\n"
           "REN_EOL 1 EOL BASE 15 1 1 2 10 0 0 0 0 0 0 0 5 0 0 0 0\n"
           "REN_SOL 1 SOL BASE 20 1 1 2 10 0 0 0 0 0 0 0 0 4 0 0 0\n");
  Escribir("sctd/input/sctdClasifMaqTer", clasTer);
  Escribir("sctd/input/sctdClasifMaqHid", clasHid);
  Escribir("sctd/input/sctdClasifMaqRen", clasRen);
  std::string hrp = "ANIO HORAS\n";
  for (int a = kAnioInicial; a <= ultimo; ++a) hrp += std::to_string(a) + " 744 672 744 720 744 720 744 744 720 744 720 744\n";
  Escribir("sctd/input/sctdHRP", hrp);
  Escribir("sctd/input/sctdDispMaqHid", dispHid);
  Escribir("sctd/input/sctdDispMaqRen", dispRen);
  Escribir("gvorda", " 2027\n " + std::to_string(ultimo) + "\n 1\n " + std::to_string(series) + "\n T\n");
}

// A line of the process's status in MB: the resident memory (VmRSS) or its peak since the last
// reset (VmHWM).
double MemoriaMB(const std::string& clave) {
  std::ifstream f("/proc/self/status");
  for (std::string l; std::getline(f, l);)
    if (l.rfind(clave + ":", 0) == 0) return std::stod(l.substr(clave.size() + 1)) / 1024.0;
  return 0.0;
}
void ReiniciarPico() { std::ofstream("/proc/self/clear_refs") << "5"; }

double Segundos(Reloj::time_point desde) { return std::chrono::duration<double>(Reloj::now() - desde).count(); }

// Reads the energy file four times, a line at a time, and writes as many bytes as the result in
// lines of its rows' length through buffered output.
double Base(const std::string& resultado) {
  const auto bytes = static_cast<std::size_t>(fs::file_size(resultado));
  const auto t0 = Reloj::now();
  std::size_t leidos = 0;
  for (int i = 0; i < 4; ++i) {
    std::ifstream f("sctd/internos/sctdGenMWh");
    for (std::string l; std::getline(f, l);) leidos += l.size();
  }
  std::FILE* s = std::fopen("base.csv", "wb");
  const std::string fila(270, 'x');
  for (std::size_t escritos = 0; escritos < bytes; escritos += fila.size() + 1) {
    std::fputs(fila.c_str(), s);
    std::fputc('\n', s);
  }
  std::fclose(s);
  const double t = Segundos(t0);
  benchmark::DoNotOptimize(leidos);
  fs::remove("base.csv");
  return t;
}

std::size_t Lineas(const std::string& archivo) {
  std::FILE* f = std::fopen(archivo.c_str(), "rb");
  std::size_t n = 0;
  char b[1 << 16];
  for (std::size_t k; (k = std::fread(b, 1, sizeof b, f)) > 0;)
    for (std::size_t i = 0; i < k; ++i) n += b[i] == '\n';
  std::fclose(f);
  return n;
}

struct Medida {
  double segundos = 0, base = 0, antesMB = 0, picoMB = 0, tablasMB = 0;
  std::size_t filas = 0;
};
std::map<int, Medida> medidas;  // by series, for the ratio of 100 to 20

// One run in `dir` of a case that `preparar` leaves there; the run itself timed.
void Correr(benchmark::State& st, const fs::path& dir, int series, int anios, const std::function<void()>& preparar) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  const fs::path antes = fs::current_path();
  fs::current_path(dir);
  preparar();
  const Entidades e = LeerEntidades();
  EscribirEnergias(e, anios, series, "001");
  const double tablas =
      4.0 * anios * series * 52 * static_cast<double>(e.maquinas + e.pares + e.hidro + e.parques.size()) / 1048576.0;
  Medida m;
  for (auto _ : st) {
    ReiniciarPico();
    m.antesMB = MemoriaMB("VmRSS");
    const auto t0 = Reloj::now();
    const int32_t estado = vorda::EjecutarSctd();
    m.segundos = Segundos(t0);
    m.picoMB = MemoriaMB("VmHWM");
    if (estado != 0) st.SkipWithError("the run's status is not 0");
    st.SetIterationTime(m.segundos);
  }
  const std::string resultado = "sctd/output/C001_sctdRes.csv";
  m.filas = Lineas(resultado);
  m.base = Base(resultado);
  m.tablasMB = tablas;
  medidas[series] = m;
  st.counters["filas"] = static_cast<double>(m.filas);
  st.counters["base_s"] = m.base;
  st.counters["x_base"] = m.segundos / m.base;
  // What the run adds to the memory the process held before it, over its energy tables.
  st.counters["pico_MB"] = m.picoMB;
  st.counters["antes_MB"] = m.antesMB;
  st.counters["tablas_MB"] = m.tablasMB;
  st.counters["resto_MB"] = m.picoMB - m.antesMB - m.tablasMB;
  if (medidas.count(20) && series == 100) st.counters["x_20_series"] = m.segundos / medidas[20].segundos;
  fs::current_path(antes);
  fs::remove_all(dir);
}

fs::path Carpeta(const std::string& nombre) {
  return fs::temp_directory_path() / ("vorda-sctd-bench-" + std::to_string(::getpid()) + "-" + nombre);
}

void BM_SctdEjemplo(benchmark::State& st) {
  Correr(st, Carpeta("ejemplo"), 5, 2, [] {
    fs::copy(fs::path(VORDA_SOURCE_DIR) / "examples" / "basic", ".", fs::copy_options::recursive);
    double estado = 1;
    vorda::vordadll(1, 0, &estado, 1);
    if (estado != 0) std::abort();
    // The run summary that the main model will write.
    Escribir("gvorda", " 2027\n 2028\n 1\n 5\n T\n");
  });
}
BENCHMARK(BM_SctdEjemplo)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_SctdLimites(benchmark::State& st) {
  const int series = static_cast<int>(st.range(0));
  Correr(st, Carpeta("limites"), series, 15, [&] { GenerarLimites(15, series); });
}
BENCHMARK(BM_SctdLimites)->Arg(20)->Arg(100)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
