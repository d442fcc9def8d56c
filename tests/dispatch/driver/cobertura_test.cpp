// The permutation sort of the commitment stages and the fuel coverage check of a unit, as tables
// of cases worked by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "dispatch/driver/despachar_semana.h"
#include "records/corrida.h"
#include "records/demanda.h"
#include "records/estado_corrida.h"
#include "records/indices_lp.h"
#include "records/termicos.h"
#include "records/unidades_semana.h"
#include "solver/orimal.h"

namespace vorda {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct CasoOrden {
  const char* nombre;
  std::vector<float> valores;
  int32_t bandera;
  std::vector<int32_t> orden;
};

class Ordenar : public testing::TestWithParam<CasoOrden> {};

TEST_P(Ordenar, DaLaPermutacionDeLosValores) {
  const CasoOrden& c = GetParam();
  const int32_t n = static_cast<int32_t>(c.valores.size());
  std::vector<int32_t> perm(c.valores.size(), -7);
  OrdenarConPermutacion(n, c.valores, perm, c.bandera);
  EXPECT_EQ(perm, c.orden);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Ordenar,
    testing::Values(CasoOrden{"Decreciente", {3, 1, 2}, 1, {1, 3, 2}}, CasoOrden{"Creciente", {3, 1, 2}, -1, {2, 3, 1}},
                    CasoOrden{"IgualesLaPosicionPosteriorPrimero", {5, 5}, 1, {2, 1}},
                    CasoOrden{"IgualesCrecienteEnOrdenDePosicion", {5, 5}, -1, {1, 2}},
                    CasoOrden{"UnValor", {0.25f}, 1, {1}},
                    CasoOrden{"CerosEnOrdenInverso", {0, 0, 0}, 1, {3, 2, 1}},
                    CasoOrden{"EmpatesEntreOtros", {2, 5, 2, 0, 5}, 1, {5, 2, 3, 1, 4}},
                    CasoOrden{"OtraBanderaEsDecreciente", {2, 5, 2, 0, 5}, 0, {5, 2, 3, 1, 4}},
                    CasoOrden{"NegativosPorLaMismaRegla", {-1, 2, -3, 0, -1}, 1, {2, 4, 5, 1, 3}},
                    CasoOrden{"NegativosCreciente", {-1, 2, -3, 0, -1}, -1, {3, 1, 5, 4, 2}},
                    CasoOrden{"NaNDebajoDeTodo", {kNaN, 1, kNaN, -5}, 1, {2, 4, 3, 1}},
                    CasoOrden{"NaNPrimeroEnCreciente", {kNaN, 1, kNaN, -5}, -1, {1, 3, 4, 2}},
                    CasoOrden{"NaNDebajoDeMenosInfinito",
                              {kNaN, -std::numeric_limits<float>::infinity(), 7},
                              1,
                              {3, 2, 1}}),
    [](const testing::TestParamInfo<CasoOrden>& i) { return std::string(i.param.nombre); });

TEST(Ordenar, SinPosicionesNoEscribeNada) {
  std::vector<float> v{1.0f};
  std::vector<int32_t> perm{-7};
  OrdenarConPermutacion(0, v, perm, 1);
  EXPECT_EQ(perm[0], -7);
}

// The coverage check of unit 1 in week 3: RTH 2, a requirement of 0.1 GW over 168 hours (16.8 GWh
// of electric energy). Its cuplas are numbered from 1 with arcs of their own numbers and fuels
// 1, 2, 3 in cupla order; unit 2 has one more cupla after them, which never counts for unit 1.
struct CasoCobertura {
  const char* nombre;
  std::vector<float> costes;  // of unit 1's cuplas
  std::vector<float> flujos;  // their arcs' values (fuel energy)
  std::vector<float> stocks;  // of their fuels, before
  float requerimiento;
  int32_t consumir;
  int32_t resultado;
  std::vector<float> stocksDespues;
};

class Cobertura : public testing::TestWithParam<CasoCobertura> {};

TEST_P(Cobertura, DecideYGastaLosStocks) {
  const CasoCobertura& c = GetParam();
  constexpr int32_t w = 3;
  SemanaActual = w;
  datosDemanda.HorasPaso = 168;
  DatosTermicos& T = datosTermicos;
  T.RTH(1) = 2.0f;
  T.RTH(2) = 1.0f;
  const int32_t n = static_cast<int32_t>(c.costes.size());
  dimensiones.NTC = n + 1;
  for (int32_t m = 1; m <= n; ++m) {
    T.IPCUP(m) = 1;
    T.ICBCUP(m) = m;
    T.XCUP1M(m, w) = c.costes[m - 1];
    indicesProblemaLP.IACUP(m) = m;
    problemaLP.XRP(m) = c.flujos[m - 1];
    coberturaReserva.StockCoberturaCombustible(m) = c.stocks[m - 1];
  }
  // Unit 2's cupla is the cheapest of all and burns fuel 1.
  T.IPCUP(n + 1) = 2;
  T.ICBCUP(n + 1) = 1;
  T.XCUP1M(n + 1, w) = 0.0f;
  indicesProblemaLP.IACUP(n + 1) = n + 1;
  problemaLP.XRP(n + 1) = 1000.0f;
  coberturaReserva.RequerimientoUnidad(1) = c.requerimiento;

  EXPECT_EQ(VerificarCoberturaReserva(1, c.consumir), c.resultado);
  for (int32_t m = 1; m <= n; ++m)
    EXPECT_NEAR(coberturaReserva.StockCoberturaCombustible(m), c.stocksDespues[m - 1], 1e-5f) << "fuel " << m;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, Cobertura,
    testing::Values(
        // The cheapest cupla alone gives 40 / 2 = 20 GWh.
        CasoCobertura{"LaMasBarataSolaCubreSinConsumir", {10, 20}, {40, 0}, {5, 7}, 0.1f, 0, 0, {5, 7}},
        CasoCobertura{"LaMasBarataSolaCubreConConsumo", {10, 20}, {40, 0}, {5, 7}, 0.1f, 1, 0, {5, 7}},
        // 20 / 2 = 10 GWh of 16.8.
        CasoCobertura{"SinConsumoNoCubre", {10, 20}, {20, 0}, {100, 100}, 0.1f, 0, 1, {100, 100}},
        // Short by 6.8 GWh; the first fuel's 20 give 10: it keeps 20 - 2 x 6.8.
        CasoCobertura{"ElPrimerCombustibleCubre", {10, 20}, {20, 0}, {20, 30}, 0.1f, 1, 0, {6.4f, 30}},
        // The first fuel's 4 give 2 of 6.8; the second's 10 give 5 of the 4.8 left.
        CasoCobertura{"ElSegundoCubreTrasVaciarElPrimero", {10, 20}, {20, 0}, {4, 10}, 0.1f, 1, 0, {0, 0.4f}},
        // The second's 9 give 4.5 of 4.8: nothing is drawn.
        CasoCobertura{"NingunoAlcanza", {10, 20}, {20, 0}, {4, 9}, 0.1f, 1, 1, {4, 9}},
        CasoCobertura{"UnaSolaCuplaSinStock", {10}, {20}, {4}, 0.1f, 1, 2, {4}},
        CasoCobertura{"UnaSolaCuplaBorraUnStockDespreciable", {10}, {20}, {5e-7f}, 0.1f, 1, 2, {0}},
        // Cupla 2 costs 10, cupla 3 20, cupla 1 (30) is third: its 100 do not count.
        CasoCobertura{"CuentanLasDosMasBaratas", {30, 10, 20}, {100, 10, 10}, {1, 1, 1}, 0.1f, 0, 1, {1, 1, 1}},
        // Equal costs: the later cupla is the cheapest, so its fuel (2) pays: 40 - 2 x 16.8.
        CasoCobertura{"UnEmpateEsDeLaCuplaPosterior", {10, 10}, {0, 0}, {100, 40}, 0.1f, 1, 0, {100, 6.4f}},
        // A cost above 9999999 is never priced: cupla 2 is the only one.
        CasoCobertura{"UnaCuplaSinPrecioNoCuenta", {1e8f, 10}, {100, 20}, {100, 4}, 0.1f, 1, 2, {100, 4}},
        CasoCobertura{"SinCuplaConPrecioNoCubreSinConsumo", {1e8f}, {100}, {100}, 0.1f, 0, 1, {100}},
        CasoCobertura{"SinCuplaConPrecioNoCubreConConsumo", {1e8f}, {100}, {100}, 0.1f, 1, 2, {100}},
        CasoCobertura{"SinRequerimientoCubre", {1e8f}, {0}, {3}, 0.0f, 1, 0, {3}}),
    [](const testing::TestParamInfo<CasoCobertura>& i) { return std::string(i.param.nombre); });

}  // namespace
}  // namespace vorda
