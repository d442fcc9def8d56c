// The weekly hydro phase: natural and incremental inflows with their warning block and floors,
// the water of the systems with evaporation, the coded plants, the outflow limits and their
// kinds by mode, the production coefficients and the largest flows; and the reserve passes'
// week with its pinned outflows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch/prepare/preparar_semana.h"
#include "prueba_semana.h"
#include "records/existencias.h"
#include "records/resultados_cronica.h"
#include "records/restricciones_hidro.h"
#include "records/tablas_anuales.h"

namespace vorda {
namespace {

using prueba::ArmarHidro;
using prueba::CasoSemana;
using prueba::Salida;

const auto& AI = bloquesSemana.AporteIncremental;
const auto& Agua = bloquesSemana.AguaSemana;

using HidroSemana = CasoSemana;

TEST_F(HidroSemana, InflowsTakeTheirReplacementAndLoseWhatFlowsInFromUpstream) {
  // A flows into B, B into C; C's inflow is replaced by 1.8, D's replacement is -1 (none).
  ArmarHidro({{"AAA", "TUR", false, 2, 0.36f}, {"BBB", "TUR", false, 3, 0.9f}, {"CCC", "TUR", false, 0, 1.0f},
              {"DDD", "TUR", false, 0, 0.5f}});
  tablaQapprv.IQAPSH(3) = 1;
  tablaQapprv.IQAPSH(4) = 2;
  tablaQapprv.XQAPPRV(5, 1, 3) = 1.8f;
  tablaQapprv.XQAPPRV(5, 2, 3) = -1.0f;
  PrepararHidroSemana();
  EXPECT_FLOAT_EQ(AI(1), 0.36f);
  EXPECT_FLOAT_EQ(AI(2), 0.54f);
  EXPECT_FLOAT_EQ(AI(3), 0.9f);
  EXPECT_FLOAT_EQ(AI(4), 0.5f);
  EXPECT_FLOAT_EQ(Agua(2), 168.0f * 0.54f);
  EXPECT_FLOAT_EQ(Agua(4), 84.0f);
}

TEST_F(HidroSemana, ANegativeIncrementalInflowIsReportedAndFloored) {
  // B gets less than A gives it; E gets exactly -0.01 m3/s less than D gives it (no report); the
  // small-hydro system F is raised to 0.001 and G to 3.6e-05; a site without inflow point has 0.
  ArmarHidro({{"AAA", "TUR", false, 2, 0.36f},
              {"BAJ", "TUR", false, 0, 0.18f},
              {"DDD", "TUR", false, 5, 3.6e-05f},
              {"EEE", "TUR", false, 0, 0.0f},
              {"PEQ", "FIC", false, 0, 0.0005f},
              {"GGG", "TUR", false, 0, 1.0e-05f},
              {"HHH", "TUR", false, 0, 0.7f}});
  datosHidro.ISHAP(7) = 0;
  const std::vector<std::string> bloque = {
      " ERREUR : APPORTS INCREMENTAUX NEGATIFS - ",
      " NOM DE L OUVRAGE            : BAJ",
      " PAS DE TEMPS                :   5",
      " ITERATION                   :   2",
      " CHRONIQUE D APPORT          : 2021",
      " APPORT INCREMENTAL          : -.500E+02",
  };
  EXPECT_EQ(Salida([] { PrepararHidroSemana(); }), bloque);
  EXPECT_EQ(prueba::CuentaBloque(Log(), bloque), 1);
  EXPECT_FLOAT_EQ(AI(2), 3.6e-05f);
  EXPECT_FLOAT_EQ(AI(4), 3.6e-05f);
  EXPECT_FLOAT_EQ(AI(5), 0.001f);
  EXPECT_FLOAT_EQ(AI(6), 3.6e-05f);
  EXPECT_FLOAT_EQ(AI(7), 3.6e-05f);
}

TEST_F(HidroSemana, AStorageSystemAddsItsVolumeAndLosesItsEvaporationDownToAFloor) {
  ArmarHidro({{"AAA", "TUR", true, 0, 0.1f}, {"BBB", "TUR", true, 0, 0.1f}, {"CCC", "TUR", true, 0, 0.1f}});
  DatosHidro& h = datosHidro;
  volumenesEmbalses.VE(4, 1, 2) = 500.0f;
  volumenesEmbalses.VE(4, 2, 2) = 10.0f;
  // B evaporates 10 km2 x 0.001 = 0.01 hm3 an hour, C 1 hm3 an hour.
  h.IEVSH(2) = 1;
  h.IEVSH(3) = 2;
  for (int e = 1; e <= 2; ++e) {
    h.NFCEVA(e) = 2;
    h.VSLEVA(1, e) = 0.0f;
    h.VSLEVA(2, e) = 1000.0f;
  }
  h.SSLEVA(1, 1) = h.SSLEVA(2, 1) = 10.0f;
  h.SSLEVA(1, 2) = h.SSLEVA(2, 2) = 100.0f;
  h.EVAPOR(5, 1) = 0.001f;
  h.EVAPOR(5, 2) = 0.01f;
  PrepararHidroSemana();
  EXPECT_FLOAT_EQ(Agua(1), 516.8f);
  EXPECT_FLOAT_EQ(Agua(2), 16.8f + 10.0f - 1.68f);
  EXPECT_FLOAT_EQ(Agua(3), 168.0f * 3.6e-05f);
}

struct CasoCodigo {
  const char* nombre;
  const char* codigo;
  int32_t anio, semana;
  float qderiv;
  float agua, xhyarg;
};

class CentralesConCodigo : public CasoSemana, public testing::WithParamInterface<CasoCodigo> {};

TEST_P(CentralesConCodigo, TheirWaterAndFactorFollowTheYearAndWeekAndTheyNeverFollowRules) {
  const CasoCodigo& c = GetParam();
  ArmarHidro({{c.codigo, "TUR", false, 0, 0.0f}});
  AnioActual = c.anio;
  SemanaActual = c.semana;
  datosHidro.QAP(c.semana, 1, 3) = 0.5f;
  datosHidro.QDERIV(1) = c.qderiv;
  datosHidro.JHYMIN(1) = 2;
  datosHidro.JHYMAX(1) = 3;
  datosHidro.XHYARG(1) = 0.5f;
  PrepararHidroSemana();
  EXPECT_FLOAT_EQ(Agua(1), c.agua);
  EXPECT_FLOAT_EQ(datosHidro.XHYARG(1), c.xhyarg);
  EXPECT_EQ(datosHidro.JHYMIN(1), 0);
  EXPECT_EQ(datosHidro.JHYMAX(1), 0);
}

// Inflow 0.5 hm3 an hour: 84 hm3 in the week.
INSTANTIATE_TEST_SUITE_P(
    Casos, CentralesConCodigo,
    testing::Values(CasoCodigo{"YacWithoutDerivation", "YAC", 2027, 5, 0.0f, 84.0f, 0.5f},
                    CasoCodigo{"YacLosesHalfItsInflow", "YAC", 2027, 5, 1000.0f, 42.0f, 0.5f},
                    CasoCodigo{"YacLosesItsDerivation", "YAC", 2027, 5, 50.0f, 168.0f * (0.5f - 0.18f), 0.5f},
                    CasoCodigo{"Ali1999Week34", "ALI", 1999, 34, 0.0f, 84.0f, 0.923f},
                    CasoCodigo{"Ali1999Week35", "ALI", 1999, 35, 0.0f, 84.0f, 1.0f},
                    CasoCodigo{"AliOtherYear", "ALI", 2027, 5, 0.0f, 84.0f, 1.0f},
                    CasoCodigo{"Sgd2000Week13", "SGD", 2000, 13, 0.0f, 84.0f * 0.8f, 0.5f},
                    CasoCodigo{"Sgd2000Week14", "SGD", 2000, 14, 0.0f, 84.0f, 0.5f},
                    CasoCodigo{"SgdOtherYear", "SGD", 2027, 5, 0.0f, 84.0f, 0.5f}),
    prueba::NombreDeCaso());

struct CasoLimites {
  const char* nombre;
  const char* codigo;
  int32_t jhymin, jhymax;
  bool conFilas;
  float tablaMinimo;
  float minimo, maximo;
  int16_t tipo;
};

class LimitesCaudal : public CasoSemana, public testing::WithParamInterface<CasoLimites> {};

// One storage plant with 500 hm3 at the start of the week and an inflow of 0.1 hm3 an hour
// (516.8 hm3 of water); its rows of the weekly tables give 0.1 and 0.5 hm3 an hour. In mode 3
// the general rule takes it to its target of 500 hm3 (16.8 hm3 in the week, 0.1 hm3 an hour)
// within its maximum outflow of 100 m3/s; FAM's own rule gives 35 and 70 m3/s.
TEST_P(LimitesCaudal, TheLimitsAndTheirKindsFollowThePlantsModes) {
  const CasoLimites& c = GetParam();
  ArmarHidro({{c.codigo, "TUR", true, 0, 0.1f}});
  DatosHidro& h = datosHidro;
  volumenesEmbalses.VE(4, 1, 2) = 500.0f;
  h.JHYMIN(1) = c.jhymin;
  h.JHYMAX(1) = c.jhymax;
  if (c.conFilas) h.IENQMN(1) = h.IENQMX(1) = 1;
  h.QHLMIN(5, 1) = c.tablaMinimo;
  h.QHLMAX(5, 1) = 0.5f;
  restriccionesHidro.CaudalMaximoEmbalse(1, 5) = 0.36f;
  restriccionesHidro.VolumenMetaEmbalse(1, 5) = 500.0f;
  PrepararHidroSemana();
  EXPECT_NEAR(bloquesSemana.CaudalMinimoSemana(1), c.minimo, 1e-6);
  EXPECT_NEAR(bloquesSemana.CaudalMaximoSemana(1), c.maximo, 1e-6);
  EXPECT_EQ(indicadorVolcadoLP.TipoLimiteCaudal(1), c.tipo);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LimitesCaudal,
    testing::Values(CasoLimites{"NoLimits", "GEN", 0, 0, true, 0.1f, 0.0f, 0.0f, 0},
                    CasoLimites{"BothFromTheTables", "GEN", 1, 1, true, 0.1f, 0.1f, 0.5f, 3},
                    CasoLimites{"MinimumOnly", "GEN", 1, 0, true, 0.1f, 0.1f, 0.0f, 1},
                    CasoLimites{"MaximumOnly", "GEN", 0, 1, true, 0.1f, 0.0f, 0.5f, 2},
                    CasoLimites{"MinimumAtTheThresholdIsNotActive", "GEN", 1, 1, true, 3.6e-05f, 3.6e-05f, 0.5f, 2},
                    CasoLimites{"NoRowsMeansNoLimit", "GEN", 1, 1, false, 0.1f, 0.0f, 3600.0f, 0},
                    CasoLimites{"GeneralRule", "GEN", 3, 3, true, 0.1f, 0.1f, 0.36f, 3},
                    CasoLimites{"OwnRuleOfFAM", "FAM", 2, 2, true, 0.1f, 35.0f * 0.0036f, 70.0f * 0.0036f, 3}),
    prueba::NombreDeCaso());

TEST_F(HidroSemana, ARuleThatReturnsNothingIsReportedAndLeavesThePlantWithoutLimits) {
  ArmarHidro({{"XYZ", "TUR", true, 0, 0.1f}});
  datosHidro.JHYMIN(1) = 2;
  datosHidro.JHYMAX(1) = 1;
  const std::vector<std::string> bloque = {
      " ATTENTION : CODE RETOUR CALQHY 0 - ",
      " NOM DE L USINE HYDRAULIQUE  : XYZ",
      " PAS DE TEMPS                :   5",
      " ITERATION                   :   2",
  };
  EXPECT_EQ(Salida([] { PrepararHidroSemana(); }), bloque);
  EXPECT_EQ(prueba::CuentaBloque(Log(), bloque), 1);
  EXPECT_EQ(datosHidro.JHYMIN(1), 0);
  EXPECT_EQ(datosHidro.JHYMAX(1), 0);
  EXPECT_EQ(indicadorVolcadoLP.TipoLimiteCaudal(1), 0);
  // The modes stay 0: the next week has no rule to call.
  EXPECT_TRUE(Salida([] { PrepararHidroSemana(); }).empty());
}

TEST_F(HidroSemana, CoefficientsFromTheCurveFamilyOrTheFixedOneAndTheLargestFlows) {
  // A: volume curve 0.2 .. 0.4 over 0 .. 1000 hm3, at 500 hm3; B: the same curve without a
  // reservoir keeps its coefficient; C: flow curve 0.1 .. 0.3 over 0 .. 1 hm3 an hour, at its
  // inflow 0.5; D: the fixed 0.5.
  ArmarHidro({{"AAA", "TUR", true, 0, 0.1f}, {"BBB", "TUR", false, 0, 0.1f}, {"CCC", "TUR", false, 0, 0.5f},
              {"DDD", "TUR", false, 0, 0.1f}});
  DatosHidro& h = datosHidro;
  FamiliasRendimiento& f = familiasRendimiento;
  volumenesEmbalses.VE(4, 1, 2) = 500.0f;
  for (int p : {1, 2}) {
    f.NumPuntosVolumen(p) = 2;
    f.PuntosVolumen(1, p) = 0.0f;
    f.PuntosVolumen(2, p) = 1000.0f;
    f.NumCurvas(p) = 1;
    f.Coeficientes(1, 1, p) = 0.2f;
    f.Coeficientes(2, 1, p) = 0.4f;
  }
  f.NumPuntosCaudal(3) = 2;
  f.PuntosCaudal(1, 3) = 0.0f;
  f.PuntosCaudal(2, 3) = 1.0f;
  f.NumCurvas(3) = 1;
  f.Coeficientes(1, 1, 3) = 0.1f;
  f.Coeficientes(2, 1, 3) = 0.3f;
  h.ZHY(4) = 0.5f;
  CoeficienteSemanal(2) = 0.25f;
  // Largest flows: A by its power (0.06 / 0.3 = 0.2 per turbine, 3 turbines); B by its turbine
  // flow (0.1, 2 turbines); C by the plant (0.15); D with no power limit (coefficient 0 below).
  h.PTU(1) = 0.06f;
  h.XNTUDI(5, 1, 1) = 3.0f;
  h.QTUMAX(2) = 0.1f;
  h.XNTUDI(5, 2, 1) = 2.0f;
  h.PHYMAX(3) = 0.15f;
  PrepararHidroSemana();
  EXPECT_FLOAT_EQ(CoeficienteSemanal(1), 0.3f);
  EXPECT_FLOAT_EQ(CoeficienteSemanal(2), 0.25f);
  EXPECT_FLOAT_EQ(CoeficienteSemanal(3), 0.2f);
  EXPECT_FLOAT_EQ(CoeficienteSemanal(4), 0.5f);
  EXPECT_FLOAT_EQ(bloquesSemana.CaudalMaximoCentral(1), 0.6f);
  EXPECT_FLOAT_EQ(bloquesSemana.CaudalMaximoCentral(2), 0.2f);
  EXPECT_FLOAT_EQ(bloquesSemana.CaudalMaximoCentral(3), 0.15f);
  EXPECT_FLOAT_EQ(bloquesSemana.CaudalMaximoCentral(4), 1.0f);

  h.ZHY(4) = 0.0f;
  h.QTUMAX(4) = 0.7f;
  PrepararHidroSemana();
  EXPECT_FLOAT_EQ(bloquesSemana.CaudalMaximoCentral(4), 0.7f);
}

class BloquesReserva : public CasoSemana {
 protected:
  void SetUp() override {
    CasoSemana::SetUp();
    // Zone 1 has reserve entry 1 (factor 1.1); zone 2 none.
    datosSistema.IRESSS(1) = 1;
    datosSistema.FRES(1) = 1.1f;
    // Plants 1 to 4 draw from reservoirs 1 to 4; plant 5 does not.
    ArmarHidro({{"AAA", "TUR", true}, {"BBB", "TUR", true}, {"CCC", "TUR", true}, {"DDD", "TUR", true},
                {"EEE", "TUR", false}});
    DatosHidro& h = datosHidro;
    const int modos[5][2] = {{0, 0}, {2, 3}, {1, 1}, {5, 5}, {0, 2}};
    const float erogado[] = {16.8f, 0.0f, 168.0f * 4000.0f, 16.8f, 16.8f};
    for (int p = 1; p <= 5; ++p) {
      h.JHYMIN(p) = modos[p - 1][0];
      h.JHYMAX(p) = modos[p - 1][1];
      resultadosCronica.ErogadoPlanta(p) = erogado[p - 1];
    }
  }
};

TEST_F(BloquesReserva, ThePeakPassScalesTheFirstBlockOfAZoneWithReserveOnly) {
  PrepararBloquesSemana('P');
  const BloquesSemana& b = bloquesSemana;
  EXPECT_FLOAT_EQ(b.DemandaZona(1, 1), 3.3f);
  EXPECT_FLOAT_EQ(b.DemandaZona(2, 1), 2.3f);
  EXPECT_FLOAT_EQ(b.DemandaZona(1, 2), 0.5f);
  EXPECT_FLOAT_EQ(b.DemandaZona(2, 2), 0.4f);
  EXPECT_FLOAT_EQ(b.DemandaZona(1, 0), 3.8f);
  EXPECT_FLOAT_EQ(b.DemandaZona(2, 0), 2.7f);
  EXPECT_EQ(b.NumBloques, 2);
  EXPECT_EQ(b.HorasBloque(2), 68);
}

TEST_F(BloquesReserva, TheEnergyPassScalesEveryBlock) {
  PrepararBloquesSemana('E');
  const BloquesSemana& b = bloquesSemana;
  EXPECT_FLOAT_EQ(b.DemandaZona(1, 1), 3.3f);
  EXPECT_FLOAT_EQ(b.DemandaZona(2, 1), 1.1f * 2.3f);
  EXPECT_FLOAT_EQ(b.DemandaZona(2, 2), 0.4f);
  EXPECT_FLOAT_EQ(b.DemandaZona(2, 0), 1.1f * 2.3f + 0.4f);
}

TEST_F(BloquesReserva, TheControlledPlantsArePinnedToWhatTheyReleasedInTheNormalSolve) {
  PrepararBloquesSemana('E');
  const DatosHidro& h = datosHidro;
  const BloquesSemana& b = bloquesSemana;
  const auto& tipo = indicadorVolcadoLP.TipoLimiteCaudal;
  // 16.8 hm3 in 168 hours: 0.1 hm3 an hour, both limits active.
  EXPECT_EQ(h.JHYMIN(1), 1);
  EXPECT_EQ(h.JHYMAX(1), 1);
  EXPECT_FLOAT_EQ(b.CaudalMinimoSemana(1), 0.1f);
  EXPECT_FLOAT_EQ(b.CaudalMaximoSemana(1), 0.1f);
  EXPECT_EQ(tipo(1), 3);
  // Nothing released: minimum and maximum 0, the maximum active.
  EXPECT_EQ(b.CaudalMinimoSemana(2), 0.0f);
  EXPECT_EQ(b.CaudalMaximoSemana(2), 0.0f);
  EXPECT_EQ(tipo(2), 2);
  // 4000 hm3 an hour: no maximum.
  EXPECT_EQ(tipo(3), 1);
  // Modes outside 0 to 3 stay: minimum and maximum 0 with the maximum active.
  EXPECT_EQ(h.JHYMIN(4), 5);
  EXPECT_EQ(b.CaudalMaximoSemana(4), 0.0f);
  EXPECT_EQ(tipo(4), 2);
  // A plant without reservoir has its modes changed too.
  EXPECT_EQ(h.JHYMIN(5), 1);
  EXPECT_EQ(h.JHYMAX(5), 1);
}

}  // namespace
}  // namespace vorda
