// ORIMAL against an independent LP solver on a fixed stream of random problems of its shape,
// solved one after the other in one process, as the callers do (the kept candidate list and
// the first-pass marker carry over from one solve to the next).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <random>
#include <string>

#include "solver/generador.h"
#include "solver/orimal.h"

namespace vorda {
namespace {

using namespace prueba;

const char* NombreTalla(Talla t) {
  switch (t) {
    case Talla::Diminuta: return "diminuta";
    case Talla::Pequena: return "pequena";
    case Talla::Mediana: return "mediana";
    case Talla::Grande: return "grande";
    case Talla::Limite: return "limite";
  }
  return "?";
}

// A seed or a count can be given to replay a failing sequence: VORDA_CONTRASTE_SEMILLA and
// VORDA_CONTRASTE_CASOS.
uint64_t Variable(const char* nombre, uint64_t porDefecto) {
  const char* v = std::getenv(nombre);
  return v ? std::strtoull(v, nullptr, 10) : porDefecto;
}

TEST(ContrasteOrimal, MilProblemasAleatoriosContraClp) {
  const uint64_t semilla = Variable("VORDA_CONTRASTE_SEMILLA", 20240611);
  const int casos = static_cast<int>(Variable("VORDA_CONTRASTE_CASOS", 1200));
  std::mt19937_64 rng(semilla);
  FijarLimites();
  int factibles = 0, infactibles = 0, conDuales = 0;
  for (int caso = 1; caso <= casos; ++caso) {
    const Generado g = GenerarProblema(rng);
    const std::string donde = "semilla " + std::to_string(semilla) + ", caso " + std::to_string(caso) + " (" +
                              NombreTalla(g.talla) + ", " + std::to_string(g.p.filas.size()) + " filas, " +
                              std::to_string(NumeroArcos(g.p)) + " arcos)";
    const ResultadoReferencia ref = ResolverReferencia(g.p);
    Cargar(g.p);
    testing::internal::CaptureStdout();
    ORIMAL();
    const std::string salida = testing::internal::GetCapturedStdout();
    ASSERT_LE(estadoOrimal.EstadoOrimal, 10) << donde << "\n" << salida;
    if (g.forzadoInfactible) {
      ASSERT_FALSE(ref.factible) << donde;
    }
    if (!ref.factible) {
      ++infactibles;
      EXPECT_EQ(problemaLP.BER, 1) << donde << "\n" << salida;
      if (testing::Test::HasFailure()) break;
      continue;
    }
    ASSERT_TRUE(ref.optimo) << donde;
    ++factibles;
    ASSERT_EQ(problemaLP.BER, 0) << donde << "\n" << salida;
    const SolucionP s = LeerSolucion(g.p);
    EXPECT_LE(MayorViolacion(g.p, s), 0.001) << donde;
    const double escala = EscalaCoste(g.p, s);
    const double tolerancia = 1e-6 * std::fmax(1.0, escala) + 2e-7 * escala;
    EXPECT_NEAR(problemaLP.CVC, ref.objetivo, tolerancia) << donde;
    EXPECT_NEAR(Coste(g.p, s), problemaLP.CVC, tolerancia) << donde;
    if (!ref.degenerado) {
      ++conDuales;
      for (std::size_t t = 0; t < g.p.filas.size(); ++t) {
        EXPECT_NEAR(problemaLP.KSR(static_cast<int>(t) + 1), ref.dualesFilas[t],
                    1e-5 * std::fmax(1.0, std::fabs(ref.dualesFilas[t])))
            << donde << ", fila " << t + 1;
      }
    }
    if (testing::Test::HasFailure()) {
      ADD_FAILURE() << "first failing problem: " << donde;
      break;
    }
  }
  std::printf("factibles %d, infactibles %d, con duales unicos %d\n", factibles, infactibles, conDuales);
}

}  // namespace
}  // namespace vorda
