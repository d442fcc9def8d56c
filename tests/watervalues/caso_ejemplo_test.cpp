// The example case loaded for 2028 as the water-value model loads it, with a hand-made convex
// thermal curve: the evaluation pass, then the recursion of its group. Every problem solved is
// checked against its own loading (water balances, energy row, bounds), sampled ones against an
// independent LP solver's optimum.
#include <coin/ClpSimplex.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "common/textio/unidades.h"
#include "modeldata/hydrorules/reglas_hidro.h"
#include "modeldata/prueba_carga.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/estado_corrida.h"
#include "records/grilla_estados.h"
#include "records/hidro.h"
#include "solver/orimal.h"
#include "watervalues/bellman.h"
#include "watervalues/caleva.h"
#include "watervalues/grilla_tavir.h"
#include "watervalues/problema_valles.h"
#include "watervalues/registros_tavir.h"

namespace vorda::prueba {
namespace {

// What the loading handed to the solver, kept before the solve changes part of it.
struct Carga {
  // Vectors count from 0 while the solver's records count from 1: bsup[a] holds BSUP(a + 1). The
  // values inside mg1, mg2 and icsup keep the solver's own numbering.
  std::vector<float> pmgrou, cgrou, bsup, ccout, pcum, cosup;
  std::vector<int32_t> mg1, mg2, icsup, jn, jndmum;
  float secmem = 0.0f;
};

Carga Copiar() {
  const ProblemaLP& P = problemaLP;
  const ControlOrimal& C = controlOrimal;
  Carga c;
  for (int32_t g = 1; g <= C.NBGT; ++g) {
    c.pmgrou.push_back(P.PMGROU(g));
    c.cgrou.push_back(P.CGROU(g));
  }
  for (int32_t a = 1; a <= C.NBGH; ++a) {
    c.bsup.push_back(P.BSUP(a));
    c.ccout.push_back(P.CCOUT(a));
    c.mg1.push_back(P.MG1(a));
    c.mg2.push_back(P.MG2(a));
  }
  for (int32_t v = 1; v <= C.NBLIQP; ++v) c.pcum.push_back(P.PCUM(v));
  for (int32_t r = 1; r <= C.NBSUP; ++r) {
    c.icsup.push_back(P.ICSUP(r));
    c.cosup.push_back(P.COSUP(r));
  }
  // Block 0 is copied too, because Fila reads the entry before an arc's block to get its vertex
  // offset.
  for (int32_t b = 0; b <= C.NBLOC; ++b) {
    c.jn.push_back(P.JN(b));
    c.jndmum.push_back(P.JNDMUM(b));
  }
  c.secmem = P.SECMEM(1);
  return c;
}

// The global vertex row of each arc end (-1 for none).
int32_t Fila(const Carga& c, int32_t arco, int32_t relativo) {
  // Arc ends are numbered from 1 within their block, and 0 means no vertex. jn holds the last arc
  // of each block and jndmum the vertices up to its end. With jn {0, 3, 5} and jndmum {0, 2, 4},
  // arco 3 is the fourth arc, so b stops at 2 and relative vertex 1 gives row 2 + 1 - 1 = 2. The
  // arc must exist, or the search runs past the last block.
  if (relativo == 0) return -1;
  std::size_t b = 1;
  while (c.jn[b] < arco + 1) ++b;
  return c.jndmum[b - 1] + relativo - 1;
}

// Rebuilds the loaded problem as a plain linear program and returns its minimum cost. Row 0 is the
// energy equation and row 1 + v the water balance of vertex v; the thermal tranches come first
// among the columns, then the arcs.
double OptimoReferencia(const Carga& c) {
  const int nG = static_cast<int>(c.pmgrou.size()), nA = static_cast<int>(c.bsup.size());
  const int filas = 1 + static_cast<int>(c.pcum.size());
  std::vector<std::vector<std::pair<int, double>>> col(nG + nA);
  for (int g = 0; g < nG; ++g) col[g].push_back({0, 1.0});
  // icsup holds arc numbers from 1: with 20 tranches, arc 3 is column 20 + 3 - 1 = 22.
  for (std::size_t r = 0; r < c.icsup.size(); ++r) col[nG + c.icsup[r] - 1].push_back({0, c.cosup[r]});
  for (int a = 0; a < nA; ++a) {
    // Flow leaves the mg1 vertex and enters the mg2 one, the same signs that ResolverYVerificar
    // uses for its balances.
    const int t = Fila(c, a, c.mg1[a]), h = Fila(c, a, c.mg2[a]);
    if (t >= 0) col[nG + a].push_back({1 + t, -1.0});
    if (h >= 0) col[nG + a].push_back({1 + h, 1.0});
  }
  std::vector<CoinBigIndex> inicio;
  std::vector<int> indice;
  std::vector<double> valor, lb, ub, obj;
  for (int j = 0; j < nG + nA; ++j) {
    inicio.push_back(static_cast<CoinBigIndex>(indice.size()));
    for (const auto& [i, v] : col[j]) {
      indice.push_back(i);
      valor.push_back(v);
    }
    lb.push_back(0.0);
    ub.push_back(j < nG ? c.pmgrou[j] : c.bsup[j - nG]);
    obj.push_back(j < nG ? c.cgrou[j] : c.ccout[j - nG]);
  }
  // The closing entry marks the end of the last column; the column format needs one start more
  // than there are columns.
  inicio.push_back(static_cast<CoinBigIndex>(indice.size()));
  // The same vector serves as lower and upper row bound, which makes every row an equality.
  std::vector<double> rhs{c.secmem};
  for (float p : c.pcum) rhs.push_back(p);
  ClpSimplex m;
  m.setLogLevel(0);
  m.loadProblem(nG + nA, filas, inicio.data(), indice.data(), valor.data(), lb.data(), ub.data(), obj.data(),
                rhs.data(), rhs.data());
  m.dual(0);
  EXPECT_EQ(m.status(), 0);
  return m.objectiveValue();
}

struct Control {
  int32_t resueltos = 0, comparados = 0;
  double peorBalance = 0.0, peorFila = 0.0, peorCota = 0.0, peorOptimo = 0.0;
};
// Lives outside the fixture because the solver hook is a plain function without arguments. The
// worst errors and counts build up over both passes.
Control control;

// Stands in for ORIMAL behind solverProblemaValles. The copy has to come first, since the solve
// changes part of the loading; the solution is then measured against that copy.
void ResolverYVerificar() {
  const Carga c = Copiar();
  ORIMAL();
  ++control.resueltos;
  const ProblemaLP& P = problemaLP;
  std::vector<double> balance(c.pcum.size(), 0.0);
  double fila = 0.0;
  for (std::size_t g = 0; g < c.pmgrou.size(); ++g) fila += P.XS0(static_cast<int32_t>(g) + 1);
  for (std::size_t r = 0; r < c.icsup.size(); ++r) fila += c.cosup[r] * P.XRP(c.icsup[r]);
  for (int32_t a = 0; a < static_cast<int32_t>(c.bsup.size()); ++a) {
    const double x = P.XRP(a + 1);
    // Positive only when the flow is out of bounds: 5.2 against an upper bound of 5 gives 0.2,
    // while 3 gives -2 and leaves the maximum alone.
    control.peorCota = std::fmax(control.peorCota, std::fmax(-x, x - c.bsup[a]));
    const int32_t t = Fila(c, a, c.mg1[a]), h = Fila(c, a, c.mg2[a]);
    if (t >= 0) balance[t] -= x;
    if (h >= 0) balance[h] += x;
  }
  for (std::size_t v = 0; v < balance.size(); ++v)
    control.peorBalance = std::fmax(control.peorBalance, std::fabs(balance[v] - c.pcum[v]));
  // Relative to the demand, but never divided by less than 1, so a demand near 0 does not inflate
  // the error.
  control.peorFila = std::fmax(control.peorFila, std::fabs(fila - c.secmem) / std::fmax(1.0, std::fabs(c.secmem)));
  // Compares solves 1, 98, 195 and so on, as a second full solve for each problem would be slow.
  if (control.resueltos % 97 == 1) {
    const double referencia = OptimoReferencia(c);
    control.peorOptimo = std::fmax(control.peorOptimo, std::fabs(P.CVC - referencia) / std::fmax(1.0, std::fabs(referencia)));
    ++control.comparados;
  }
}

class EjemploTavir : public CasoEjemplo {};

TEST_F(EjemploTavir, CalevaYRecursionDe2028) {
  Preparar(0);
  ASSERT_EQ(textio::Abrir(kUnidadCalqhy, "calqhy", "old"), 0);
  ASSERT_EQ(textio::Abrir(kUnidadAtechopba, "atechopba", "old"), 0);
  ASSERT_EQ(LeerRestriccionesHidro(0), 0);
  ASSERT_EQ(LeerRestriccionesHidro(2028), 0);
  ASSERT_EQ(Cargar(2028, true), 0);
  const int32_t nte = dimensiones.NTE;
  ASSERT_EQ(nte, 52);
  SemanaInicial = 1;
  SemanaFinal = nte;

  // A week's demand in 20 tranches at rising costs.
  const DatosDemanda& d = datosDemanda;
  for (int32_t k = 1; k <= nte; ++k) {
    float e = 0.0f;
    for (int32_t b = 1; b <= d.NPO; ++b)
      for (int32_t r = 1; r <= d.NRG; ++r) e += d.DemandaBloque(k, b, r, 0) * static_cast<float>(d.NHE(b));
    curvaCostoTermico.EnergiaTramo(k) = e / 20.0f;
    // Costs run 12, 18, 28 up to 810, rising faster with each tranche, so the curve is convex.
    for (int32_t g = 1; g <= 20; ++g) curvaCostoTermico.CostoTramo(k, g) = 10.0f + 2.0f * static_cast<float>(g * g);
  }
  ASSERT_GT(curvaCostoTermico.EnergiaTramo(1), 0.0f);
  CronicasPorClase(1) = datosHidro.NZH;
  for (int32_t c = 1; c < dimensiones.NCL; ++c) {
    CronicasPorClase(c) = std::max<int32_t>(1, static_cast<int32_t>(dimensiones.FCL(c) * datosHidro.NZH));
    CronicasPorClase(dimensiones.NCL) -= CronicasPorClase(c);
  }

  ASSERT_EQ(ConstruirGrillaEstados(), 0);
  const GrillaEstados& ge = grillaEstados;
  ASSERT_EQ(datosHidro.NVO, 1);
  EXPECT_EQ(ge.EstadosGrupo(1), 121);
  EXPECT_FLOAT_EQ(ge.PasoVolumenEmbalse(1, 1), 240.0f);
  EXPECT_FLOAT_EQ(ge.PasoVolumenEmbalse(2, 1), 90.0f);

  // The hook must be in place before CALEVA, so that the problems of both passes are checked.
  solverProblemaValles = &ResolverYVerificar;
  ASSERT_EQ(CALEVA(2028, curvaCostoTermico.EnergiaTramo, curvaCostoTermico.CostoTramo, EnergiaValles), 0);
  // One solve per step and chronicle: a repeated attempt after an abandoned solve would raise the
  // count.
  EXPECT_EQ(control.resueltos, nte * datosHidro.NZH);
  // Runs after CALEVA because it takes the EnergiaValles that the pass has filled.
  ASSERT_EQ(CalcularValoresBellman(curvaCostoTermico.EnergiaTramo, curvaCostoTermico.CostoTramo, EnergiaValles, 1), 0);

  EXPECT_LT(control.peorBalance, 1e-3);
  EXPECT_LT(control.peorFila, 1e-4);
  EXPECT_LT(control.peorCota, 1e-3);
  // Without any comparison peorOptimo would stay at 0 and the check after it would pass with
  // nothing tested.
  EXPECT_GT(control.comparados, 10);
  EXPECT_LT(control.peorOptimo, 1e-4);
  for (int32_t k = 0; k < nte; ++k) {
    // Each step's values are relative to its last state, so that state is exactly 0.
    EXPECT_EQ(valoresBellman.V(k, 121), 0.0f) << k;
    for (int32_t s = 1; s <= 121; ++s) ASSERT_FALSE(std::isnan(valoresBellman.V(k, s))) << k << " " << s;
  }
  // Water held in the grid is worth something at the start of the year: the empty state costs
  // more than the full one.
  EXPECT_GT(valoresBellman.V(0, 1), 0.0f);
  // The recursion runs backwards through the steps and leaves the current week at 0.
  EXPECT_EQ(SemanaActual, 0);
  for (int32_t k = 1; k <= nte; ++k)
    for (int32_t z = 1; z <= datosHidro.NZH; ++z) ASSERT_FALSE(std::isnan(EnergiaValles(k, 1, z)));
}

}  // namespace
}  // namespace vorda::prueba
