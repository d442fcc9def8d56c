// Pricing (RECHIS): the groups' merit order, the kept list of arc candidates, its ties, its
// owner and its stale entries, and the precision flag; duals set by hand on the first basis.
#include <gtest/gtest.h>

#include "solver/conduccion.h"
#include "solver/fixture_solver.h"

namespace vorda {
namespace {

using namespace prueba;

class Precios : public PruebaSolver {
 protected:
  // Row 1: groups of cost 1, 2, 3 (key: the first, at 5). Row 2: two groups of cost 4 (the first
  // filled, the second the key at 5). One vertex with `arcos` inflow arcs of costs 1, 2, ...
  void Preparar(int arcos) {
    ProblemaP p;
    p.filas = {{5.0f, {{10.0f, 1.0f}, {10.0f, 2.0f}, {10.0f, 3.0f}}}, {15.0f, {{10.0f, 4.0f}, {10.0f, 4.0f}}}};
    BloqueP b;
    b.pcum = {0.0f};
    for (int a = 1; a <= arcos; ++a) b.arcos.push_back({0, 1, 10.0f, static_cast<float>(a), {}});
    p.bloques = {b};
    prueba::Preparar(p);
    artificial_ = arcos + 1;
    // Duals under which nothing improves: each row's key at its cost, the vertex worth nothing
    // (the basic artificial arc is then far off zero: every rebuild raises the precision flag).
    problemaLP.KSR(1) = 1.0;
    problemaLP.KSR(2) = 4.0;
    problemaLP.K0P(1) = 0.0;
  }
  // Arc rates for a vertex dual u: cost - u.
  static void DualVertice(double u) { problemaLP.K0P(1) = u; }
  int Precio() {
    ipivot_ = 0;
    RECHIS(ipivot_);
    return controlOrimal.CAN;
  }
  int artificial_ = 0;
  int ipivot_ = 0;
};

TEST_F(Precios, NadaMejoraSinCandidato) {
  Preparar(3);
  EXPECT_EQ(Precio(), 0);
  EXPECT_EQ(controlOrimal.GROU_CAND, 0);
  // The rebuild found no improving arc: the list belongs to no sur-block.
  EXPECT_EQ(listaCandidatosArco.propietario, 0);
}

TEST_F(Precios, SinGrupoCargadoSoloElPrimeroSube) {
  Preparar(3);
  problemaLP.JBGR(1) = 0;  // no group of row 1 loaded
  problemaLP.KSR(1) = 2.5;  // the first group improves by 1.5, the second would by 0.5
  EXPECT_EQ(Precio(), 1);
  EXPECT_EQ(controlOrimal.GROU_CAND, 1);
  EXPECT_EQ(controlOrimal.SENS, 1);
  EXPECT_DOUBLE_EQ(controlOrimal.COUT_REL, -1.5);
}

TEST_F(Precios, ClaveQueBaja) {
  Preparar(3);
  problemaLP.KSR(1) = 0.25;  // the key (cost 1) is worth 0.75 less than it costs
  EXPECT_EQ(Precio(), 1);
  EXPECT_EQ(controlOrimal.GROU_CAND, 1);
  EXPECT_EQ(controlOrimal.SENS, -1);
  EXPECT_DOUBLE_EQ(controlOrimal.COUT_REL, 0.75);
}

TEST_F(Precios, ClaveYSiguienteDeCosteIgualNoDanCandidato) {
  Preparar(3);
  problemaLP.KSR(2) = 4.0;  // both groups of row 2 at reduced cost 0
  EXPECT_EQ(Precio(), 0);
}

TEST_F(Precios, ClaveUltimaSinSiguiente) {
  Preparar(3);
  problemaLP.KSR(2) = 10.0;  // the key is the row's last group: nothing after it to raise
  EXPECT_EQ(Precio(), 0);
}

TEST_F(Precios, EnEmpateGanaElGrupo) {
  // Row 1's key (cost 1) is below its dual 6, so the next group is priced: it rises at -4.
  Preparar(3);
  problemaLP.KSR(1) = 6.0;
  DualVertice(7.0);  // arcs of cost 1, 2, 3 rise at -6, -5, -4: the first is strictly better
  EXPECT_EQ(Precio(), 1);
  EXPECT_EQ(controlOrimal.GROU_CAND, 0);
  EXPECT_DOUBLE_EQ(controlOrimal.COUT_REL, -6.0);

  // An arc of exactly the best group's rate: the group wins (an arc must be strictly better).
  Preparar(3);
  problemaLP.KSR(1) = 6.0;
  DualVertice(5.0);  // arc 1 rises at -4 too, arcs 2 and 3 at -3 and -2
  EXPECT_EQ(Precio(), 1);
  EXPECT_EQ(controlOrimal.GROU_CAND, 2);
  EXPECT_EQ(controlOrimal.SENS, 1);
  EXPECT_DOUBLE_EQ(controlOrimal.COUT_REL, -4.0);
  EXPECT_EQ(listaCandidatosArco.propietario, 1);
}

TEST_F(Precios, ArcosDeIgualTasaEnOrdenDeBarrido) {
  Preparar(3);
  problemaLP.CCOUT(3) = 2.0f;  // arcs 2 and 3 both rise at 2 - 10
  DualVertice(10.0);
  EXPECT_EQ(Precio(), 1);  // arc 1 rises at -9
  const ListaCandidatosArco& L = listaCandidatosArco;
  EXPECT_EQ(L.CP(1), 0.0);  // taken
  EXPECT_EQ(L.arco(2), 2);
  EXPECT_EQ(L.arco(3), 3);
  EXPECT_DOUBLE_EQ(L.CP(2), -8.0);
  EXPECT_DOUBLE_EQ(L.CP(3), -8.0);
  // The next pricing re-prices the list in its order: the earlier of the two is taken.
  EXPECT_EQ(Precio(), 2);
  EXPECT_EQ(controlOrimal.SENS, 1);
  EXPECT_EQ(Precio(), 3);
}

TEST_F(Precios, ListaDeLosTreintaYUnoMejores) {
  Preparar(40);
  DualVertice(100.0);  // arc a rises at a - 100
  EXPECT_EQ(Precio(), 1);
  const ListaCandidatosArco& L = listaCandidatosArco;
  EXPECT_EQ(L.CP(1), 0.0);
  for (int i = 2; i <= kCapacidadLista; ++i) {
    EXPECT_EQ(L.arco(i), i) << i;
    EXPECT_DOUBLE_EQ(L.CP(i), i - 100.0) << i;
    EXPECT_EQ(L.bloque(i), 1);
  }
}

TEST_F(Precios, ArcoEnSuCotaQueBaja) {
  Preparar(3);
  problemaLP.JBAS(2) = 32000;  // arc 2 at its bound
  DualVertice(-5.0);          // arc 2 costs 7 more than it is worth
  EXPECT_EQ(Precio(), 2);
  EXPECT_EQ(controlOrimal.SENS, -1);
  EXPECT_DOUBLE_EQ(controlOrimal.COUT_REL, 7.0);
  EXPECT_EQ(controlOrimal.BLOC, 1);
}

TEST_F(Precios, MarcaDePrecisionPorUnArcoBasico) {
  const struct {
    double exceso;
    int ipivot;
  } casos[] = {{2e-4, 1}, {5e-5, 0}, {-2e-4, 1}};
  for (const auto& c : casos) {
    listaCandidatosArco = ListaCandidatosArco{{}, {}, {}, 9999};  // a rebuild each time
    Preparar(3);
    DualVertice(998899.0 + c.exceso);  // the basic artificial arc is off zero by the excess
    Precio();
    EXPECT_EQ(ipivot_, c.ipivot) << c.exceso;
  }
}

TEST_F(Precios, EntradasAjenasSeDescartan) {
  Preparar(3);
  DualVertice(6.0);  // arcs rise at -5, -4, -3
  ListaCandidatosArco& L = listaCandidatosArco;
  L.propietario = 1;
  const struct {
    double cp;
    int arco, bloque;
  } entradas[] = {{-9.0, 99, 1}, {-9.0, 1, 3}, {-9.0, artificial_, 1}, {-8.0, 3, 1}};
  for (int i = 0; i < 4; ++i) {
    L.CP(i + 1) = entradas[i].cp;
    L.arco(i + 1) = entradas[i].arco;
    L.bloque(i + 1) = entradas[i].bloque;
  }
  // An arc beyond the problem, a block beyond it and a basic arc are dropped; arc 3 is re-priced.
  EXPECT_EQ(Precio(), 3);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(L.CP(i), 0.0) << i;
  EXPECT_DOUBLE_EQ(controlOrimal.COUT_REL, -3.0);
}

TEST_F(Precios, RepreciacionQueNoAlcanzaReconstruye) {
  Preparar(3);
  DualVertice(6.0);
  ListaCandidatosArco& L = listaCandidatosArco;
  L.propietario = 1;
  L.CP(1) = -8.0;
  L.arco(1) = 3;
  L.bloque(1) = 1;
  problemaLP.CCOUT(3) = 6.0f;  // arc 3 no longer improves: dropped, and the rebuild finds arc 1
  EXPECT_EQ(Precio(), 1);
  EXPECT_DOUBLE_EQ(controlOrimal.COUT_REL, -5.0);
}

}  // namespace
}  // namespace vorda
