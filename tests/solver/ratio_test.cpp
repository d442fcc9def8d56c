// The ratio test (RECHIR) on transformed columns set by hand over the first basis: tolerances,
// ties, bound flips, degenerate steps, key-group moves and group chaining.
#include <gtest/gtest.h>

#include <vector>

#include "solver/conduccion.h"
#include "solver/fixture_solver.h"

namespace vorda {
namespace {

using namespace prueba;

class Razon : public PruebaSolver {
 protected:
  // Row 1: groups of bound 10 and cost 1, 3, 6 (the first filled, the second the key at 5, in
  // S/R position 1). Row 2: one group of bound 10 and cost 2, the key at 4 (position 2).
  // One block of two vertices (5 to leave vertex 1): arcs 1 (out of 1, bound 20), 2 (into 2,
  // bound 7), 3 (1 to 2, bound 9); the artificial arcs 4 and 5 hold tree positions 1 and 2.
  void SetUp() override {
    PruebaSolver::SetUp();
    ProblemaP p;
    p.filas = {{15.0f, {{10.0f, 1.0f}, {10.0f, 3.0f}, {10.0f, 6.0f}}}, {4.0f, {{10.0f, 2.0f}}}};
    BloqueP b;
    b.pcum = {-5.0f, 0.0f};
    b.arcos = {{1, 0, 20.0f, 0.0f, {}}, {0, 2, 7.0f, 0.0f, {}}, {1, 2, 9.0f, 0.0f, {}}};
    p.bloques = {b};
    Preparar(p);
    zed0_ = controlOrimal.ZED;
  }
  // The transformed column: ABART over the S/R positions, ABARS over the block's positions.
  static void Columna(const std::vector<std::pair<int, double>>& sr, const std::vector<std::pair<int, double>>& arbol) {
    VaciarABART();
    for (const auto& [i, a] : sr) {
      problemaLP.ABART(i) = a;
      AnotarABART(i);
    }
    OrdenarABART();
    problemaLP.ABARS(1) = 0.0;
    problemaLP.ABARS(2) = 0.0;
    for (const auto& [p, a] : arbol) problemaLP.ABARS(p) = a;
    problemaLP.IBLTOU(1) = arbol.empty() ? 0 : 1;
  }
  static void CandidatoArco(int a, int sens, double coste) {
    ControlOrimal& C = controlOrimal;
    C.CAN = a;
    C.GROU_CAND = 0;
    C.BLOC = 1;
    C.SENS = sens;
    C.COUT_REL = coste;
    problemaLP.JBAS(a) = static_cast<int16_t>(sens == 1 ? -32000 : 32000);
  }
  void Probar() { RECHIR(nab_, imr_, jbr_, irer_); }
  double zed0_ = 0.0;
  int nab_ = 0, imr_ = 0, jbr_ = 0, irer_ = 0;
};

TEST_F(Razon, EntradaIgualAETANoLimita) {
  // An entry of exactly ETA does not count: the arc flips to its bound of 20.
  CandidatoArco(1, 1, -1.0);
  problemaLP.XGROU(2) = 0.0;
  Columna({{2, 1e-9}}, {});
  Probar();
  EXPECT_EQ(controlOrimal.IR, 0);
  EXPECT_DOUBLE_EQ(controlOrimal.TETA, 20.0);
  EXPECT_EQ(problemaLP.JBAS(1), 32000);
}

TEST_F(Razon, EntradaIgualAMenosETALimita) {
  // An entry of exactly -ETA counts as negative: row 2's key (its only group) at its bound
  // cannot rise, step 0.
  CandidatoArco(1, 1, -1.0);
  problemaLP.XGROU(2) = 10.0;
  Columna({{2, -1e-9}}, {});
  Probar();
  EXPECT_EQ(controlOrimal.IR, 2);
  EXPECT_EQ(controlOrimal.IRBLC, 0);
  EXPECT_DOUBLE_EQ(controlOrimal.TETA, 0.0);
}

TEST_F(Razon, EnEmpateSaleLaPosicionDelArbol) {
  CandidatoArco(1, 1, -1.0);
  problemaLP.XGROU(2) = 5.0;
  Columna({{2, 1.0}}, {{1, 1.0}});  // both reach 0 after a step of 5
  Probar();
  EXPECT_EQ(controlOrimal.IR, 1);
  EXPECT_EQ(controlOrimal.IRBLC, 1);
  EXPECT_DOUBLE_EQ(controlOrimal.TETA, 5.0);
  EXPECT_EQ(jbr_, 4);  // the artificial arc of vertex 1
  EXPECT_EQ(imr_, -32000);
  EXPECT_EQ(problemaLP.JBAS(1), 31999);
  EXPECT_DOUBLE_EQ(problemaLP.XH(1), 0.0);
  EXPECT_DOUBLE_EQ(problemaLP.XGROU(2), 0.0);
  EXPECT_DOUBLE_EQ(controlOrimal.ZED, zed0_ - 5.0);
}

TEST_F(Razon, RazonIgualALaCotaEsCambioDeCota) {
  CandidatoArco(1, 1, -2.0);
  problemaLP.XH(1) = 20.0;
  Columna({}, {{1, 1.0}});
  Probar();
  EXPECT_EQ(controlOrimal.IR, 0);
  EXPECT_EQ(problemaLP.JBAS(1), 32000);
  EXPECT_DOUBLE_EQ(problemaLP.XH(1), 0.0);
  EXPECT_DOUBLE_EQ(controlOrimal.ZED, zed0_ - 40.0);
  // And back down from the bound: the flip of a falling arc.
  CandidatoArco(1, -1, 2.0);
  Columna({}, {{1, 1.0}});
  Probar();
  EXPECT_EQ(controlOrimal.IR, 0);
  EXPECT_EQ(problemaLP.JBAS(1), -32000);
  EXPECT_DOUBLE_EQ(controlOrimal.TETA, -20.0);
  EXPECT_DOUBLE_EQ(problemaLP.XH(1), 20.0);
  EXPECT_DOUBLE_EQ(controlOrimal.ZED, zed0_ - 40.0 - 40.0);
}

TEST_F(Razon, PasoDegeneradoYColumnaPivote) {
  // Vertex 2's artificial arc is at 0: the step is 0, the exchange happens, nothing moves.
  CandidatoArco(2, 1, -3.0);
  Columna({{1, 0.5}, {2, 1e-12}}, {{2, 1.0}});
  const double xg1 = problemaLP.XGROU(1);
  Probar();
  EXPECT_EQ(controlOrimal.IR, 2);
  EXPECT_EQ(controlOrimal.IRBLC, 1);
  EXPECT_DOUBLE_EQ(controlOrimal.TETA, 0.0);
  EXPECT_DOUBLE_EQ(controlOrimal.ZED, zed0_);
  EXPECT_DOUBLE_EQ(problemaLP.XGROU(1), xg1);
  EXPECT_EQ(jbr_, 5);
  EXPECT_EQ(imr_, -32000);
  EXPECT_DOUBLE_EQ(controlOrimal.ALPHA, 1.0);
  // The pivot column keeps the entries of at least ETA, scaled by ALPHA, in position order.
  ASSERT_EQ(nab_, 1);
  EXPECT_EQ(problemaLP.IABARC(1), 1);
  EXPECT_DOUBLE_EQ(problemaLP.ABARC(1), 0.5);
}

TEST_F(Razon, ClaveQueBajaAlGrupoAnterior) {
  // The key (cost 3, at 5) would fall to 0 after 5; at rate -5 the entering arc still gains
  // 5 - (3 - 1) = 3 a unit with the group below (cost 1) as the key, which then falls from 15.
  CandidatoArco(1, 1, -5.0);
  Columna({{1, 1.0}}, {});
  Probar();
  EXPECT_EQ(irer_, 1);
  EXPECT_EQ(controlOrimal.IR, 1);
  EXPECT_DOUBLE_EQ(controlOrimal.TETA, 15.0);
  EXPECT_DOUBLE_EQ(controlOrimal.COUT_REL, -3.0);
  EXPECT_DOUBLE_EQ(controlOrimal.ZED, zed0_ - 5.0 * 5.0 - 10.0 * 3.0);
  EXPECT_DOUBLE_EQ(problemaLP.XGROU(1), 0.0);
  EXPECT_EQ(problemaLP.JBGR(1), 0);  // the first group fell to 0 in its turn: none is loaded
  EXPECT_EQ(jbr_, 0);
}

TEST_F(Razon, ClaveQueSubeAlGrupoSiguiente) {
  // The key (cost 3, at 5) would reach its bound after 5; the entering arc still gains
  // 5 - (6 - 3) = 2 a unit with the next group (cost 6) as the key, which reaches its bound
  // after 10 more and leaves there.
  CandidatoArco(1, 1, -5.0);
  Columna({{1, -1.0}}, {});
  Probar();
  EXPECT_EQ(irer_, 100);
  EXPECT_EQ(controlOrimal.IR, 1);
  EXPECT_DOUBLE_EQ(controlOrimal.TETA, 15.0);
  EXPECT_DOUBLE_EQ(controlOrimal.COUT_REL, -2.0);
  EXPECT_DOUBLE_EQ(controlOrimal.ZED, zed0_ - 5.0 * 5.0 - 10.0 * 2.0);
  EXPECT_DOUBLE_EQ(problemaLP.XGROU(1), 10.0);
  EXPECT_EQ(problemaLP.JBGR(1), 3);
}

TEST_F(Razon, GrupoQueLlegaASuCotaPasaLaEntrada) {
  // Row 1 with its first group as a key at its bound (not basic): group 2 rises at -4, reaches
  // its bound of 10, and group 3 (3 dearer) still gains 1: it enters in the same call.
  ControlOrimal& C = controlOrimal;
  problemaLP.JBGR(1) = 1;
  C.CAN = 1;
  C.GROU_CAND = 2;
  C.SENS = 1;
  C.COUT_REL = -4.0;
  problemaLP.XGROU(2) = 100.0;
  Columna({{2, 0.5}}, {});
  Probar();
  EXPECT_EQ(C.IR, 0);
  EXPECT_EQ(C.GROU_CAND, 3);
  EXPECT_EQ(problemaLP.JBGR(1), 3);
  EXPECT_DOUBLE_EQ(C.COUT_REL, -1.0);
  EXPECT_DOUBLE_EQ(problemaLP.XGROU(2), 90.0);
  EXPECT_DOUBLE_EQ(C.ZED, zed0_ - 40.0 - 10.0);
}

}  // namespace
}  // namespace vorda
