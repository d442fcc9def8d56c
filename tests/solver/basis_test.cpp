// The basis representation: the transformed column (CBARST), the reinversion (PIVOT) and the
// updates of the sparse inverse (EDPRI), against dense algebra on hand-built bases.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "solver/algebra.h"
#include "solver/conduccion.h"
#include "solver/fixture_solver.h"

namespace vorda {
namespace {

using namespace prueba;

class Base : public PruebaSolver {
 protected:
  static void CandidatoArco(int a, int bloque) {
    controlOrimal.CAN = a;
    controlOrimal.BLOC = bloque;
    controlOrimal.GROU_CAND = 0;
  }
};

TEST_F(Base, BaseDeGruposClave) {
  // Three rows and two blocks; arc 1 of block 2 has -1, +1 and 0.5 in rows 1 to 3, arc 2 has
  // 2 in row 2 (its ALAMBD) and 0.25 in row 3 (kept in the list).
  ProblemaP p;
  p.filas = {{5.0f, {{20.0f, 1.0f}}}, {5.0f, {{20.0f, 1.0f}}}, {5.0f, {{20.0f, 1.0f}}}};
  BloqueP a;
  a.pcum = {0.0f};
  a.arcos = {{0, 1, 10.0f, 1.0f, {}}};
  BloqueP b;
  b.pcum = {-2.0f, 3.0f};
  b.arcos = {{1, 2, 10.0f, 1.0f, {{1, -1.0f}, {2, 1.0f}, {3, 0.5f}}}, {0, 1, 10.0f, 1.0f, {{2, 2.0f}, {3, 0.25f}}}};
  p.bloques = {a, b};
  Preparar(p);
  // A basis of key groups only: the reinversion pivots nothing and leaves the identity.
  const ProblemaLP& P = problemaLP;
  EXPECT_EQ(P.IPTDP(0), 0);
  for (int j = 1; j <= 3; ++j) {
    EXPECT_EQ(P.IPTDP(j), j);
    EXPECT_EQ(P.IDL(j), j);
    EXPECT_EQ(P.DPRIM(j), 1.0);
  }
  // Arc 1 of block 2 (solver number 3): its S/R column as it stands, its vertex column on the
  // two artificial roots, and only its block marked.
  CandidatoArco(3, 2);
  CBARST(0);
  EXPECT_DOUBLE_EQ(P.ABART(1), -1.0);
  EXPECT_DOUBLE_EQ(P.ABART(2), 1.0);
  EXPECT_DOUBLE_EQ(P.ABART(3), 0.5);
  EXPECT_DOUBLE_EQ(P.ABARS(2), 1.0);   // vertex 1 (right-hand side -2: artificial arc -1 at it)
  EXPECT_DOUBLE_EQ(P.ABARS(3), 1.0);   // vertex 2 (+1 at it)
  EXPECT_DOUBLE_EQ(P.ABARS(1), 0.0);
  EXPECT_EQ(P.IBLTOU(1), 0);
  EXPECT_EQ(P.IBLTOU(2), 1);
  // Arc 2 of block 2 (solver number 4): a kept extra coefficient (0.25 in row 3).
  CandidatoArco(4, 2);
  CBARST(0);
  EXPECT_DOUBLE_EQ(P.ABART(1), 0.0);
  EXPECT_DOUBLE_EQ(P.ABART(2), 2.0);
  EXPECT_DOUBLE_EQ(P.ABART(3), 0.25);
  EXPECT_DOUBLE_EQ(P.ABARS(2), -1.0);
  EXPECT_DOUBLE_EQ(P.ABARS(3), 0.0);
}

TEST_F(Base, CaminoDelArbolSinArcosEnPosicionesSR) {
  // A network without S/R coefficients solved to the end: every nonbasic arc's transformed
  // column is +1 or -1 on the tree path between its ends and 0 elsewhere.
  ProblemaP p;
  p.filas = {{5.0f, {{20.0f, 1.0f}}}};
  BloqueP b;
  b.pcum = {-6.0f, 2.0f, 0.0f, 1.0f, 3.0f};
  b.arcos = {{1, 2, 10.0f, 1.0f, {}}, {2, 3, 10.0f, 1.0f, {}}, {3, 4, 10.0f, 2.0f, {}}, {2, 5, 10.0f, 1.0f, {}},
             {1, 5, 10.0f, 5.0f, {}}, {4, 5, 10.0f, 1.0f, {}}, {1, 0, 10.0f, 0.0f, {}}, {3, 1, 10.0f, 3.0f, {}}};
  p.bloques = {b};
  Preparar(p);
  for (int it = 0; it < 50 && Iterar().caso != Caso::Ninguno; ++it) {
  }
  Densa B = MatrizBase();
  ASSERT_TRUE(Invertir(B));
  int probados = 0;
  for (int a = 1; a <= controlOrimal.NBGH; ++a) {
    if (std::abs(problemaLP.JBAS(a)) != 32000) continue;
    CandidatoArco(a, 1);
    CBARST(0);
    const std::vector<double> x = Resolver(B, ColumnaArco(a));
    for (int q = 1; q <= 5; ++q) {
      const double v = problemaLP.ABARS(q);
      EXPECT_TRUE(v == 0.0 || v == 1.0 || v == -1.0) << a << " " << q << " " << v;
      EXPECT_DOUBLE_EQ(v, x[1 + q - 1]) << a << " " << q;
    }
    ++probados;
  }
  EXPECT_GT(probados, 3);
}

// A turbine (+1 in row 1) basic in row 1's position, and a second block whose arc has 0.5 in
// row 1: its transformed column is 0.5 at that position.
class BaseConArcoSR : public Base {
 protected:
  void SetUp() override {
    Base::SetUp();
    ProblemaP p;
    p.filas = {{5.0f, {{20.0f, 100.0f}}}};
    BloqueP a;
    a.pcum = {-10.0f};
    a.arcos = {{1, 0, 20.0f, 0.0f, {{1, 1.0f}}}, {1, 0, 100.0f, 1.0f, {}}};
    BloqueP b;
    b.pcum = {0.0f};
    b.arcos = {{0, 1, 10.0f, 1.0f, {{1, 0.5f}}}};
    p.bloques = {a, b};
    Preparar(p);
    ASSERT_EQ(Iterar().caso, Caso::FilaSR);
    ASSERT_EQ(problemaLP.II(1), 1);
    ASSERT_EQ(problemaLP.JLIE(1), 1);
  }
};

TEST_F(BaseConArcoSR, ArcoSRSobreETAMarcaSuBloque) {
  CandidatoArco(4, 2);
  CBARST(0);
  EXPECT_DOUBLE_EQ(problemaLP.ABART(1), 0.5);
  EXPECT_EQ(problemaLP.IBLTOU(1), 1);
  EXPECT_EQ(problemaLP.IBLTOU(2), 1);
  EXPECT_DOUBLE_EQ(problemaLP.ABARS(1), -0.5);  // the turbine falls: the vertex's artificial arc rises
}

TEST_F(BaseConArcoSR, ArcoSRBajoETANoMarcaSuBloque) {
  // With a zero tolerance of 0.6 the entry 0.5 survives the relative cleaning (0.6 of the
  // largest entry, 0.5) but carries nothing into block 1's tree.
  controlOrimal.ETA = 0.6;
  CandidatoArco(4, 2);
  CBARST(0);
  EXPECT_DOUBLE_EQ(problemaLP.ABART(1), 0.5);
  EXPECT_EQ(problemaLP.IBLTOU(1), 0);
  EXPECT_EQ(problemaLP.IBLTOU(2), 1);
  EXPECT_DOUBLE_EQ(problemaLP.ABARS(1), 0.0);
}

TEST_F(Base, LimpiezaRelativaDeLaColumna) {
  ProblemaP p;
  p.filas = {{5.0f, {{20.0f, 1.0f}}}, {5.0f, {{20.0f, 1.0f}}}};
  BloqueP b;
  b.pcum = {0.0f};
  b.arcos = {{0, 1, 10.0f, 1.0f, {{1, 1.0e6f}, {2, 1.0e-4f}}}};
  p.bloques = {b};
  Preparar(p);
  CandidatoArco(1, 1);
  CBARST(0);
  EXPECT_DOUBLE_EQ(problemaLP.ABART(1), 1.0e6);
  EXPECT_EQ(problemaLP.ABART(2), 0.0);  // below 1e6 x ETA: exactly 0
}

// Two rows, one block of one vertex with arcs 1 and 2 in S/R positions 1 and 2; their S/R
// columns are set per case.
class Reinversion : public Base {
 protected:
  void Preparar2(std::vector<std::pair<int, float>> c1, std::vector<std::pair<int, float>> c2) {
    ProblemaP p;
    p.filas = {{5.0f, {{20.0f, 1.0f}}}, {5.0f, {{20.0f, 1.0f}}}};
    BloqueP b;
    b.pcum = {0.0f};
    b.arcos = {{0, 1, 10.0f, 1.0f, std::move(c1)}, {0, 1, 10.0f, 1.0f, std::move(c2)}};
    p.bloques = {b};
    Preparar(p);
    ProblemaLP& P = problemaLP;
    for (int i = 1; i <= 2; ++i) {
      P.II(i) = i;
      P.JNDGR(i) = 1;
      P.JBAS(i) = 31999;
    }
    P.JLIE(1) = 2;
    int ISOM = -1;
    PIVOT(ISOM);
  }
};

TEST_F(Reinversion, FilaMasCercanaAUnoYEmpateParaLaUltima) {
  // Arc 1 has 1 in both rows: a tie of score 1, the later row (2) takes it; arc 2 is left row 1.
  Preparar2({{1, 1.0f}, {2, 1.0f}}, {{1, 0.5f}, {2, 4.0f}});
  EXPECT_EQ(estadoOrimal.EstadoOrimal, 0);
  EXPECT_EQ(problemaLP.II(2), 1);
  EXPECT_EQ(problemaLP.II(1), 2);
  EXPECT_EQ(CompararInversa(1e-12), "");
  // Arc 1 now has 1 in row 1 and 0.5 in row 2: the entry of exactly 1 wins.
  Preparar2({{1, 1.0f}, {2, 0.5f}}, {{1, 0.5f}, {2, 4.0f}});
  EXPECT_EQ(problemaLP.II(1), 1);
  EXPECT_EQ(problemaLP.II(2), 2);
  EXPECT_EQ(CompararInversa(1e-12), "");
}

TEST_F(Reinversion, BaseSingularEsInvalida) {
  // Both arcs lie in row 1 only: the second finds no free row.
  Preparar2({{1, 1.0f}}, {{1, 2.0f}});
  EXPECT_EQ(estadoOrimal.EstadoOrimal, 99);
}

// The inverse set by hand as columns of (row, value) pairs, packed at the bottom end.
void Inversa(const std::vector<std::vector<std::pair<int, double>>>& columnas) {
  ProblemaLP& P = problemaLP;
  controlOrimal.NT = static_cast<int32_t>(columnas.size());
  int k = 0;
  P.IPTDP(0) = 0;
  for (std::size_t j = 0; j < columnas.size(); ++j) {
    for (const auto& [f, v] : columnas[j]) {
      ++k;
      P.IDL(k) = static_cast<int16_t>(f);
      P.DPRIM(k) = v;
    }
    P.IPTDP(static_cast<int>(j) + 1) = static_cast<int16_t>(k);
  }
}

void Pivote(const std::vector<std::pair<int, double>>& columna, double alpha) {
  controlOrimal.ALPHA = alpha;
  for (std::size_t q = 0; q < columna.size(); ++q) {
    problemaLP.IABARC(static_cast<int>(q) + 1) = static_cast<int16_t>(columna[q].first);
    problemaLP.ABARC(static_cast<int>(q) + 1) = columna[q].second;
  }
}

TEST_F(Base, ActualizacionEtaColumnaPorColumna) {
  controlOrimal.ETA = 1e-9;
  // Column 1 has no entry in row 3: copied as it stands, its tiny entry too. Column 2 gets the
  // update; column 3 holds the pivot row only.
  Inversa({{{1, 2.0}, {2, 1e-12}}, {{1, 0.5}, {3, 1.5}}, {{3, 4.0}}});
  Pivote({{1, 0.25}, {2, 1.0 / 3.0}, {3, 0.5}}, 0.5);  // ALPHA = 1/2; the row-3 entry is ignored
  int ISOM = -1;
  EDPRI(3, ISOM, 3);
  EXPECT_EQ(ISOM, 1);
  const Densa w = InversaGuardada();
  EXPECT_DOUBLE_EQ(w(0, 0), 2.0);
  EXPECT_DOUBLE_EQ(w(1, 0), 1e-12);
  EXPECT_DOUBLE_EQ(w(0, 1), 0.5 - 1.5 * 0.25);
  EXPECT_DOUBLE_EQ(w(1, 1), -1.5 / 3.0);
  EXPECT_DOUBLE_EQ(w(2, 1), 1.5 * 0.5);
  EXPECT_DOUBLE_EQ(w(0, 2), -4.0 * 0.25);
  EXPECT_DOUBLE_EQ(w(1, 2), -4.0 / 3.0);
  EXPECT_DOUBLE_EQ(w(2, 2), 2.0);
  // Written at the top end; the count of entries is kept by the pointers.
  EXPECT_EQ(problemaLP.IPTDP(3), controlOrimal.NDIM);
  EXPECT_EQ(problemaLP.IPTDP(3) - problemaLP.IPTDP(0), 2 + 3 + 3);
  // A computed entry below ETA is not stored: this pivot on row 3 cancels row 1 of column 2
  // (0.125 - 0.75 / 6).
  Pivote({{1, 1.0 / 6.0}}, 2.0);
  EDPRI(1, ISOM, 3);
  EXPECT_EQ(ISOM, -1);
  EXPECT_EQ(problemaLP.IPTDP(0), 0);  // back at the bottom end
  EXPECT_EQ(problemaLP.IPTDP(3), 2 + 2 + 3);
  for (int k = problemaLP.IPTDP(1) + 1; k <= problemaLP.IPTDP(2); ++k) EXPECT_NE(problemaLP.IDL(k), 1);
  const Densa w2 = InversaGuardada();
  EXPECT_EQ(w2(0, 0), 2.0);
  EXPECT_EQ(w2(1, 0), 1e-12);
  EXPECT_DOUBLE_EQ(w2(1, 1), -0.5);
  EXPECT_DOUBLE_EQ(w2(2, 1), 1.5);
  EXPECT_DOUBLE_EQ(w2(0, 2), -1.0 - 2.0 / 6.0);
  EXPECT_DOUBLE_EQ(w2(1, 2), -4.0 / 3.0);
  EXPECT_DOUBLE_EQ(w2(2, 2), 4.0);
}

TEST_F(Base, ActualizacionesContraProductoDenso) {
  // Random sparse inverses, pivot columns and leaving rows: the eta update is E x W^-1, the
  // rank-one update W^-1 - ABARC x ABART^T, whichever end the columns start from.
  std::mt19937_64 rng(3);
  std::uniform_real_distribution<double> u(-2.0, 2.0);
  controlOrimal.ETA = 1e-9;
  controlOrimal.NDIM = 32760;
  for (int caso = 0; caso < 200; ++caso) {
    const int n = 2 + caso % 9;
    std::vector<std::vector<std::pair<int, double>>> cols(n);
    for (int j = 0; j < n; ++j) {
      for (int i = 1; i <= n; ++i) {
        if (i == j + 1 || rng() % 3 == 0) cols[j].push_back({i, u(rng)});
      }
    }
    Inversa(cols);
    int ISOM = -1;
    if (caso % 2 == 1) {
      // Start from the top end: an update with an empty pivot column copies everything up.
      EDPRI(0, ISOM, 0);
      ASSERT_EQ(ISOM, 1);
    }
    const Densa antes = InversaGuardada();
    std::vector<std::pair<int, double>> abarc;
    for (int i = 1; i <= n; ++i) {
      if (rng() % 2 == 0) abarc.push_back({i, u(rng)});
    }
    const bool eta = caso % 4 < 2;
    const int r = 1 + static_cast<int>(rng() % n);
    const double alpha = 1.0 / (0.5 + std::fabs(u(rng)));
    Pivote(abarc, alpha);
    std::vector<double> abart(n + 1, 0.0);
    for (int j = 1; j <= n; ++j) {
      abart[j] = rng() % 2 == 0 ? u(rng) : 0.0;
      problemaLP.ABART(j) = abart[j];
    }
    EDPRI(static_cast<int>(abarc.size()), ISOM, eta ? r : 0);
    const Densa despues = InversaGuardada();
    for (int i = 1; i <= n; ++i) {
      double a = 0.0;
      for (const auto& [f, v] : abarc) {
        if (f == i) a = v;
      }
      for (int j = 1; j <= n; ++j) {
        double esperado;
        if (eta) {
          const double d = antes(r - 1, j - 1);
          esperado = i == r ? d * alpha : antes(i - 1, j - 1) - d * a;
        } else {
          esperado = antes(i - 1, j - 1) - abart[j] * a;
        }
        ASSERT_NEAR(despues(i - 1, j - 1), esperado, 1e-9) << "case " << caso << " (" << i << ", " << j << ")";
      }
    }
  }
}

}  // namespace
}  // namespace vorda
