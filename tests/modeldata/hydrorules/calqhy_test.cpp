// The weekly outflow limits CALQHY: the general storage rule, the rules of PIE, CHO and PBA, and
// those of FAM and FUT.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "modeldata/hydrorules/reglas_hidro.h"
#include "records/bloques_semana.h"
#include "records/estado_corrida.h"
#include "records/hidro.h"
#include "records/restricciones_hidro.h"
#include "reglas_prueba.h"

namespace vorda {
namespace {

using prueba::kNota;

// Sites, hydro systems and plants 1..7 in this order; PIE, CHO, PBA and GEN are the storage
// reservoirs 1..4. Every plant but GEN follows the special rules (mode 2).
//
// The data of week 10 of 2027 (period 1 all year, the curves flat):
// - PIE: levels 560, 576, 590 m at 0, 800, 2000 hm3; water 1400 hm3, so 583 m; curves 570, 580;
// - CHO: 700, 710, 720 m at 0, 1000, 2000 hm3; water 1000 hm3; curves 705, 710, 715;
// - PBA: 300, 310 m at 0, 500 hm3; water 250 hm3, so 305 m; curves 300, 305, 310 with outflows
//   10, 20, 40;
// - QMINPI 20, QMAXPI 400, QMINLI 30, QMAXCH 500, QMINNQ 10, QMAXPB 300, FALRNE 50 (m3/s), HCHMIN
//   700, HPBMIN 300, HPAMIN 576 (m), PORC 0.1; the CHO/PIE outflows of weeks 9 to 44 are 100, 200,
//   300 at PIE's first curve and 150, 250, 350 at its second.
class Calqhy : public prueba::CasoReglas {
 protected:
  void SetUp() override {
    CasoReglas::SetUp();
    ArmarHidro({{"PIE", true, "PIE"},
                {"CHO", true, "CHO"},
                {"PBA", true, "PBA"},
                {"GEN", true, "GEN"},
                {"FAM", false, "FAM"},
                {"FUT", false, "FUT"},
                {"OTR", false, "OTR"}});
    for (int p = 1; p <= 7; ++p) datosHidro.JHYMIN(p) = datosHidro.JHYMAX(p) = 2;
    datosHidro.JHYMIN(4) = datosHidro.JHYMAX(4) = 3;

    auto& r = restriccionesHidro;
    for (int w = 1; w <= 52; ++w) {
      r.IMOTE(w) = 1;
      r.HCHMIN(w) = 700.0f;
      r.HPBMIN(w) = 300.0f;
    }
    r.QMINPI(1) = 20.0f;
    r.QMAXPI(1) = 400.0f;
    r.QMINLI(1) = 30.0f;
    r.QMAXCH(1) = 500.0f;
    r.QMINNQ(1) = 10.0f;
    r.QMAXPB(1) = 300.0f;
    r.FALRNE(1) = 50.0f;
    r.PORC = 0.1f;
    Tabla(1, {560.0f, 576.0f, 590.0f}, {0.0f, 800.0f, 2000.0f});
    Tabla(2, {700.0f, 710.0f, 720.0f}, {0.0f, 1000.0f, 2000.0f});
    Tabla(3, {300.0f, 310.0f}, {0.0f, 500.0f});

    auto& e = reglasEmbalses;
    e.NRSM(1) = 1;
    e.NRSM(2) = 53;
    e.NCHNIV = 3;
    e.NPANIV = 2;
    e.NPBNIV = 3;
    Curvas(e.HCHLIM, {705.0f, 710.0f, 715.0f});
    CurvasPie({570.0f, 580.0f});
    Curvas(e.HPBLIM, {300.0f, 305.0f, 310.0f});
    for (int k = 1; k <= 3; ++k) {
      e.QSLCHO(k, 1) = 100.0f * static_cast<float>(k);
      e.QSLCHO(k, 2) = 100.0f * static_cast<float>(k) + 50.0f;
    }
    e.QSLPBA(1) = 10.0f;
    e.QSLPBA(2) = 20.0f;
    e.QSLPBA(3) = 40.0f;

    bloquesSemana.AguaSemana(1) = 1400.0f;
    bloquesSemana.AguaSemana(2) = 1000.0f;
    bloquesSemana.AguaSemana(3) = 250.0f;
    AnioActual = 2027;
    SemanaActual = 10;
    SemanaInicial = 1;
  }

