// Every iteration of the method checked against dense algebra: after each exchange the stored
// inverse is the inverse of the working basis, the basic values solve the basis equations, the
// objective is their cost, the incrementally updated duals are those of the new basis, and the
// basis check finds nothing to report.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "solver/algebra.h"
#include "solver/conduccion.h"
#include "solver/generador.h"
#include "solver/orimal.h"

namespace vorda {
namespace {

using namespace prueba;

TEST(Iteraciones, CadaCambioDejaUnaBaseCoherente) {
  std::mt19937_64 rng(777);
  FijarLimites();
  int vistos[5] = {};
  int grupoEntraPorArbol = 0, otroBloque = 0, mismoSinCruzar = 0, movidasClave = 0, simpleEntra = 0;
  int problemas = 0;
  while (problemas < 160) {
    const Generado g = GenerarProblema(rng);
    if (g.talla != Talla::Diminuta && g.talla != Talla::Pequena) continue;
    if (NumeroVertices(g.p) + static_cast<int>(g.p.filas.size()) > 60) continue;
    ++problemas;
    Preparar(g.p);
    ASSERT_EQ(estadoOrimal.EstadoOrimal, 0);
    const std::string donde = "problem " + std::to_string(problemas);
    ASSERT_EQ(Verificar(), "") << donde << " first basis";
    for (int it = 1; it <= 150; ++it) {
      Duales();
      ASSERT_EQ(CompararDuales(1e-7), "") << donde << " iteration " << it;
      const Paso s = Iterar();
      if (s.caso == Caso::Ninguno) break;
      ASSERT_LE(estadoOrimal.EstadoOrimal, 10) << donde;
      ++vistos[static_cast<int>(s.caso)];
      ASSERT_EQ(s.columna, "") << donde << " iteration " << it;
      if (s.caso == Caso::ArbolMismoBloque || s.caso == Caso::ArbolPorFilaSR) {
        // The forest after the re-sequencing: a root that leaves to a two-ended arc turns one
        // root position into a tree position; a single-ended arc that replaces a tree arc
        // becomes a root; the other exchanges keep the split.
        const bool simple = problemaLP.MG2(s.entraArbol) == 0;
        const int esperado = s.jncAntes + (s.raizSale && !simple ? 1 : 0) - (!s.raizSale && simple ? 1 : 0);
        ASSERT_EQ(s.jncDespues, esperado) << donde << " iteration " << it;
        if (simple) {
          ASSERT_EQ(problemaLP.MUM(s.jncDespues + 1), s.entraArbol) << donde << " iteration " << it;
        }
        // The arcs basic in S/R positions per block.
        if (s.caso == Caso::ArbolMismoBloque) {
          ASSERT_EQ(s.jlieDespuesSale, s.jlieAntesSale);
        } else if (s.GROU_CAND != 0) {
          ASSERT_EQ(s.jlieDespuesSale, s.jlieAntesSale - 1);
        } else if (s.BLOC != s.IRBLC) {
          ASSERT_EQ(s.jlieDespuesSale, s.jlieAntesSale - 1);
          ASSERT_EQ(s.jlieDespuesEntra, s.jlieAntesEntra + 1);
        } else {
          ASSERT_EQ(s.jlieDespuesSale, s.jlieAntesSale);
        }
      }
      if (s.IRER != 0) ++movidasClave;
      if (s.caso == Caso::ArbolPorFilaSR) {
        if (s.GROU_CAND != 0) {
          ++grupoEntraPorArbol;
        } else if (s.BLOC != s.IRBLC) {
          ++otroBloque;
        } else {
          ++mismoSinCruzar;
        }
      }
      if (s.caso == Caso::ArbolMismoBloque && problemaLP.MG2(s.CAN) == 0) ++simpleEntra;
      ASSERT_EQ(Verificar(), "") << donde << " iteration " << it;
      // Without key-group moves the duals were brought up to date by the update itself: the
      // S/R duals always, the vertex duals when the update says so.
      if (s.caso != Caso::Cambio && s.IRER == 0) {
        ASSERT_EQ(CompararDuales(1e-6, s.IQUNU == 1), "") << donde << " update of iteration " << it;
      }
    }
  }
  // Every kind of exchange was met and checked.
  EXPECT_GT(vistos[static_cast<int>(Caso::Cambio)], 0);
  EXPECT_GT(vistos[static_cast<int>(Caso::FilaSR)], 0);
  EXPECT_GT(vistos[static_cast<int>(Caso::ArbolMismoBloque)], 0);
  EXPECT_GT(grupoEntraPorArbol, 0);
  EXPECT_GT(otroBloque, 0);
  EXPECT_GT(mismoSinCruzar, 0);
  EXPECT_GT(movidasClave, 0);
  EXPECT_GT(simpleEntra, 0);
  std::printf("flips %d, S/R %d, same-block tree %d, via S/R arc %d (group %d, other block %d, same block %d), "
              "key moves %d, single-ended entering %d\n",
              vistos[1], vistos[2], vistos[3], vistos[4], grupoEntraPorArbol, otroBloque, mismoSinCruzar, movidasClave,
              simpleEntra);
}

}  // namespace
}  // namespace vorda
