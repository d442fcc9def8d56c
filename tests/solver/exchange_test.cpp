// The basis exchange: the tree re-sequencing of one block on hand-built trees (CDMUN), and the
// exchanges of one iteration checked with the basis check and dense algebra.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "solver/algebra.h"
#include "solver/conduccion.h"
#include "solver/fixture_solver.h"
#include "solver/generador.h"

namespace vorda {
namespace {

using namespace prueba;

class Intercambio : public PruebaSolver {
 protected:
  // Arcs as (MG1, MG2) pairs in the prepared form (single-ended: MG1 = +v or -v, MG2 = 0).
  static void Arcos(const std::vector<std::pair<int, int>>& arcos) {
    for (std::size_t i = 0; i < arcos.size(); ++i) {
      problemaLP.MG1(static_cast<int>(i) + 1) = static_cast<int16_t>(arcos[i].first);
      problemaLP.MG2(static_cast<int>(i) + 1) = static_cast<int16_t>(arcos[i].second);
    }
  }
  static void Arbol(const std::vector<int>& mum, const std::vector<double>& xh) {
    for (std::size_t p = 0; p < mum.size(); ++p) {
      problemaLP.MUM(static_cast<int>(p) + 1) = mum[p];
      problemaLP.XH(static_cast<int>(p) + 1) = xh[p];
    }
  }
  static void EsperarArbol(const std::vector<int>& mum, const std::vector<double>& xh) {
    for (std::size_t p = 0; p < mum.size(); ++p) {
      EXPECT_EQ(problemaLP.MUM(static_cast<int>(p) + 1), mum[p]) << "position " << p + 1;
      EXPECT_DOUBLE_EQ(problemaLP.XH(static_cast<int>(p) + 1), xh[p]) << "position " << p + 1;
    }
  }
};

TEST_F(Intercambio, SubarbolColgadoDelArcoQueEntra) {
  // Vertex 1 hangs from 2, 2 from 3, 4 from 3, and 3 from the root 5. Arc 3 (3 to 5) leaves:
  // the subtree {1, 2, 3, 4} is hung again from 5 by the entering arc 6 (1 to 5), the path
  // 3-2-1 turned round.
  Arcos({{1, 2}, {3, 2}, {3, 5}, {4, 3}, {5, 0}, {1, 5}});
  Arbol({-1, -4, 2, -3, 5}, {10, 20, 30, 40, 50});
  const int nc = CDMUN(6, 4, 4, 99.0, 0);
  EXPECT_EQ(nc, 4);
  EsperarArbol({-4, -2, 1, -6, 5}, {20, 30, 10, 99, 50});
}

TEST_F(Intercambio, RaizQueSaleYArcoDeOtroArbol) {
  // Two trees: 1 hangs from 2, 2 from the root 3; 4 from the root 5. The root of the first
  // tree leaves; arc 6 (1 to 4) hangs that tree from vertex 4: one root position becomes a tree
  // position, the re-hung path ends with the entering arc and vertex 4 follows it.
  Arcos({{1, 2}, {2, 3}, {3, 0}, {4, 5}, {5, 0}, {1, 4}});
  Arbol({-1, -4, -2, 3, 5}, {11, 44, 22, 33, 55});
  const int nc = CDMUN(6, 4, 3, 66.0, 0);
  EXPECT_EQ(nc, 4);
  EsperarArbol({2, 1, -6, -4, 5}, {22, 11, 66, 44, 55});
}

TEST_F(Intercambio, ArcoSimpleQueReemplazaUnArcoDelArbol) {
  // 1 hangs from 2, 2 from the root 3; arc 2 (2 to 3) leaves and the inflow 4 at vertex 1
  // enters: it becomes the first root, the tree part shrinks by one.
  Arcos({{1, 2}, {2, 3}, {3, 0}, {1, 0}});
  Arbol({-1, -2, 3}, {5, 6, 7});
  const int nc = CDMUN(4, 2, 2, 8.0, 0);
  EXPECT_EQ(nc, 1);
  EsperarArbol({1, 4, 3}, {5, 8, 7});
}

TEST_F(Intercambio, RaizReemplazadaPorArcoSimple) {
  // 1 hangs from the root 2; the root leaves and the outflow 3 at vertex 1 takes its place.
  Arcos({{1, 2}, {2, 0}, {-1, 0}});
  Arbol({-1, 2}, {4, 5});
  const int nc = CDMUN(3, 2, 1, 9.0, 0);
  EXPECT_EQ(nc, 1);
  EsperarArbol({1, 3}, {4, 9});
}

TEST_F(Intercambio, EnUnBloqueDesplazado) {
  // The same re-hanging in a block whose positions start after another block's three.
  Arcos({{1, 2}, {3, 2}, {3, 5}, {4, 3}, {5, 0}, {1, 5}});
  Arbol({7, 8, 9, -1, -4, 2, -3, 5}, {1, 2, 3, 10, 20, 30, 40, 50});
  const int nc = CDMUN(6, 4, 4, 99.0, 3);
  EXPECT_EQ(nc, 4);
  EsperarArbol({7, 8, 9, -4, -2, 1, -6, 5}, {1, 2, 3, 20, 30, 10, 99, 50});
}

TEST_F(Intercambio, GrupoQueEntraEnUnaPosicionSR) {
  // The first iterations in which a group enters and an S/R position leaves: the group's row is
  // basic there, its column of the inverse is exactly the unit vector of that position, and a
  // group that rose from 0 became its row's key.
  std::mt19937_64 rng(5);
  int vistos = 0;
  for (int intento = 0; intento < 400 && vistos < 5; ++intento) {
    const Generado g = GenerarProblema(rng);
    if (g.talla != Talla::Diminuta && g.talla != Talla::Pequena) continue;
    Preparar(g.p);
    for (int it = 0; it < 100 && vistos < 5; ++it) {
      Duales();
      int IPIVOT = 0;
      RECHIS(IPIVOT);
      if (controlOrimal.CAN == 0) break;
      const int grupo = controlOrimal.GROU_CAND;
      const int t = controlOrimal.CAN;
      const int claveAntes = problemaLP.JBGR(t);
      const Paso s = IterarCandidato();
      if (s.caso != Caso::FilaSR || grupo == 0) continue;
      ++vistos;
      const ProblemaLP& P = problemaLP;
      EXPECT_EQ(P.II(s.IR), -t);
      EXPECT_EQ(P.JNDGR(s.IR), 0);
      // The entering group (the last one the ratio test passed the entry to) is the row's key.
      EXPECT_EQ(P.JBGR(t), controlOrimal.GROU_CAND);
      if (s.SENS == 1) {
        EXPECT_GT(P.JBGR(t), claveAntes);
      }
      for (int k = P.IPTDP(t - 1) + 1; k <= P.IPTDP(t); ++k) {
        EXPECT_EQ(P.DPRIM(k), P.IDL(k) == s.IR ? 1.0 : 0.0);
      }
      ASSERT_EQ(Verificar(), "");
    }
  }
  EXPECT_EQ(vistos, 5);
}

TEST_F(Intercambio, SinArcoQueCruceLaCorteEsBaseInvalida) {
  // A tree arc of block 1 leaves while no arc of block 1 is basic in an S/R position and the
  // entering arc belongs to block 2: no arc can take the leaving arc's place in the tree.
  ProblemaP p;
  p.filas = {{10.0f, {{20.0f, 1.0f}}}};
  BloqueP a;
  a.pcum = {-5.0f};
  a.arcos = {{1, 0, 10.0f, 0.0f, {}}};
  BloqueP b;
  b.pcum = {0.0f};
  b.arcos = {{0, 1, 10.0f, 0.0f, {{1, 1.0f}}}};
  p.bloques = {a, b};
  Preparar(p);
  ControlOrimal& C = controlOrimal;
  C.CAN = 3;  // block 2's arc, after block 1's arc and its artificial arc
  C.BLOC = 2;
  C.GROU_CAND = 0;
  C.SENS = 1;
  C.TETA = 0.0;
  C.IR = 1;
  C.IRBLC = 1;
  problemaLP.IMARQ(1) = -1;
  int ISOM = -1;
  const std::string salida = Salida([&] { CHGTBA(0, ISOM); });
  EXPECT_EQ(salida, " SP CHGTBA : AUCUN ARC DE LA BASE D/B NE TRAVERSE LA COUPE DU BLOC   1\n Errores Graves \n");
  EXPECT_EQ(estadoOrimal.EstadoOrimal, 99);
}

TEST_F(Intercambio, FilaReemplazadaSinSitio) {
  // The row replacement of an exchange through an S/R arc needs room for one more entry a column
  // before it writes anything; without it: the message, the overflow noted for the driver (which
  // reinverts), and the basis exchanged all the same.
  std::mt19937_64 rng(31);
  for (int intento = 0; intento < 400; ++intento) {
    const Generado g = GenerarProblema(rng);
    if (g.talla != Talla::Diminuta && g.talla != Talla::Pequena) continue;
    Preparar(g.p);
    for (int it = 0; it < 100; ++it) {
      Duales();
      int IPIVOT = 0;
      RECHIS(IPIVOT);
      if (controlOrimal.CAN == 0) break;
      ProblemaLP& P = problemaLP;
      ControlOrimal& C = controlOrimal;
      const int grupo = C.GROU_CAND;
      const int can = C.CAN;
      const int bloque = C.BLOC;
      int NAB = 0, IMR = 0, JBR = 0, IRER = 0, IQUNU = 0;
      CBARST(0);
      RECHIR(NAB, IMR, JBR, IRER);
      if (C.IR == 0) continue;
      CALCUU(IRER, IQUNU);
      bool cruza = false;
      if (C.IRBLC != 0 && grupo == 0 && bloque == C.IRBLC) {
        cruza = P.MG2(can) != 0 ? P.IMARQ(P.MG2(can)) != P.IMARQ(P.MG1(can)) : P.IMARQ(std::abs(P.MG1(can))) != 0;
      }
      int ISOM = P.IPTDP(0) == 0 ? -1 : 1;
      if (C.IRBLC != 0 && !cruza) {
        // The exchange that replaces a row of the inverse: leave it one entry short of room.
        const int cuenta = P.IPTDP(C.NT) - P.IPTDP(0);
        C.NDIM = cuenta + C.NT - 1;
        const std::string salida = Salida([&] { CHGTBA(NAB, ISOM); });
        EXPECT_EQ(salida.rfind(" SP CHGTBA :LE NOMBRE D'ELEMENTS NON NULS DANS DPRIM :", 0), 0u) << salida;
        EXPECT_NE(salida.find(" DEPASSE LE DIMENSIONNEMENT :"), std::string::npos);
        EXPECT_NE(salida.find("\n Errores Graves \n"), std::string::npos);
        EXPECT_EQ(estadoOrimal.EstadoOrimal, 0);
        EXPECT_TRUE(inversaDesbordada);
        // The entering variable holds an S/R position, or the entering arc a tree position.
        bool entro = false;
        for (int i = 1; i <= C.NT; ++i) entro = entro || (grupo != 0 ? P.II(i) == -can : P.II(i) == can);
        for (int v = 1; v <= P.JNDMUM(C.NBLOC); ++v) entro = entro || (grupo == 0 && std::abs(P.MUM(v)) == can);
        EXPECT_TRUE(entro);
        return;
      }
      CHGTBA(NAB, ISOM);
      if (JBR != 0) P.JBAS(JBR) = static_cast<int16_t>(IMR);
      if (C.IRBLC != 0 && P.INDSP(C.IRBLC - 1) < P.INDSP(C.IRBLC)) NumerarArbol(C.IRBLC);
    }
  }
  FAIL() << "no exchange through an S/R arc was met";
}

// The entries of one row of the inverse, as the row replacement and the updates find them, are
// those a plain walk over every stored entry finds, in the same order: columns of every length,
// rows at every place of a run of entries, the area at either end of DPRIM/IDL.
TEST_F(Intercambio, EntradasDeUnaFilaComoElRecorridoSimple) {
  std::mt19937 gen(20261226);
  for (int caso = 0; caso < 60; ++caso) {
    const int nt = std::uniform_int_distribution<int>(1, 285)(gen);
    controlOrimal.NT = nt;
    const int largo = std::uniform_int_distribution<int>(0, caso % 3 == 0 ? 3 : 40)(gen);
    int k = caso % 2 == 0 ? 0 : std::uniform_int_distribution<int>(0, 20000)(gen);
    problemaLP.IPTDP(0) = static_cast<int16_t>(k);
    for (int j = 1; j <= nt; ++j) {
      std::vector<int> filas;
      for (int r = 1; r <= nt; ++r) filas.push_back(r);
      std::shuffle(filas.begin(), filas.end(), gen);
      const int n = std::min<int>(nt, std::uniform_int_distribution<int>(0, largo)(gen));
      filas.resize(static_cast<std::size_t>(n));
      std::sort(filas.begin(), filas.end());
      for (int f : filas) {
        ++k;
        problemaLP.IDL(k) = static_cast<int16_t>(f);
        problemaLP.DPRIM(k) = 1.0;
      }
      problemaLP.IPTDP(j) = static_cast<int16_t>(k);
    }
    for (int r = 1; r <= nt; r += std::max(1, nt / 40)) {
      std::vector<std::pair<int, int>> simple;
      int j = 1;
      for (int q = problemaLP.IPTDP(0) + 1; q <= problemaLP.IPTDP(nt); ++q) {
        if (problemaLP.IDL(q) != r) continue;
        while (problemaLP.IPTDP(j) < q) ++j;
        simple.emplace_back(j, q);
      }
      std::vector<std::pair<int, int>> halladas;
      EntradasDeFila(r, [&](int32_t jj, int32_t q) { halladas.emplace_back(jj, q); });
      ASSERT_EQ(halladas, simple) << "case " << caso << ", row " << r;
    }
  }
}

}  // namespace
}  // namespace vorda
