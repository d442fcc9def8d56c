// An inverse that overflows its capacity part-way through a solve: the solve reinverts at the
// basis it has reached, which stores the inverse packed, and goes on; it ends as an invalid basis
// only when the reinverted inverse does not fit either, or when it overflows again within a few
// iterations. The example's normal program of its first week needs at most 73 entries (with
// the room for one more entry a column that an update needs); below that it overflows late in
// its solve.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "solver/fixture_solver.h"
#include "support/casos.h"
#include "solver/problema_archivo.h"
#include "solver/referencia_clp.h"

namespace vorda {
namespace {

using namespace prueba;

class Desborde : public PruebaSolver {
 protected:
  static ProblemaP SemanaNormal() {
    std::vector<ProblemaNombrado> semanas;
    std::string error;
    EXPECT_TRUE(LeerProblemas(ArchivoDatosSolver("semanas_ejemplo.txt"), semanas, error)) << error;
    EXPECT_EQ(semanas.at(1).nombre, "semana1_modo1");
    return semanas.at(1).p;
  }
  static std::string Linea(int ndim) {
    char n[16];
    std::snprintf(n, sizeof n, "%10d", ndim);
    return std::string("     SP EDPRI: LE NB D'ELEMENTS NON NULS DANS DPRIM DEPASSE LE DIMENSIONNEMENT:") + n + "\n";
  }
  static int Contar(const std::string& s, const std::string& que) {
    int n = 0;
    for (std::size_t p = s.find(que); p != std::string::npos; p = s.find(que, p + 1)) ++n;
    return n;
  }
};

TEST_F(Desborde, AMitadDeCaminoSeReinvierteYDaElOptimoDeClp) {
  const ProblemaP p = SemanaNormal();
  const ResultadoReferencia ref = ResolverReferencia(p);
  ASSERT_TRUE(ref.optimo);
  Cargar(p);
  controlOrimal.NDIM = 70;
  const std::string salida = Salida([] { ORIMAL(); });
  // The message as before, once: to the console and the error unit, then the epilogue.
  EXPECT_EQ(salida, Linea(70) + Linea(70) + " Errores Graves \n");
  EXPECT_EQ(RegistroLog(), Linea(70) + " Errores Graves \n");
  EXPECT_EQ(estadoOrimal.EstadoOrimal, 0);
  ASSERT_EQ(problemaLP.BER, 0);
  const SolucionP s = LeerSolucion(p);
  EXPECT_LE(MayorViolacion(p, s), 0.001);
  const double escala = EscalaCoste(p, s);
  EXPECT_NEAR(problemaLP.CVC, ref.objetivo, 1e-6 * std::fmax(1.0, escala) + 2e-7 * escala);
}

struct CasoSinSitio {
  const char* nombre;
  int ndim;
};

class DesbordeSinSitio : public Desborde, public testing::WithParamInterface<CasoSinSitio> {};

// The basis met at the overflow has an inverse of more entries than fit (with an update's room);
// or it fits, but the next iteration overflows again.
TEST_P(DesbordeSinSitio, TerminaComoBaseInvalidaSinResultados) {
  Cargar(SemanaNormal());
  controlOrimal.NDIM = GetParam().ndim;
  problemaLP.XS0(1) = -3.0f;
  problemaLP.BER = 7;
  const std::string salida = Salida([] { ORIMAL(); });
  EXPECT_EQ(Contar(salida, Linea(GetParam().ndim)), 4) << salida;
  EXPECT_EQ(Contar(salida, " Errores Graves \n"), 2) << salida;
  EXPECT_EQ(estadoOrimal.EstadoOrimal, 99);
  EXPECT_FLOAT_EQ(problemaLP.XS0(1), -3.0f);
  EXPECT_EQ(problemaLP.BER, 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, DesbordeSinSitio,
                         testing::Values(CasoSinSitio{"LaReinversionNoCabe", 64},
                                         CasoSinSitio{"DesbordaOtraVezEnSeguida", 60}),
                         NombreDeCaso());

}  // namespace
}  // namespace vorda
