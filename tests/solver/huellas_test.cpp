// The solver's results, bit for bit, over a fixed set of problems solved one after the other in
// one process: the weekly programs of the example case (every week of series 1 in the dispatch's
// order), those of its first week scaled up, a few of them at the higher precision levels, and
// the first problems of the random stream of the cross-check. Each solve is reduced to a hash of
// everything it leaves behind: values, statuses, duals, costs, the result flag and level, the
// iteration and exchange counts, the basis (positions, trees, statuses, keys), the stored inverse,
// the kept candidate list and the text it wrote. The table of hashes was made by the solver as it
// stood before its iteration was made cheaper; every later change must leave it as it is.
//
// VORDA_HUELLAS_TODAS=1 runs the whole set (1200 random problems and the week at the limits) instead
// of its first part (40 random problems);
// VORDA_HUELLAS_ESCRIBIR=1 rewrites the table from the solver as it is (only to extend the set).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "solver/generador.h"
#include "solver/orimal.h"
#include "solver/orimal_pasos.h"
#include "solver/problema_archivo.h"

namespace vorda {
namespace {

using namespace prueba;

constexpr int kAleatoriosCI = 40;
constexpr int kAleatoriosTodos = 1200;
// The example's week scaled to the solver's limits: 210 rows, 32 blocks, 466 vertices.
constexpr int kEscalaLimites = 15;

// FNV-1a over the bytes of every value, in a fixed order.
struct Huella {
  uint64_t h = 1469598103934665603ull;
  void Bytes(const void* p, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(p);
    for (std::size_t i = 0; i < n; ++i) {
      h ^= b[i];
      h *= 1099511628211ull;
    }
  }
  template <class T>
  void Valor(const T& x) {
    Bytes(&x, sizeof x);
  }
  template <class A>
  void Tramo(const A& a, int desde, int hasta) {
    for (int i = desde; i <= hasta; ++i) Valor(a(i));
  }
};

uint64_t HuellaDeLaResolucion(const std::string& salida) {
  const ProblemaLP& P = problemaLP;
  const ControlOrimal& C = controlOrimal;
  Huella h;
  h.Valor(estadoOrimal.EstadoOrimal);
  h.Valor(P.BER);
  h.Valor(P.CVC);
  h.Valor(P.CVE);
  h.Valor(C.ZED);
  h.Valor(C.IT);
  h.Valor(C.NECHAN);
  h.Valor(C.NBGT);
  h.Valor(C.NBGH);
  h.Tramo(P.XS0, 1, C.NBGTPR);
  h.Tramo(P.IETAS0, 1, C.NBGTPR);
  h.Tramo(P.XRP, 1, C.NBGHPR);
  h.Tramo(P.IETARP, 1, C.NBGHPR);
  h.Tramo(P.KSR, 1, C.NT);
  h.Tramo(P.K0P, 1, C.NBLIQP);
  h.Tramo(P.II, 1, C.NT);
  h.Tramo(P.JNDGR, 1, C.NT);
  h.Tramo(P.XGROU, 1, C.NT);
  h.Tramo(P.JBGR, 1, C.NT);
  h.Tramo(P.JLIE, 1, C.NBLOC);
  h.Tramo(P.JNC, 1, C.NBLOC);
  h.Tramo(P.MUM, 1, C.NBLIQP);
  h.Tramo(P.XH, 1, C.NBLIQP);
  h.Tramo(P.JBAS, 1, C.NBGH);
  h.Tramo(P.IPTDP, 0, C.NT);
  if (estadoOrimal.EstadoOrimal <= 10) {
    h.Tramo(P.IDL, P.IPTDP(0) + 1, P.IPTDP(C.NT));
    h.Tramo(P.DPRIM, P.IPTDP(0) + 1, P.IPTDP(C.NT));
  }
  const ListaCandidatosArco& L = listaCandidatosArco;
  h.Tramo(L.CP, 1, kCapacidadLista);
  h.Tramo(L.arco, 1, kCapacidadLista);
  h.Tramo(L.bloque, 1, kCapacidadLista);
  h.Valor(L.propietario);
  h.Valor(ContadorVerificacion);
  h.Bytes(salida.data(), salida.size());
  return h.h;
}

struct Caso {
  std::string nombre;
  ProblemaP p;
  int32_t nivel = 0;
};

// The whole set, or its first part for CI: the order is fixed, since every solve starts from the
// candidate list that the one before left, and the part is a prefix of the whole.
std::vector<Caso> ConjuntoFijo(bool todo) {
  std::vector<Caso> casos;
  std::vector<ProblemaNombrado> semanas;
  std::string error;
  if (!LeerProblemas(ArchivoDatosSolver("semanas_ejemplo.txt"), semanas, error)) {
    ADD_FAILURE() << error;
    return casos;
  }
  for (const auto& s : semanas) casos.push_back({s.nombre, s.p, 0});
  // The first week's three programs at 2x and 4x, and at the solver's limits in the whole set.
  const auto escalados = [&](int k) {
    for (int q = 0; q < 3 && q < static_cast<int>(semanas.size()); ++q)
      casos.push_back({semanas[q].nombre + "_x" + std::to_string(k), EscalarSemana(semanas[q].p, k), 0});
  };
  escalados(2);
  escalados(4);
  // The dispatch retries a week one level up at a time.
  for (int32_t nivel = 1; nivel <= 6 && semanas.size() > 1; ++nivel)
    casos.push_back({semanas[1].nombre + "_nivel" + std::to_string(nivel), semanas[1].p, nivel});
  std::mt19937_64 rng(20240611);
  const int aleatorios = todo ? kAleatoriosTodos : kAleatoriosCI;
  for (int c = 1; c <= aleatorios; ++c) casos.push_back({"aleatorio" + std::to_string(c), GenerarProblema(rng).p, 0});
  if (todo) escalados(kEscalaLimites);
  return casos;
}

TEST(HuellasOrimal, CadaResolucionDelConjuntoFijoDejaLoMismo) {
  const bool todas = std::getenv("VORDA_HUELLAS_TODAS") != nullptr;
  const bool escribir = std::getenv("VORDA_HUELLAS_ESCRIBIR") != nullptr;
  const std::string tabla = ArchivoDatosSolver("huellas.txt");
  std::map<std::string, uint64_t> esperadas;
  if (!escribir) {
    std::ifstream f(tabla);
    ASSERT_TRUE(f) << tabla;
    std::string nombre, valor;
    while (f >> nombre >> valor) esperadas[nombre] = std::strtoull(valor.c_str(), nullptr, 16);
  }
  const std::vector<Caso> casos = ConjuntoFijo(todas || escribir);
  ASSERT_GT(casos.size(), 160u);
  FijarLimites();
  // The state kept for the life of the process, as a newly loaded library has it.
  ContadorVerificacion = 0;
  listaCandidatosArco = ListaCandidatosArco{{}, {}, {}, 9999};
  std::ostringstream nueva;
  int distintas = 0;
  for (const Caso& c : casos) {
    Cargar(c.p);
    estadoOrimal.EstadoOrimal = c.nivel;
    testing::internal::CaptureStdout();
    ORIMAL();
    const std::string salida = testing::internal::GetCapturedStdout();
    // The set holds problems the inverse's capacity never troubles.
    ASSERT_EQ(salida.find("DEPASSE LE DIMENSIONNEMENT"), std::string::npos) << c.nombre;
    const uint64_t h = HuellaDeLaResolucion(salida);
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    nueva << c.nombre << ' ' << hex << '\n';
    if (escribir) continue;
    const auto e = esperadas.find(c.nombre);
    ASSERT_NE(e, esperadas.end()) << c.nombre << " is not in " << tabla;
    if (e->second != h) {
      ADD_FAILURE() << c.nombre << ": hash " << hex << ", the table holds " << std::hex << e->second << std::dec
                    << " (EstadoOrimal " << estadoOrimal.EstadoOrimal << ", IT " << controlOrimal.IT << ")";
      if (++distintas >= 10) break;
    }
  }
  if (escribir) {
    std::ofstream f(tabla);
    f << nueva.str();
    ASSERT_TRUE(f) << tabla;
  }
}

}  // namespace
}  // namespace vorda