  static void Tabla(int s, std::vector<float> cotas, std::vector<float> volumenes) {
    tablaCotaVolumen.Cotas(0, s) = tablaCotaVolumen.Volumenes(0, s) = static_cast<float>(cotas.size());
    for (std::size_t k = 0; k < cotas.size(); ++k) {
      tablaCotaVolumen.Cotas(static_cast<int>(k) + 1, s) = cotas[k];
      tablaCotaVolumen.Volumenes(static_cast<int>(k) + 1, s) = volumenes[k];
    }
  }
  // Both sets of PIE curves: the second holds in the years of these tests.
  static void CurvasPie(std::vector<float> niveles) {
    Curvas(reglasEmbalses.HPALIM, niveles);
    Curvas(reglasEmbalses.HPALI2, niveles);
  }
  // The same levels at the start of periods 1 and 2.
  static void Curvas(Arreglo<float, 1, 13, 1, 20>& H, std::vector<float> niveles) {
    for (std::size_t k = 0; k < niveles.size(); ++k) H(1, static_cast<int>(k) + 1) = H(2, static_cast<int>(k) + 1) = niveles[k];
  }

  struct Salida {
    float minimo = -7.0f;
    float maximo = -8.0f;
    int32_t retorno = -9;
  };
  static Salida Llamar(const char* codigo, float aporte = 100.0f, float previo = 200.0f, float agua = 0.0f) {
    Salida s;
    CALQHY(codigo, 99, aporte, 0.0f, 0.0f, 0.0f, previo, agua, s.minimo, s.maximo, s.retorno);
    return s;
  }
};

// The general rule: the outflow that brings the reservoir to its target in the week.
TEST_F(Calqhy, GeneralRuleWithoutAnyPeriodOfTheWeeks) {
  restriccionesHidro.IMOTE.Llenar(0);  // no IMOTE line: the general rule does not need one
  bloquesSemana.AguaSemana(4) = 300.0f;
  restriccionesHidro.VolumenMetaEmbalse(4, 10) = 200.0f;
  restriccionesHidro.CaudalMaximoEmbalse(4, 10) = 1.8f;  // 500 m3/s
  datosHidro.PHYBAS(4) = 0.36f;                           // 100 m3/s
  // max(min(100 / 0.6048, 500), 100) = 165.34.
  Salida s = Llamar("GEN");
  EXPECT_EQ(s.retorno, 1);
  EXPECT_NEAR(s.minimo, 165.34f, 0.005f);
  EXPECT_NEAR(s.maximo, 500.0f, 0.001f);
  // A floor above the target's outflow.
  datosHidro.PHYBAS(4) = 0.72f;
  s = Llamar("GEN");
  EXPECT_NEAR(s.minimo, 200.0f, 0.001f);
  EXPECT_NEAR(s.maximo, 500.0f, 0.001f);
  EXPECT_EQ(Log(), std::vector<std::string>{});
}

struct CasoSinRegla {
  const char* nombre;
  const char* codigo;
  float agua, meta, caudalMaximo;
};

class ReglaGeneralSinDatos : public Calqhy, public testing::WithParamInterface<CasoSinRegla> {};

TEST_P(ReglaGeneralSinDatos, GivesReturnCodeZeroMinimumZeroAndTheInflow) {
  const auto& c = GetParam();
  bloquesSemana.AguaSemana(4) = c.agua;
  restriccionesHidro.VolumenMetaEmbalse(4, 10) = c.meta;
  restriccionesHidro.CaudalMaximoEmbalse(4, 10) = c.caudalMaximo;
  const Salida s = Llamar(c.codigo, 123.0f);
  EXPECT_EQ(s.retorno, 0);
  EXPECT_EQ(s.minimo, 0.0f);
  EXPECT_EQ(s.maximo, 123.0f);
  EXPECT_EQ(Log(), std::vector<std::string>{});  // no error: the caller decides
}

INSTANTIATE_TEST_SUITE_P(Casos, ReglaGeneralSinDatos,
                         testing::Values(CasoSinRegla{"TargetVolumeZero", "GEN", 300.0f, 0.0f, 1.8f},
                                         CasoSinRegla{"MaximumOutflowZero", "GEN", 300.0f, 200.0f, 0.0f},
                                         CasoSinRegla{"NoWater", "GEN", 0.0f, 200.0f, 1.8f},
                                         CasoSinRegla{"NeitherPlantNorReservoir", "ZZZ", 300.0f, 200.0f, 1.8f}),
                         prueba::NombreDeCaso());

TEST_F(Calqhy, AModeTwoPlantWithoutARuleOfItsOwnLeavesTheOutputs) {
  const Salida s = Llamar("OTR");
  EXPECT_EQ(s.minimo, -7.0f);
  EXPECT_EQ(s.maximo, -8.0f);
  EXPECT_EQ(s.retorno, -9);
}

TEST_F(Calqhy, PieAboveItsCurvesTakesTheRuleOutflowAndReportsItsLevels) {
  // CHO at 1000 + 20 x 0.6048 hm3: 710.12 m; PIE at 583 m, held to its top curve 580.
  // R = 250 (1 - 0.024192) + 350 x 0.024192 = 252.42; q0 = 0.7 x 100 + 0.3 x R = 145.73;
  // (1400 - volume(570) = 500) / 0.6048 = 1488.1 is above q0.
  const Salida s = Llamar("PIE", 100.0f);
  EXPECT_EQ(s.retorno, 1);
  EXPECT_NEAR(s.minimo, 145.726f, 0.002f);
  EXPECT_NEAR(s.maximo, 400.0f, 0.001f);
  const auto& r = reporteReglasHidro;
  EXPECT_FLOAT_EQ(r.NivelMinimoCentral(10, 1), 576.0f);
  EXPECT_FLOAT_EQ(r.NivelAteCentral(10, 1), 570.0f);
  EXPECT_FLOAT_EQ(r.VolumenAteCentral(10, 1), 500.0f);
  EXPECT_FLOAT_EQ(r.VolumenMinimoCentral(10, 1), 800.0f);
  EXPECT_EQ(r.NivelMinimoCentral(10, 2), 0.0f);
  EXPECT_EQ(Log(), std::vector<std::string>{});
}

TEST_F(Calqhy, PieAtItsMinimumLevelTakesQminexpiOrTheFallbackOutflow) {
  bloquesSemana.AguaSemana(1) = 800.0f;  // 576 m, exactly HPAMIN
  CurvasPie({580.0f, 590.0f});
  restriccionesHidro.QMINEXPI(10) = 12.0f;
  Salida s = Llamar("PIE");
  EXPECT_EQ(s.retorno, 1);
  EXPECT_FLOAT_EQ(s.minimo, 12.0f);
  EXPECT_FLOAT_EQ(s.maximo, 12.0f);
  // QMINEXPI 0: the fallback QMINPI + 0.8 FALRNE = 60, without ramp.
  restriccionesHidro.QMINEXPI(10) = 0.0f;
  s = Llamar("PIE", 100.0f, 5.0f);
  EXPECT_FLOAT_EQ(s.minimo, 60.0f);
  EXPECT_FLOAT_EQ(s.maximo, 60.0f);
}

struct CasoFactor {
  const char* nombre;
  float hchmin, hpbmin;
  float pie;           // minimum = maximum of PIE's fallback at its minimum level
  float pbaMin, pbaMax;
};

class FactorBajoNivel : public Calqhy, public testing::WithParamInterface<CasoFactor> {};

// CHO at 710.12 m and PBA at 305 m against their weekly minimum levels; PIE at its minimum
// (QMINEXPI 0) and PBA below its lowest curve take their fallbacks, in the first week (no ramp).
TEST_P(FactorBajoNivel, SharesOutTheAdditionalRelease) {
  const auto& c = GetParam();
  bloquesSemana.AguaSemana(1) = 800.0f;
  CurvasPie({580.0f, 590.0f});
  Curvas(reglasEmbalses.HPBLIM, {306.0f, 308.0f, 310.0f});
  restriccionesHidro.QMINEXPI(10) = 0.0f;
  restriccionesHidro.HCHMIN(10) = c.hchmin;
  restriccionesHidro.HPBMIN(10) = c.hpbmin;
  SemanaInicial = 10;
  const Salida pie = Llamar("PIE");
  EXPECT_FLOAT_EQ(pie.minimo, c.pie);
  EXPECT_FLOAT_EQ(pie.maximo, c.pie);
  const Salida pba = Llamar("PBA");
  EXPECT_EQ(pba.retorno, 1);
  EXPECT_FLOAT_EQ(pba.minimo, c.pbaMin);
  EXPECT_FLOAT_EQ(pba.maximo, c.pbaMax);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FactorBajoNivel,
    testing::Values(CasoFactor{"BothAtOrAbove", 700.0f, 300.0f, 60.0f, 20.0f, 300.0f},
                    CasoFactor{"BothBelow", 720.0f, 308.0f, 60.0f, 20.0f, 20.0f},
                    CasoFactor{"ChoAbovePbaBelow", 700.0f, 308.0f, 70.0f, 10.0f, 10.0f},
                    CasoFactor{"ChoBelowPbaAbove", 720.0f, 300.0f, 40.0f, 40.0f, 300.0f}),
    prueba::NombreDeCaso());

struct CasoRampa {
  const char* nombre;
  int32_t semanaInicial;
  float porc, previo, minimo, maximo;
};

class Rampa : public Calqhy, public testing::WithParamInterface<CasoRampa> {};

// PIE at 583 m below its curves 585 and 595: lower 60, upper min(600 / 0.6048, 400) = 400.
TEST_P(Rampa, HoldsTheFallbackNearThePreviousOutflow) {
  const auto& c = GetParam();
  CurvasPie({585.0f, 595.0f});
  restriccionesHidro.PORC = c.porc;
  SemanaInicial = c.semanaInicial;
  const Salida s = Llamar("PIE", 100.0f, c.previo);
  EXPECT_EQ(s.retorno, 1);
  EXPECT_FLOAT_EQ(s.minimo, c.minimo);
  EXPECT_FLOAT_EQ(s.maximo, c.maximo);
}

INSTANTIATE_TEST_SUITE_P(Casos, Rampa,
                         testing::Values(CasoRampa{"FirstWeekOfTheLoop", 10, 0.1f, 200.0f, 60.0f, 400.0f},
                                         CasoRampa{"TenPercent", 1, 0.1f, 200.0f, 180.0f, 220.0f},
                                         CasoRampa{"ZeroAbovePrevious", 1, 0.0f, 200.0f, 200.0f, 200.0f},
                                         CasoRampa{"ZeroBelowPrevious", 1, 0.0f, 30.0f, 60.0f, 60.0f}),
                         prueba::NombreDeCaso());

TEST_F(Calqhy, ChoInWeeks17To22AddsPiesInflowAsItStands) {
  Curvas(reglasEmbalses.HCHLIM, {715.0f, 720.0f, 725.0f});
  restriccionesHidro.QMAXCH(1) = 5000.0f;
  bloquesSemana.AporteIncremental(1) = 0.36f;  // 100 m3/s into PIE's hydro system
  // Week 20: 1000 + 100 hm3 (711 m, below the curves); fallback 30 + 0.8 x 50; 1100 / 0.6048.
  // Weeks 16 and 23: 1000 + 400 x 0.6048 hm3; 1241.92 / 0.6048.
  const std::pair<int32_t, float> semanas[] = {{20, 1818.783f}, {16, 2053.439f}, {23, 2053.439f}, {17, 1818.783f},
                                               {22, 1818.783f}};
  for (const auto& [semana, maximo] : semanas) {
    SemanaActual = SemanaInicial = semana;
    const Salida s = Llamar("CHO");
    EXPECT_EQ(s.retorno, 1) << semana;
    EXPECT_FLOAT_EQ(s.minimo, 70.0f) << semana;
    EXPECT_NEAR(s.maximo, maximo, 0.01f) << semana;
  }
  // Below its weekly minimum level: the fallback alone (CHO below, PBA above: 30 + 0.4 x 50).
  SemanaActual = 20;
  for (int w = 1; w <= 52; ++w) restriccionesHidro.HCHMIN(w) = 720.0f;
  const Salida s = Llamar("CHO");
  EXPECT_FLOAT_EQ(s.minimo, 50.0f);
  EXPECT_FLOAT_EQ(s.maximo, 50.0f);
}

TEST_F(Calqhy, ChoOnItsCurvesIsCappedByItsMaximumInWeek18) {
  // CHO at 710 m (exactly its second curve), PIE held to 580: R = 250; (1000 - 500) / 0.6048
  // is above it.
  restriccionesHidro.QMAXCH(1) = 100.0f;
  SemanaActual = 18;
  Salida s = Llamar("CHO");
  EXPECT_FLOAT_EQ(s.minimo, 100.0f);
  EXPECT_FLOAT_EQ(s.maximo, 100.0f);
  SemanaActual = 19;
  s = Llamar("CHO");
  EXPECT_FLOAT_EQ(s.minimo, 250.0f);
  EXPECT_FLOAT_EQ(s.maximo, 250.0f);
  const auto& r = reporteReglasHidro;
  EXPECT_FLOAT_EQ(r.NivelMinimoCentral(19, 2), 700.0f);
  EXPECT_FLOAT_EQ(r.NivelAteCentral(19, 2), 705.0f);
  EXPECT_FLOAT_EQ(r.VolumenAteCentral(19, 2), 500.0f);
  EXPECT_FLOAT_EQ(r.VolumenMinimoCentral(19, 2), 0.0f);
}

TEST_F(Calqhy, PbaOnItsCurvesTakesTheRuleOutflow) {
  bloquesSemana.AguaSemana(3) = 375.0f;  // 307.5 m: 20 + 20 x 2.5 / 5 = 30
  const Salida s = Llamar("PBA");
  EXPECT_EQ(s.retorno, 1);
  EXPECT_FLOAT_EQ(s.minimo, 30.0f);
  EXPECT_FLOAT_EQ(s.maximo, 300.0f);
  EXPECT_FLOAT_EQ(reporteReglasHidro.NivelAteCentral(10, 3), 300.0f);
  EXPECT_FLOAT_EQ(reporteReglasHidro.VolumenAteCentral(10, 3), 0.0f);
}

TEST_F(Calqhy, PbaDoesNotNeedPie) {
  datosHidro.ASH(1) = "PIX";
  const Salida s = Llamar("PBA");
  EXPECT_EQ(s.retorno, 1);
  EXPECT_EQ(Log(), std::vector<std::string>{});
}

struct CasoInutil {
  const char* nombre;
  const char* codigo;
  std::function<void()> cambio;
  const char* mensaje;
};

class DatosDeReglaInutiles : public Calqhy, public testing::WithParamInterface<CasoInutil> {};

TEST_P(DatosDeReglaInutiles, AreReportedWithTheInflowAsTheOnlyLimit) {
  GetParam().cambio();
  const Salida s = Llamar(GetParam().codigo, 123.0f);
  EXPECT_EQ(s.retorno, 0);
  EXPECT_EQ(s.minimo, 0.0f);
  EXPECT_EQ(s.maximo, 123.0f);
  EXPECT_EQ(reporteReglasHidro.NivelMinimoCentral(10, 1), 0.0f);
  EXPECT_EQ(Log(), (std::vector<std::string>{GetParam().mensaje, kNota}));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DatosDeReglaInutiles,
    testing::Values(
        CasoInutil{"ChoNotAStorageReservoir", "PIE", [] { datosHidro.ASH(2) = "CHX"; },
                   "CALQHY: central PIE, semana 10: falta el embalse CHO"},
        CasoInutil{"PbaTableWithoutPoints", "CHO", [] { tablaCotaVolumen.Cotas(0, 3) = 0.0f; },
                   "CALQHY: central CHO, semana 10: la tabla cota-volumen de PBA no tiene de 1 a 100 puntos"},
        CasoInutil{"PieTableAbove100Points", "PIE", [] { tablaCotaVolumen.Cotas(0, 1) = 101.0f; },
                   "CALQHY: central PIE, semana 10: la tabla cota-volumen de PIE no tiene de 1 a 100 puntos"},
        CasoInutil{"NoPeriodOfTheWeek", "PIE", [] { restriccionesHidro.IMOTE(10) = 0; },
                   "CALQHY: central PIE, semana 10: IMOTE de la semana 10 es 0, fuera de 1 a 12"},
        CasoInutil{"NextWeeksPeriod13", "PBA", [] { restriccionesHidro.IMOTE(11) = 13; },
                   "CALQHY: central PBA, semana 10: IMOTE de la semana 11 es 13, fuera de 1 a 12"},
        CasoInutil{"NoChoCurve", "PIE", [] { reglasEmbalses.NCHNIV = 0; },
                   "CALQHY: central PIE, semana 10: NCHNIV es 0, fuera de 1 a 20"},
        CasoInutil{"SevenPieCurves", "CHO", [] { reglasEmbalses.NPANIV = 7; },
                   "CALQHY: central CHO, semana 10: NPANIV es 7, fuera de 1 a 6"},
        CasoInutil{"TwentyOnePbaCurves", "PBA", [] { reglasEmbalses.NPBNIV = 21; },
                   "CALQHY: central PBA, semana 10: NPBNIV es 21, fuera de 1 a 20"},
        CasoInutil{"WeekZero", "PIE", [] { SemanaActual = 0; },
                   "CALQHY: central PIE, semana 0: semana fuera de 1 a 52"}),
    prueba::NombreDeCaso());

struct CasoFijo {
  const char* nombre;
  const char* codigo;
  int32_t anio, semana;
  float agua, minimo, maximo;
  bool reduceAporte;
};

class ReglasFamFut : public Calqhy, public testing::WithParamInterface<CasoFijo> {};

TEST_P(ReglasFamFut, GiveTheirFixedLimits) {
  const auto& c = GetParam();
  AnioActual = c.anio;
  SemanaActual = c.semana;
  bloquesSemana.AporteIncremental(6) = 1.0f;
  restriccionesHidro.IMOTE.Llenar(0);  // neither rule takes a period
  for (int llamada = 1; llamada <= 2; ++llamada) {
    const Salida s = Llamar(c.codigo, 100.0f, 200.0f, c.agua);
    EXPECT_EQ(s.retorno, 1);
    EXPECT_EQ(s.minimo, c.minimo);
    EXPECT_EQ(s.maximo, c.maximo);
  }
  // FUT's hydro system loses 1 m3/s at each call in those weeks.
  EXPECT_EQ(bloquesSemana.AporteIncremental(6), c.reduceAporte ? 1.0f - 0.0036f - 0.0036f : 1.0f);
  EXPECT_EQ(Log(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Casos, ReglasFamFut,
                         testing::Values(CasoFijo{"Fam1999Week8", "FAM", 1999, 8, 200.0f, 35.0f, 70.0f, false},
                                         CasoFijo{"Fam1999Week8LowWater", "FAM", 1999, 8, 150.0f, 35.0f, 35.0f, false},
                                         CasoFijo{"Fam1999Week7", "FAM", 1999, 7, 200.0f, 35.0f, 35.0f, false},
                                         CasoFijo{"Fam1998", "FAM", 1998, 30, 200.0f, 35.0f, 35.0f, false},
                                         CasoFijo{"Fut1999Week10", "FUT", 1999, 10, 0.0f, 130.0f, 130.0f, true},
                                         CasoFijo{"Fut1999Week17", "FUT", 1999, 17, 0.0f, 130.0f, 520.0f, true},
                                         CasoFijo{"Fut1999Week18", "FUT", 1999, 18, 0.0f, 130.0f, 520.0f, false},
                                         CasoFijo{"Fut1998Week45", "FUT", 1998, 45, 0.0f, 130.0f, 520.0f, true},
                                         CasoFijo{"Fut1998Week44", "FUT", 1998, 44, 0.0f, 130.0f, 520.0f, false}),
                         prueba::NombreDeCaso());

TEST_F(Calqhy, PieAtItsMinimumLevelWithoutQminexpiStopsTheRun) {
  bloquesSemana.AguaSemana(1) = 800.0f;
  CurvasPie({580.0f, 590.0f});
  SemanaActual = 45;
  prueba::EscribirArchivo("vacia", "");
  EXPECT_EXIT(
      {
        if (!std::freopen("vacia", "r", stdin)) std::_Exit(9);
        if (!std::freopen("salida", "wb", stdout)) std::_Exit(9);  // no "\r\n" for "\n" on Windows
        Llamar("PIE");
        std::_Exit(8);  // not reached
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ(prueba::LeerArchivo("salida"),
            " Falta QMINEXPI (Caudal Minimo en Franja Op. Extraord. Aguas Abajo de Piedra), semana:          45\n");
}

}  // namespace
}  // namespace vorda
